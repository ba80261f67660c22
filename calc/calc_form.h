#pragma once
// The design-time data of the calculator window `frmCalc`.

#include <string_view>
#include <vector>

#include "toolkit/controls/command_button.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/picture_box.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/form_def.h"

namespace calc {

// The cmdOperator element of each operator, by the order of its captions "+", "-", "*", "/", "=".
inline constexpr int kPlus = 0, kMinus = 1, kTimes = 2, kDivide = 3, kEquals = 4;

const tk::FormDef& frm_calc_def();

// frmCalc's controls by what the calculator uses them for; handlers and tests reach them here
// rather than by their design names. They are bound once, when this is made from the form, and
// live as long as the form.
class CalcControls {
 public:
  explicit CalcControls(const tk::Form& form);

  const tk::Form& form() const { return form_; }
  tk::Control& readout() const { return readout_; }
  // Unseen below the keypad: it holds the focus so that the keyboard works the calculator.
  tk::Control& key_trap() const { return key_trap_; }
  // Pre: 0 <= d <= 9.
  tk::Control& digit(int d) const { return *digits_[static_cast<std::size_t>(d)]; }
  std::vector<tk::Control*> digits() const { return {digits_.begin(), digits_.end()}; }
  // By kPlus ... kEquals.
  tk::Control& operator_button(int op) const { return *operators_[static_cast<std::size_t>(op)]; }
  std::vector<tk::Control*> operator_buttons() const {
    return {operators_.begin(), operators_.end()};
  }
  tk::Control& decimal_point() const { return decimal_point_; }
  tk::Control& clear() const { return clear_; }
  tk::Control& clear_entry() const { return clear_entry_; }
  tk::Control& percent() const { return percent_; }
  tk::Control& exit_button() const { return exit_button_; }

 private:
  const tk::Form& form_;
  tk::Label& readout_;
  tk::PictureBox& key_trap_;
  std::vector<tk::CommandButton*> digits_;
  std::vector<tk::CommandButton*> operators_;
  tk::CommandButton& decimal_point_;
  tk::CommandButton& clear_;
  tk::CommandButton& clear_entry_;
  tk::CommandButton& percent_;
  tk::CommandButton& exit_button_;
};

}  // namespace calc
