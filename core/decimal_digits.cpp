#include "core/decimal_digits.h"

#include <charconv>
#include <cmath>

#include "core/run_time_error.h"

namespace core {
namespace {

constexpr int kFormDigits = 16;

void drop_trailing_zeros(DecimalDigits& form) {
  while (form.count > 0 && form.digits[static_cast<std::size_t>(form.count - 1)] == '0') {
    --form.count;
  }
}

// Adds one unit in the last of the first `keep` digits, carrying through nines; a carry out of
// the first digit gives "1" and exponent + 1.
void add_one_at(DecimalDigits& form, int keep) {
  int i = keep - 1;
  while (i >= 0 && form.digits[static_cast<std::size_t>(i)] == '9') --i;
  if (i < 0) {
    form.digits[0] = '1';
    form.count = 1;
    ++form.exponent;
    return;
  }
  ++form.digits[static_cast<std::size_t>(i)];
  form.count = i + 1;
}

// The leading 17 significant digits of scientific text "d.ddd...e+XX" (which holds at least 17)
// and the decimal exponent of its first digit.
struct LeadingDigits {
  char digits[kFormDigits + 1];
  int exponent_of_first;
};

LeadingDigits leading_digits(double magnitude, int precision, char* buffer, std::size_t size) {
  const char* end =
      std::to_chars(buffer, buffer + size, magnitude, std::chars_format::scientific, precision).ptr;
  LeadingDigits leading{};
  leading.digits[0] = buffer[0];
  for (int i = 1; i <= kFormDigits; ++i) leading.digits[i] = buffer[i + 1];
  const char* e = end;
  while (*--e != 'e') {
  }
  // The text is not terminated, so the exponent is read up to `end` only.
  const bool negative = e[1] == '-';
  int exponent = 0;
  for (const char* c = e + 2; c < end; ++c) exponent = exponent * 10 + (*c - '0');
  leading.exponent_of_first = negative ? -exponent : exponent;
  return leading;
}

// Enough digits that scientific text of |x| is its exact decimal expansion: x = m x 2^q with m
// odd has at most digits(m) + 0.7 x (-q) significant digits when q < 0, and at most 309 when not.
int exact_precision(double magnitude) {
  int binary_exponent = 0;
  const double fraction = std::frexp(magnitude, &binary_exponent);
  auto mantissa = static_cast<long long>(std::ldexp(fraction, 53));
  int q = binary_exponent - 53;
  while ((mantissa & 1) == 0) {
    mantissa >>= 1;
    ++q;
  }
  if (q >= 0) return 330;
  return 20 + (-q) * 7 / 10;
}

}  // namespace

void DecimalDigits::round_half_up(int keep) {
  if (keep >= count) return;
  if (keep < 0) {
    count = 0;
    return;
  }
  const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
  count = keep;
  if (up) add_one_at(*this, keep);
  drop_trailing_zeros(*this);
}

DecimalDigits decimal_digits(double x) {
  DecimalDigits form;
  if (x == 0) return form;
  // Beyond the double range there is nothing to write; the arithmetic that made it overflowed.
  if (!std::isfinite(x)) throw overflow_error();
  form.negative = x < 0;
  const double magnitude = std::fabs(x);

  // A whole number below 10^16 has at most 16 digits, all exact: nothing to round. The
  // calculator's results mostly are such numbers, and this spares them the digit text.
  if (magnitude < 1e16 && magnitude == std::floor(magnitude)) {
    auto whole = static_cast<unsigned long long>(magnitude);
    char reversed[kFormDigits];
    int n = 0;
    for (; whole != 0; whole /= 10) reversed[n++] = static_cast<char>('0' + whole % 10);
    for (int i = 0; i < n; ++i) form.digits[static_cast<std::size_t>(i)] = reversed[n - 1 - i];
    form.count = n;
    form.exponent = n;
    drop_trailing_zeros(form);
    return form;
  }

  // The correctly rounded 17-digit text decides the half-up rounding at 16 digits unless its last
  // digit is 5: only then can the exact value lie on the other side of the halfway point.
  char text[40];
  LeadingDigits leading = leading_digits(magnitude, kFormDigits, text, sizeof text);
  if (leading.digits[kFormDigits] == '5') {
    char exact[1200];
    leading = leading_digits(magnitude, exact_precision(magnitude), exact, sizeof exact);
  }

  for (int i = 0; i < kFormDigits; ++i)
    form.digits[static_cast<std::size_t>(i)] = leading.digits[i];
  form.count = kFormDigits;
  form.exponent = leading.exponent_of_first + 1;
  if (leading.digits[kFormDigits] >= '5') add_one_at(form, kFormDigits);
  drop_trailing_zeros(form);
  return form;
}

}  // namespace core
