/*
 * Pins down how core::read_number turns text into a double: blanks are skipped, and the first
 * character that fits no part of a number ends the reading, leaving the value gathered so far. The
 * table tests run through expect_reads, while the character limit, the digit limit and the range
 * of double have tests of their own. Text that holds no number gives 0, and only a value beyond
 * the range throws core::RunTimeError. The last test feeds the output of core::plain_number_text
 * back in, so the two functions must agree on format.
 */
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/number_text.h"
#include "core/run_time_error.h"

namespace {

struct ReadCase {
  std::string text;
  double expected;
};

void expect_reads(const std::vector<ReadCase>& cases) {
  for (const ReadCase& c : cases) {
    // The added quotes make leading and trailing blanks visible in a failure message.
    SCOPED_TRACE("\"" + c.text + "\"");
    // The comparison is exact, so the reader must give the very double that the compiler makes of
    // the literal.
    EXPECT_EQ(core::read_number(c.text), c.expected);
  }
}

TEST(NumberReading, WorkedExamples) {
  expect_reads({
      {"", 0},         {"-", 0},           {"--5", 0},           {".", 0},   {"1.2.3", 1.2},
      {"12 34", 1234}, {" -3.5abc", -3.5}, {".5", 0.5},          {"5.", 5},  {"5-", 5},
      {"+5", 5},       {"1,234.50", 1},    {"1,234.000", 1},     {".00", 0}, {"-.00", 0},
      {"1e3", 1000},   {"1D+15", 1e15},    {"1.5D-15", 1.5e-15}, {"5E", 5},
  });
}

TEST(NumberReading, BlanksAreIgnoredEverywhere) {
  expect_reads({
      {" - 5", -5},
      {"\t\r\n 42", 42},
      {"1 . 5", 1.5},
      {"2 e 1", 20},
      {"2e - 1", 0.2},
      {"3\t4\n5\r6", 3456},
      {"7   ", 7},
  });
}

// An exponent letter without digits after it counts as exponent 0, and a second point ends the
// exponent: "1e2.5" is 1e2.
TEST(NumberReading, ExponentLettersSignsAndEndings) {
  expect_reads({
      {"2d2", 200},
      {"2D-2", 0.02},
      {"2E+2", 200},
      {"2e-", 2},
      {"2e+", 2},
      {"-2e2x", -200},
      {"abc", 0},
      {"e5", 0},
      {".e5", 0},
      {"1e2.5", 100},
      {"0.000123", 0.000123},
      {"007", 7},
      {"1.5e0003", 1500},
      {"+-5", 0},
      {"1e-400", 0},
      {"0e999999999999", 0},
  });
}

TEST(NumberReading, OnlyTheFirst128CharactersAfterLeadingBlanksCount) {
  const std::string ones(128, '1');
  const double all = core::read_number(ones);
  EXPECT_EQ(core::read_number("      " + ones + "999"), all);
  // The 5 is character 128 here and still counts; one more zero in the next line pushes it out.
  EXPECT_EQ(core::read_number(std::string(127, '0') + "5"), 5);
  EXPECT_EQ(core::read_number(std::string(128, '0') + "5"), 0);
  // The leading blanks are not counted, blanks after the first character are.
  EXPECT_EQ(core::read_number(std::string(200, ' ') + "8"), 8);
  // The 1 and 127 blanks use up the limit; otherwise this would read as 12.
  EXPECT_EQ(core::read_number("1" + std::string(127, ' ') + "2"), 1);
}

TEST(NumberReading, TwentyOrMoreDigitsOnlyShiftTheMagnitude) {
  // 19 significant digits are kept; the rest are dropped, not rounded.
  EXPECT_EQ(core::read_number("12345678901234567899"), 1234567890123456789e1);
  EXPECT_EQ(core::read_number("1234567890123456789.9"), 1234567890123456789.0);
  EXPECT_EQ(core::read_number("0.00000000001234567890123456789"), 1.234567890123456789e-11);
  EXPECT_EQ(core::read_number("9007199254740993"), 9007199254740992.0);  // ties to even
}

TEST(NumberReading, BeyondTheDoubleRangeIsOverflow) {
  // "1.79769313486232D+308" is DBL_MAX rounded up to fifteen digits, so that text does not read
  // back.
  const std::vector<std::string> overflowing = {
      "1D+400", "1.79769313486232D+308", "-1.79769313486232D+308", "1e309",
      "2e308",  "1e99999999999999"};
  for (const std::string& text : overflowing) {
    SCOPED_TRACE(text.substr(0, 30));
    try {
      core::read_number(text);
      ADD_FAILURE() << "no overflow";
    } catch (const core::RunTimeError& error) {
      EXPECT_EQ(error.code(), 6);
      EXPECT_STREQ(error.what(), "Overflow");
    }
  }
  EXPECT_EQ(core::read_number("1.7976931348623157e308"), DBL_MAX);
  // 308 zeros would overflow, but the 128-character limit cuts them.
  EXPECT_EQ(core::read_number("18" + std::string(308, '0')), 18e126);
  EXPECT_EQ(core::read_number("4.9e-324"), 4.9e-324);  // the smallest denormal is no error
}

// Fifteen digits may not restore the exact double: 0.1 + 0.2 comes back as 0.3. The text must
// therefore repeat exactly, the value only nearly.
TEST(NumberReading, ReadsBackPlainNumberTextToItsFifteenDigitValue) {
  const std::vector<double> values = {0.1,           0.1 + 0.2,
                                      1.0 / 3,       2.0 / 3,
                                      100.0 / 3,     1234567890123456,
                                      1e15,          1.5e-15,
                                      -1e-100,       1e100,
                                      123.456,       -2.5,
                                      6.02214076e23, 1e-300,
                                      5e-324,        1.7976931348623e308};
  for (const double value : values) {
    const std::string text = core::plain_number_text(value);
    SCOPED_TRACE(text);
    const double back = core::read_number(text);
    EXPECT_EQ(core::plain_number_text(back), text);
    EXPECT_NEAR(back, value, std::fabs(value) * 1e-14);
  }
}

}  // namespace
