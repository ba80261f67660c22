#pragma once
// The design-time data of the calculator window `frmCalc`.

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

  tk::Control& readout() const { return form_.control("lblReadout"); }
  // Unseen below the keypad: it holds the focus so that the keyboard works the calculator.
  tk::Control& key_trap() const { return form_.control("pctKeyTrap"); }
  tk::Control& digit(int d) const { return form_.control("cmdNumber", d); }
  std::vector<tk::Control*> digits() const { return form_.array("cmdNumber"); }
  // By kPlus ... kEquals.
  tk::Control& operator_button(int op) const { return form_.control("cmdOperator", op); }
  std::vector<tk::Control*> operator_buttons() const { return form_.array("cmdOperator"); }
  tk::Control& decimal_point() const { return form_.control("cmdDecimal"); }
  tk::Control& clear() const { return form_.control("cmdCancel"); }
  tk::Control& clear_entry() const { return form_.control("cmdCancelEntry"); }
  tk::Control& percent() const { return form_.control("cmdPercent"); }
  tk::Control& exit_button() const { return form_.control("Command1"); }

 private:
  const tk::Form& form_;
};

}  // namespace calc
