/*
 * Formatting separates the pattern from the value: shape_of reduces the pattern to counts and
 * flags, decimal_digits gives the value's digits, and format_digits rounds them to the fraction
 * positions and writes sign, integer part, point and fraction from left to right.
 */
#include <algorithm>

#include "core/decimal_digits.h"
#include "core/number_text.h"

namespace core {
namespace {

// What formatting needs of a pattern of "#", "0", "," and "."; other characters are ignored.
struct PatternShape {
  int integer_positions = 0;
  int forced_integer_from = -1;  // index of the first "0" integer position, -1 if none
  bool thousands = false;
  bool has_point = false;
  int fraction_positions = 0;
  int forced_fraction_count = 0;  // positions up to and including the last "0" fraction position
};

// For "#,###.000" this gives four integer positions, none forced, with thousands grouping, and
// three fraction positions, all forced.
PatternShape shape_of(std::string_view pattern) {
  PatternShape shape;
  bool comma_pending = false;
  for (const char c : pattern) {
    const bool position = c == '#' || c == '0';
    if (!shape.has_point) {
      if (position) {
        if (c == '0' && shape.forced_integer_from < 0) {
          shape.forced_integer_from = shape.integer_positions;
        }
        ++shape.integer_positions;
        if (comma_pending) shape.thousands = true;
      } else if (c == ',') {
        // A comma groups digits only with a position on both sides of it, so one at the start or
        // right before the point has no effect.
        comma_pending = shape.integer_positions > 0;
      } else if (c == '.') {
        shape.has_point = true;
      }
    } else if (position) {
      ++shape.fraction_positions;
      if (c == '0') shape.forced_fraction_count = shape.fraction_positions;
    }
  }
  return shape;
}

std::string format_digits(DecimalDigits form, const PatternShape& shape, Separators separators) {
  const int k = shape.fraction_positions;
  // The digits to keep are counted from the first nonzero one: 0.0126 has exponent -1, so three
  // fraction positions keep two digits and give .013.
  if (form.count > 0) form.round_half_up(form.exponent + k);

  std::string text;
  text.reserve(32);
  // A negative value that rounds to zero shows as a positive zero.
  if (form.negative && form.count > 0) text += '-';

  const int value_integer_digits = std::max(form.exponent, 0);
  int leading_zeros = 0;
  const int unfilled = shape.integer_positions - value_integer_digits;
  // Without a "0" before the point no zero is written there, so 0.5 in "#,###.00" shows as ".50";
  // in "#,##0.00" one zero is added, giving "0.50".
  if (shape.forced_integer_from >= 0 && shape.forced_integer_from < unfilled) {
    leading_zeros = unfilled - shape.forced_integer_from;
  }
  const int integer_digits = leading_zeros + value_integer_digits;
  for (int i = 0; i < integer_digits; ++i) {
    // The form holds no trailing zeros, so 1200 is stored as "12" and digit supplies the missing
    // zeros.
    text += i < leading_zeros ? '0' : form.digit(i - leading_zeros);
    const int to_the_right = integer_digits - 1 - i;
    if (shape.thousands && to_the_right > 0 && to_the_right % 3 == 0) text += separators.thousands;
  }

  if (shape.has_point) text += separators.decimal;

  int written = 0;
  if (form.count > value_integer_digits) {
    // Zeros between the point and the first digit are written whenever digits follow them.
    const int point_zeros = std::min(k, std::max(-form.exponent, 0));
    text.append(static_cast<std::size_t>(point_zeros), '0');
    written = point_zeros;
    for (int i = value_integer_digits; i < form.count && written < k; ++i, ++written) {
      text += form.digit(i);
    }
  }
  // Zeros dropped from the form come back up to the last "0" position: 2.5 with ".000" writes "5"
  // and then two zeros.
  if (written < shape.forced_fraction_count) {
    text.append(static_cast<std::size_t>(shape.forced_fraction_count - written), '0');
  }
  return text;
}

}  // namespace

std::string format_pattern(double value, std::string_view pattern, Separators separators) {
  return format_digits(decimal_digits(value), shape_of(pattern), separators);
}

std::string format_pattern(float value, std::string_view pattern, Separators separators) {
  return format_pattern(static_cast<double>(value), pattern, separators);
}

}  // namespace core
