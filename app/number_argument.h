#pragma once
// NUMBER as the command line and the batch take it.

#include <optional>
#include <string_view>

#include "core/separators.h"

namespace app {

// An optional leading "-", digits and at most one decimal point ("." or, where the country's
// decimal separator is ",", also ","), with at least one digit or the point; then optionally
// an exponent: "e" or "E", an optional sign and at least one digit (1e5, 2.5E-3).
bool is_number_argument(std::string_view text, core::Separators separators);

// The number as the input box would read it, the exponent included. Pre: is_number_argument.
// Throws RunTimeError 6 "Overflow" beyond the double range.
double number_value(std::string_view text, core::Separators separators);

}  // namespace app
