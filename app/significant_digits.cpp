#include "app/significant_digits.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "core/run_time_error.h"

namespace app {
namespace {

// The digits of the value rounded to some significant ones, with the decimal exponent of the
// first: 2.4710538 is "24710538" and 0.
struct RoundedDigits {
  std::string digits;
  int exponent = 0;  // of the first digit: 1 for 16,404, -5 for .0000254
};

// As the window writes every number: its first 16 significant digits, then rounded half up.
RoundedDigits rounded_digits(double magnitude, int digits) {
  constexpr int kFormDigits = 16;
  char text[40];
  const char* end = std::to_chars(text, text + sizeof text, magnitude,
                                  std::chars_format::scientific, kFormDigits - 1)
                        .ptr;
  const std::string_view written(text, static_cast<std::size_t>(end - text));
  const std::size_t e = written.find('e');
  RoundedDigits rounded;
  for (const char c : written.substr(0, e)) {
    if (c != '.') rounded.digits += c;
  }
  std::from_chars(written.data() + e + (written[e + 1] == '+' ? 2 : 1), end, rounded.exponent);
  const bool up = rounded.digits[static_cast<std::size_t>(digits)] >= '5';
  rounded.digits.resize(static_cast<std::size_t>(digits));
  if (up) {
    std::size_t i = rounded.digits.size();
    while (i > 0 && rounded.digits[i - 1] == '9') rounded.digits[--i] = '0';
    if (i == 0) {
      rounded.digits.insert(rounded.digits.begin(), '1');
      ++rounded.exponent;
    } else {
      ++rounded.digits[i - 1];
    }
  }
  while (rounded.digits.size() > 1 && rounded.digits.back() == '0') rounded.digits.pop_back();
  return rounded;
}

}  // namespace

core::CheckedResult significant_digits_text(double value, int digits, core::Separators separators) {
  if (!std::isfinite(value)) throw core::overflow_error();
  if (value == 0) return core::check_result("0", separators);
  const RoundedDigits rounded = rounded_digits(std::fabs(value), digits);
  const int count = static_cast<int>(rounded.digits.size());
  const int integer_digits = std::max(rounded.exponent + 1, 0);
  std::string text;
  if (value < 0) text += '-';
  for (int i = 0; i < integer_digits; ++i) {
    text += i < count ? rounded.digits[static_cast<std::size_t>(i)] : '0';
    const int to_the_right = integer_digits - 1 - i;
    if (to_the_right > 0 && to_the_right % 3 == 0) text += separators.thousands;
  }
  // The check reads the point's position, so it sees the text with its point.
  text += separators.decimal;
  text.append(static_cast<std::size_t>(std::max(-rounded.exponent - 1, 0)), '0');
  for (int i = integer_digits; i < count; ++i) text += rounded.digits[static_cast<std::size_t>(i)];
  core::CheckedResult checked = core::check_result(text, separators);
  if (checked.caption == text && text.back() == separators.decimal) checked.caption.pop_back();
  return checked;
}

}  // namespace app
