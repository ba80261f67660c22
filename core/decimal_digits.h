#pragma once
// The decimal digit form behind pattern formatting and plain number text (internal to the core).

#include <array>

namespace core {

// |x| = 0.d1 d2 ... dn x 10^exponent with d1 not 0 and no trailing zeros; zero (and a value
// rounded away entirely) has count 0.
struct DecimalDigits {
  std::array<char, 16> digits{};
  int count = 0;
  int exponent = 0;
  bool negative = false;

  char digit(int i) const { return i < count ? digits[static_cast<std::size_t>(i)] : '0'; }

  // Rounds half up to `keep` digits, carrying through nines; a carry out of the first digit gives
  // "1" and exponent + 1. Fewer digits than `keep` stay as they are; a negative `keep` leaves none.
  void round_half_up(int keep);
};

// Rounds |x| half up at its 16th significant digit; a negative zero is zero. An infinity or NaN
// throws RunTimeError 6 "Overflow".
DecimalDigits decimal_digits(double x);

}  // namespace core
