/*
 * The digit form is rounded to the type's precision and laid out as exponent text, pure fraction,
 * mixed number or whole number, depending on where the point falls. The first character is a minus
 * sign or a blank, which remove_leading_blanks can take off.
 */
#include <cstdlib>

#include "core/decimal_digits.h"
#include "core/number_text.h"

namespace core {
namespace {

std::string plain_text(double value, int precision, char exponent_letter) {
  DecimalDigits form = decimal_digits(value);
  if (form.count == 0) return " 0";
  form.round_half_up(precision);

  const int n = form.count;
  const int big_e = form.exponent;
  const int e = big_e - n;  // value = digits x 10^e
  // Most numbers fit in the string's own buffer; none is reserved beyond it.
  std::string text(1, form.negative ? '-' : ' ');

  // The digit count matters as well as the size: at precision 7, 0.001 has e = -3 and gives "
  // .001", while 0.001234567 has e = -9 and gives " 1.234567E-03".
  if (std::abs(e) > precision || big_e > precision) {
    text += form.digits[0];
    if (n > 1) {
      text += '.';
      text.append(form.digits.data() + 1, static_cast<std::size_t>(n - 1));
    }
    // The form puts the point before the first digit, this text after it, so the exponent is one
    // lower.
    const int shown = big_e - 1;
    text += exponent_letter;
    text += shown < 0 ? '-' : '+';
    const int magnitude = std::abs(shown);
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
  } else if (big_e <= 0) {
    text += '.';
    text.append(static_cast<std::size_t>(-big_e), '0');
    text.append(form.digits.data(), static_cast<std::size_t>(n));
  } else if (big_e < n) {
    text.append(form.digits.data(), static_cast<std::size_t>(big_e));
    text += '.';
    text.append(form.digits.data() + big_e, static_cast<std::size_t>(n - big_e));
  } else {
    // The form dropped the trailing zeros of a whole number, so they are put back here.
    text.append(form.digits.data(), static_cast<std::size_t>(n));
    text.append(static_cast<std::size_t>(big_e - n), '0');
  }
  return text;
}

}  // namespace

std::string plain_number_text(double value) {
  return plain_text(value, 15, 'D');
}

std::string plain_number_text(float value) {
  return plain_text(static_cast<double>(value), 7, 'E');
}

std::string remove_leading_blanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

}  // namespace core
