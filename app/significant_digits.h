#pragma once
// A result written with a chosen number of significant digits, for --digits.

#include <string>

#include "core/result_check.h"
#include "core/separators.h"

namespace app {

// The value rounded to `digits` significant digits (1..15), written as the window writes a
// number: no exponent, the country's separators, no 0 before the point, and here no trailing
// zeros after the point, nor the point where none is left (2.4710538, 16,404, .0000254). The
// result check follows, as for every shown result: zero gives "Inp. too small", more than 14
// digits before the point "Input too Big". A value beyond the double range throws
// RunTimeError 6 "Overflow", as formatting does.
core::CheckedResult significant_digits_text(double value, int digits, core::Separators separators);

}  // namespace app
