#pragma once
// The design-time data of the calculator window `frmCalc`.

#include <array>
#include <string_view>
#include <vector>

#include "toolkit/forms/form.h"
#include "toolkit/forms/form_def.h"

namespace calc {

// The cmdOperator element of each operator, by the order of its captions "+", "-", "*", "/", "=".
inline constexpr int kPlus = 0, kMinus = 1, kTimes = 2, kDivide = 3, kEquals = 4;

const tk::FormDef& frm_calc_def();

// frmCalc's controls by what the calculator uses them for; handlers and tests reach them here
// rather than by their design names.
class CalcControls {
 public:
  explicit CalcControls(const tk::Form& form) : form_(form) {}

  const tk::Form& form() const { return form_; }
  // The ones every key reaches are looked up once: a lookup by name compares the names of
  // every control before it.
  tk::Control& readout() const { return cached(readout_, "lblReadout"); }
  // Unseen below the keypad: it holds the focus so that the keyboard works the calculator.
  tk::Control& key_trap() const { return cached(key_trap_, "pctKeyTrap"); }
  // Pre: 0 <= d <= 9.
  tk::Control& digit(int d) const {
    return cached(digits_[static_cast<std::size_t>(d)], "cmdNumber", d);
  }
  std::vector<tk::Control*> digits() const { return form_.array("cmdNumber"); }
  // By kPlus ... kEquals.
  tk::Control& operator_button(int op) const {
    return cached(operators_[static_cast<std::size_t>(op)], "cmdOperator", op);
  }
  std::vector<tk::Control*> operator_buttons() const { return form_.array("cmdOperator"); }
  tk::Control& decimal_point() const { return form_.control("cmdDecimal"); }
  tk::Control& clear() const { return form_.control("cmdCancel"); }
  tk::Control& clear_entry() const { return form_.control("cmdCancelEntry"); }
  tk::Control& percent() const { return form_.control("cmdPercent"); }
  tk::Control& exit_button() const { return form_.control("Command1"); }

 private:
  // The calculator's controls live as long as its form: a pointer found once stays good.
  tk::Control& cached(tk::Control*& slot, std::string_view name, int index = -1) const {
    if (slot == nullptr) slot = &form_.control(name, index);
    return *slot;
  }

  const tk::Form& form_;
  mutable tk::Control* readout_ = nullptr;
  mutable tk::Control* key_trap_ = nullptr;
  mutable std::array<tk::Control*, 10> digits_{};
  mutable std::array<tk::Control*, kEquals + 1> operators_{};
};

}  // namespace calc
