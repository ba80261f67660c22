/*
 * Checks the breakdown of a double into at most sixteen decimal digits, an exponent and a sign,
 * and the further rounding of that form. The values sit where rounding is delicate: ties, long
 * runs of nines and numbers around 10^16. Zero and non-finite values have tests of their own, as
 * neither has digits to give.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/decimal_digits.h"
#include "core/run_time_error.h"

namespace {

// The value is 0.DIGITS x 10^exponent, with no trailing zeros: 123.456 is "123456" with 3, and
// 0.05 is "5" with -1.
struct DigitCase {
  double value;
  const char* digits;
  int exponent;
};

// Takes only the first count characters, so what lies behind them in the buffer does not matter.
std::string digits_of(const core::DecimalDigits& form) {
  return std::string(form.digits.data(), static_cast<std::size_t>(form.count));
}

// 0.1 + 0.2 is a little above 0.3, but the excess lies in the 17th digit and rounds away, leaving
// "3". The last literal is already 1 as a double, hence the exponent 1.
TEST(DecimalDigits, RoundsTheExactValueHalfUpAtTheSixteenthDigit) {
  const std::vector<DigitCase> cases = {
      {1.005, "1005", 1},  // the double lies below 1.005, its 16-digit form does not
      {2.675, "2675", 1},
      {0.05, "5", -1},
      {0.1 + 0.2, "3", 0},
      {123.456, "123456", 3},
      {9999.999, "9999999", 4},
      {1e22, "1", 23},
      // 2^-24 = 5.9604644775390625E-8 is an exact tie at the 16th digit: half up, not to even.
      {std::ldexp(1.0, -24), "5960464477539063", -7},
      // 6.00808890387190149475...E-30: its correctly rounded 17-digit form ends in 5, yet the
      // exact value is below the halfway point.
      {6.0080889038719015e-30, "6008088903871901", -29},
      {2.6731563930524595e-29, "2673156393052459", -28},
      {0.9999999999999999, "9999999999999999", 0},
      {0.99999999999999995, "1", 1},
  };
  for (const DigitCase& c : cases) {
    SCOPED_TRACE(c.digits);
    const core::DecimalDigits form = core::decimal_digits(c.value);
    EXPECT_EQ(digits_of(form), c.digits);
    EXPECT_EQ(form.exponent, c.exponent);
    EXPECT_FALSE(form.negative);
  }
}

// Whole numbers below 10^16 have every digit exact; from 10^16 on the 17th is rounded.
TEST(DecimalDigits, WholeNumbersKeepTheirDigitsUpToSixteen) {
  const std::vector<DigitCase> cases = {
      {1, "1", 1},
      {15, "15", 2},
      {100, "1", 3},
      {4500, "45", 4},
      {9007199254740993.0, "9007199254740992", 16},  // 2^53 + 1 reads as 2^53
      {9999999999999998.0, "9999999999999998", 16},
      {1e16, "1", 17},
      {12345678901234567.0, "1234567890123457", 17},  // the double is ...568
      {99999999999999999.0, "1", 18},                 // the double is 10^17
  };
  for (const DigitCase& c : cases) {
    for (const double sign : {1.0, -1.0}) {
      SCOPED_TRACE(std::to_string(sign * c.value));
      const core::DecimalDigits form = core::decimal_digits(sign * c.value);
      EXPECT_EQ(digits_of(form), c.digits);
      EXPECT_EQ(form.exponent, c.exponent);
      EXPECT_EQ(form.negative, sign < 0);
    }
  }
}

// Negative zero must not keep its sign, or it would differ from plain zero.
TEST(DecimalDigits, ZeroHasNoDigitsAndNoSign) {
  for (const double zero : {0.0, -0.0}) {
    const core::DecimalDigits form = core::decimal_digits(zero);
    EXPECT_EQ(form.count, 0);
    EXPECT_EQ(form.exponent, 0);
    EXPECT_FALSE(form.negative);
  }
  EXPECT_TRUE(core::decimal_digits(-3.0).negative);
}

// The argument is the number of digits to keep. 9999.995 has the digits 9999995; keeping six drops
// a 5, and the carry runs through all the nines to "1" with the exponent raised from 4 to 5.
TEST(DecimalDigits, RoundHalfUpCarriesThroughNines) {
  core::DecimalDigits form = core::decimal_digits(9999.995);
  form.round_half_up(6);
  EXPECT_EQ(digits_of(form), "1");
  EXPECT_EQ(form.exponent, 5);

  // With no digits kept, the first digit alone decides: 5 rounds up to a new leading 1, while 4
  // leaves nothing.
  form = core::decimal_digits(0.5);
  form.round_half_up(0);
  EXPECT_EQ(digits_of(form), "1");
  EXPECT_EQ(form.exponent, 1);

  form = core::decimal_digits(0.4);
  form.round_half_up(0);
  EXPECT_EQ(form.count, 0);

  // A negative count rounds at a place above the first digit, where the value is always less than
  // half a unit, so no digits remain.
  form = core::decimal_digits(123.45);
  form.round_half_up(-1);
  EXPECT_EQ(form.count, 0);
}

TEST(DecimalDigits, NonFiniteValuesAreOverflow) {
  for (const double value : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
    try {
      // The call must throw; the line after it is reached only when it does not, and then fails
      // the test.
      core::decimal_digits(value);
      ADD_FAILURE() << value;
    } catch (const core::RunTimeError& error) {
      EXPECT_EQ(error.code(), 6);
    }
  }
}

}  // namespace
