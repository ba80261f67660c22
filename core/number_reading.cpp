/*
 * Reading runs in two stages: the text is gathered into a whole-number mantissa and a power of
 * ten, and scale then joins them into a double. The cursor hides blanks everywhere, even between
 * digits, so "1 000" reads as 1000. Sign, digits, point, fraction and exponent are tried in that
 * order, and the first character that fits none of them ends the number without an error.
 */
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/number_text.h"
#include "core/run_time_error.h"

namespace core {
namespace {

// Counted from the first character that is not blank, with inner blanks included; whatever follows
// is ignored.
constexpr std::size_t kReadLimit = 128;
// The largest 19-digit number, 10^19 - 1, is below 2^64, so the mantissa cannot overflow.
constexpr int kMaxSignificantDigits = 19;
// Far beyond the double range, so that clamping a longer exponent changes no result.
constexpr int kExponentClamp = 100000;

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Walks the text with blanks made invisible.
class BlankSkippingCursor {
 public:
  explicit BlankSkippingCursor(std::string_view text) : text_(text) { skip_blanks(); }
  bool at_end() const { return pos_ >= text_.size(); }
  // The '\0' at the end matches no digit, sign, point or letter, so the reading loops stop there
  // without a test of their own.
  char peek() const { return at_end() ? '\0' : text_[pos_]; }
  void advance() {
    ++pos_;
    skip_blanks();
  }
  bool take(char c) {
    if (peek() != c) return false;
    advance();
    return true;
  }

 private:
  void skip_blanks() {
    while (pos_ < text_.size() && is_blank(text_[pos_])) ++pos_;
  }
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// mantissa x 10^exponent, correctly rounded; infinity beyond the double range.
double scale(std::uint64_t mantissa, int exponent) {
  constexpr std::uint64_t kExactMantissaLimit = std::uint64_t{1} << 53;
  // Both operands are exact here, so the single multiplication or division rounds only once:
  // "1.25" becomes 125 / 10^2.
  if (mantissa <= kExactMantissaLimit && exponent >= -22 && exponent <= 22) {
    const auto m = static_cast<double>(mantissa);
    return exponent >= 0 ? m * kExactPowers[exponent] : m / kExactPowers[-exponent];
  }
  // Only digits and "e" are written, so the locale's decimal point plays no part.
  char text[48];
  std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(mantissa), exponent);
  return std::strtod(text, nullptr);
}

}  // namespace

double read_number(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && is_blank(text[start])) ++start;
  BlankSkippingCursor cursor(text.substr(start, kReadLimit));

  const bool negative = cursor.take('-');
  if (!negative) cursor.take('+');

  std::uint64_t mantissa = 0;
  int significant = 0;
  int exponent = 0;
  bool any_digit = false;
  // Leading zeros use up no significant digits, but those in the fraction still lower the
  // exponent: "0.05" gives mantissa 5 and exponent -2. Past 19 digits, an integer digit only
  // raises the exponent and a fraction digit is dropped.
  auto add_digit = [&](int digit, bool in_fraction) {
    any_digit = true;
    if (mantissa == 0 && digit == 0) {
      if (in_fraction) --exponent;
    } else if (significant < kMaxSignificantDigits) {
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(digit);
      ++significant;
      if (in_fraction) --exponent;
    } else if (!in_fraction) {
      ++exponent;
    }
  };
  while (is_digit(cursor.peek())) {
    add_digit(cursor.peek() - '0', false);
    cursor.advance();
  }
  if (cursor.take('.')) {
    while (is_digit(cursor.peek())) {
      add_digit(cursor.peek() - '0', true);
      cursor.advance();
    }
  }

  const char letter = cursor.peek();
  if (letter == 'E' || letter == 'e' || letter == 'D' || letter == 'd') {
    cursor.advance();
    const bool negative_exponent = cursor.take('-');
    if (!negative_exponent) cursor.take('+');
    int written = 0;
    while (is_digit(cursor.peek())) {
      // Growth stops once the clamp is reached, so the value stays below 1000000 and the int
      // cannot overflow; the remaining digits are still consumed.
      if (written < kExponentClamp) written = written * 10 + (cursor.peek() - '0');
      cursor.advance();
    }
    exponent += negative_exponent ? -written : written;
  }

  // Returning before the sign is applied makes "-0" a positive zero.
  if (!any_digit || mantissa == 0) return 0.0;
  const double magnitude = scale(mantissa, exponent);
  if (std::isinf(magnitude)) throw overflow_error();
  return negative ? -magnitude : magnitude;
}

}  // namespace core
