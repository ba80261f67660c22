#pragma once
// The design-time data of the calculator window `frmCalc`.

#include "toolkit/forms/form_def.h"

namespace calc {

// The cmdOperator element of each operator, by the order of its captions "+", "-", "*", "/", "=".
inline constexpr int kPlus = 0, kMinus = 1, kTimes = 2, kDivide = 3, kEquals = 4;

const tk::FormDef& frm_calc_def();

}  // namespace calc
