#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/significant_digits.h"
#include "core/run_time_error.h"

namespace {

constexpr core::Separators kPoint{'.', ','};
constexpr core::Separators kComma{',', '.'};

TEST(SignificantDigits, RoundedHalfUpWithoutExponentOrTrailingZeros) {
  struct Case {
    double value;
    int digits;
    core::Separators separators;
    const char* text;
  };
  const std::vector<Case> cases = {
      {1 / 0.40468564224, 8, kPoint, "2.4710538"},  // hectares to acres
      {5000 / 0.3048, 5, kPoint, "16,404"},         // the point goes with the zeros
      {0.0254 / 1000, 3, kPoint, ".0000254"},       // no 0 before the point
      {123456, 3, kPoint, "123,000"},               // rounded within the integer digits
      {1234.5, 15, kPoint, "1,234.5"},
      {0.1 + 0.2, 15, kPoint, ".3"},
      {2.0 / 3, 15, kPoint, ".666666666666667"},
      {9.9996, 4, kPoint, "10"},  // a carry out of the first digit
      {0.99999, 3, kPoint, "1"},
      {-2.5, 1, kPoint, "-3"},  // half up, away from zero
      {0.125, 2, kPoint, ".13"},
      {1.0, 1, kPoint, "1"},
      {1e-10, 2, kPoint, ".0000000001"},
      {12345678901.0, 15, kPoint, "12,345,678,901"},
      {1234.5, 5, kComma, "1.234,5"},
      {-0.5, 3, kComma, "-,5"},
      // The result check as for every shown result: zero, and too many characters before the
      // point (12 digits with their separators).
      {0.0, 5, kPoint, "Inp. too small"},
      {-0.0, 5, kPoint, "Inp. too small"},
      {123456789012.0, 15, kPoint, "Input too Big"},
      {1e300, 3, kPoint, "Input too Big"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " to " + std::to_string(c.digits));
    EXPECT_EQ(app::significant_digits_text(c.value, c.digits, c.separators).caption, c.text);
  }
  EXPECT_TRUE(app::significant_digits_text(1e300, 3, kPoint).clear_input);
}

TEST(SignificantDigits, NoFiniteValueNoText) {
  EXPECT_THROW(app::significant_digits_text(INFINITY, 3, kPoint), core::RunTimeError);
  EXPECT_THROW(app::significant_digits_text(NAN, 3, kPoint), core::RunTimeError);
}

}  // namespace
