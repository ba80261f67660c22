#pragma once
// The four text forms of numbers: number reading, pattern formatting, plain number text and
// leading-blank removal.

#include <string>
#include <string_view>

#include "core/separators.h"

namespace core {

// Never fails on text that holds no number (gives 0); throws RunTimeError 6 "Overflow" when the
// value is beyond the double range. Always uses "." as the decimal point.
double read_number(std::string_view text);

// Pattern characters: "#", "0", "," between integer positions, ".". A float is widened exactly.
// Formatting and plain number text have no failure for finite values; an infinity or NaN throws
// RunTimeError 6 "Overflow".
std::string format_pattern(double value, std::string_view pattern, Separators separators);
std::string format_pattern(float value, std::string_view pattern, Separators separators);

// 15 significant digits for doubles ("D" exponents), 7 for floats ("E" exponents); the first
// character is the sign position.
std::string plain_number_text(double value);
std::string plain_number_text(float value);

// Removes leading spaces (code 32 only).
std::string remove_leading_blanks(std::string_view text);

}  // namespace core
