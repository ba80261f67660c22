/*
 * Tests core::plain_number_text, which writes a double with up to fifteen digits and a D exponent,
 * or a float with up to seven and an E exponent. Numbers that are not negative get a blank in
 * place of the sign, and no zero stands before the point. core::remove_leading_blanks takes that
 * blank off again.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/number_text.h"

namespace {

struct DoubleCase {
  double value;
  const char* expected;
};

// The plain form is used while fifteen places suffice: 1.5e-14 needs exactly fifteen decimals,
// 1.5e-15 would need sixteen and turns to an exponent.
TEST(PlainNumberText, DoublesShowFifteenDigitsWithDExponents) {
  const std::vector<DoubleCase> cases = {
      {0, " 0"},
      {-0.0, " 0"},
      {1, " 1"},
      {10, " 10"},
      {-2.5, "-2.5"},
      {0.1, " .1"},
      {0.1 + 0.2, " .3"},
      {1.0 / 3, " .333333333333333"},
      {2.0 / 3, " .666666666666667"},
      {100.0 / 3, " 33.3333333333333"},
      {123456789012345, " 123456789012345"},
      {1e15, " 1D+15"},
      {1234567890123456, " 1.23456789012346D+15"},
      {1e-5, " .00001"},
      {1.5e-14, " .000000000000015"},
      {1.5e-15, " 1.5D-15"},
      {1e100, " 1D+100"},
      {-1e-100, "-1D-100"},
      {999999999999999.5, " 1D+15"},  // rounding carries into a new digit
      {1e16, " 1D+16"},
      {120, " 120"},
      {1.7976931348623157e308, " 1.79769313486232D+308"},
      {5e-324, " 4.94065645841247D-324"},
  };
  for (const DoubleCase& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(core::plain_number_text(c.value), c.expected);
  }
}

struct FloatCase {
  // The type matters, since a double here would select the fifteen-digit overload.
  float value;
  const char* expected;
};

TEST(PlainNumberText, SinglesShowSevenDigitsWithEExponents) {
  const std::vector<FloatCase> cases = {
      {0.0f, " 0"},           {0.1f, " .1"},         {-17.777779f, "-17.77778"},
      {28.349998f, " 28.35"}, {1e7f, " 1E+07"},      {1234567.0f, " 1234567"},
      {1e-7f, " .0000001"},   {1.5e-7f, " 1.5E-07"}, {3.4028235e38f, " 3.402823E+38"},
  };
  for (const FloatCase& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(core::plain_number_text(c.value), c.expected);
  }
}

// Removal stops at the first character other than a space, so a leading tab protects the space
// behind it, and trailing blanks stay.
TEST(PlainNumberText, LeadingBlankRemovalTakesOnlySpaces) {
  EXPECT_EQ(core::remove_leading_blanks(core::plain_number_text(1e15)), "1D+15");
  EXPECT_EQ(core::remove_leading_blanks(core::plain_number_text(0.1 + 0.2)), ".3");
  EXPECT_EQ(core::remove_leading_blanks("-2.5"), "-2.5");
  EXPECT_EQ(core::remove_leading_blanks("   "), "");
  EXPECT_EQ(core::remove_leading_blanks(""), "");
  EXPECT_EQ(core::remove_leading_blanks("\t 5"), "\t 5");
  EXPECT_EQ(core::remove_leading_blanks("  a b "), "a b ");
}

}  // namespace
