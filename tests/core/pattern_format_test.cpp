/*
 * Tests core::format_pattern, which writes a number by a pattern of "#", "0", "," and "." with the
 * separators of a country. The value is first taken as a decimal with sixteen significant digits,
 * then rounded half up to the decimals of the pattern, and only then are sign, grouping and forced
 * zeros settled. The first table covers the conversion patterns, the later tests other patterns,
 * separators and extreme values.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/number_text.h"

namespace {

// The decimal separator comes first, the grouping one second. Patterns are written with "." and
// "," whatever the separators are.
constexpr core::Separators kPointComma{'.', ','};
constexpr core::Separators kCommaPoint{',', '.'};
constexpr std::array<const char*, 4> kConversionPatterns = {"#,###.00", "#,###.000", "#,###.0000",
                                                            "#,###.00000"};

struct ConversionRow {
  double value;
  std::array<const char*, 4> expected;  // one per conversion pattern
};

// Rounding the binary value directly would fail here: the double for 1.005 lies slightly below it
// and would give 1.00. Its sixteen-digit form is 1.005000000000000, which rounds to 1.01. Negative
// values round by magnitude, so -0.005 becomes -.01.
TEST(PatternFormat, ConversionPatternsRoundHalfUpOnTheSixteenDigitForm) {
  const std::vector<ConversionRow> rows = {
      {0, {".00", ".000", ".0000", ".00000"}},
      {0.5, {".50", ".500", ".5000", ".50000"}},
      {0.004, {".00", ".004", ".0040", ".00400"}},
      {0.005, {".01", ".005", ".0050", ".00500"}},
      {0.125, {".13", ".125", ".1250", ".12500"}},
      {1.005, {"1.01", "1.005", "1.0050", "1.00500"}},
      {2.675, {"2.68", "2.675", "2.6750", "2.67500"}},
      {123.456, {"123.46", "123.456", "123.4560", "123.45600"}},
      {1234.5, {"1,234.50", "1,234.500", "1,234.5000", "1,234.50000"}},
      {9999.999, {"10,000.00", "9,999.999", "9,999.9990", "9,999.99900"}},
      {1234567.891, {"1,234,567.89", "1,234,567.891", "1,234,567.8910", "1,234,567.89100"}},
      {-1234.5, {"-1,234.50", "-1,234.500", "-1,234.5000", "-1,234.50000"}},
      {-0.001, {".00", "-.001", "-.0010", "-.00100"}},
      {-0.005, {"-.01", "-.005", "-.0050", "-.00500"}},
      {0.999, {"1.00", ".999", ".9990", ".99900"}},
  };
  for (const ConversionRow& row : rows) {
    for (std::size_t p = 0; p < kConversionPatterns.size(); ++p) {
      SCOPED_TRACE(std::to_string(row.value) + " under " + kConversionPatterns[p]);
      EXPECT_EQ(core::format_pattern(row.value, kConversionPatterns[p], kPointComma),
                row.expected[p]);
    }
  }
}

// The sign depends on the rounded digits, not on the value. At five decimals -0.0000001 leaves
// only zeros and loses it, while -0.000005 rounds to .00001 and keeps it.
TEST(PatternFormat, NegativeZeroAndValuesRoundedAwayShowNoSign) {
  EXPECT_EQ(core::format_pattern(-0.0, "#,###.00", kPointComma), ".00");
  EXPECT_EQ(core::format_pattern(-0.0000001, "#,###.00000", kPointComma), ".00000");
  EXPECT_EQ(core::format_pattern(-0.000005, "#,###.00000", kPointComma), "-.00001");
}

// The single nearest 12345.67 is 12345.669921875, so five decimals show .66992. For 62.37 the
// error is only about 0.000001 and vanishes in rounding.
TEST(PatternFormat, SingleIsWidenedExactlyBeforeFormatting) {
  EXPECT_EQ(core::format_pattern(12345.67f, "#,###.00000", kPointComma), "12,345.66992");
  EXPECT_EQ(core::format_pattern(62.37f, "#,###.00000", kPointComma), "62.37000");
  // The double nearest 12345.67 shows no representation error at five decimals.
  EXPECT_EQ(core::format_pattern(12345.67, "#,###.00000", kPointComma), "12,345.67000");
}

TEST(PatternFormat, CountrySeparatorsAreWritten) {
  EXPECT_EQ(core::format_pattern(1234.5, "#,###.00", kCommaPoint), "1.234,50");
  EXPECT_EQ(core::format_pattern(1234567.891, "#,###.000", kCommaPoint), "1.234.567,891");
  EXPECT_EQ(core::format_pattern(1.5f, "#.#", kCommaPoint), "1,5");
  EXPECT_EQ(core::format_pattern(1.5f, "#.#", kPointComma), "1.5");
  EXPECT_EQ(core::format_pattern(1234567.5, "#,###.00", core::Separators{'.', ' '}),
            "1 234 567.50");
}

// With "#" alone, -0.4 rounds to zero, which has neither a digit to write nor a sign, so the
// result is empty.
TEST(PatternFormat, OtherPatternsOfTheSameCharacters) {
  struct Case {
    double value;
    const char* pattern;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {1, "#.#", "1."},           // the point is written even when no digit follows
      {0.25, "#.#", ".3"},        // half up
      {0.04, "#.#", "."},         // "#" positions write nothing once the digits run out
      {1234.5, "#.#", "1234.5"},  // no grouping without ","
      {0.5, "0.00", "0.50"},      // a "0" integer position forces a zero
      {5, "000.0", "005.0"},
      {5, "#0.0", "5.0"},
      {5, "0,000.00", "0,005.00"},  // grouping counts forced zeros too
      {0.05, "#.##", ".05"},        // zeros after the point are written when digits follow
      {0.001, "#.##", "."},
      {0.05, "#.#0", ".05"},
      {0.5, "#.#0", ".50"},  // a later "0" position forces the ones before it
      {99.5, "#", "100"},    // no point in the pattern: none is written
      {-0.4, "#", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " under " + c.pattern);
    EXPECT_EQ(core::format_pattern(c.value, c.pattern, kPointComma), c.expected);
  }
}

TEST(PatternFormat, LargeAndTinyValues) {
  EXPECT_EQ(core::format_pattern(1e20, "#,###.00", kPointComma), "100,000,000,000,000,000,000.00");
  // The digits 1234567890123457 are kept and the last two places are filled with zeros.
  EXPECT_EQ(core::format_pattern(123456789012345678.0, "#,###.00", kPointComma),
            "123,456,789,012,345,700.00");  // only 16 digits are significant
  EXPECT_EQ(core::format_pattern(1e-300, "#,###.00000", kPointComma), ".00000");
  // The first 18 characters are the sign, the sixteen significant digits and the first filling
  // zero.
  EXPECT_EQ(core::format_pattern(-1.7976931348623157e308, "#.", kPointComma).substr(0, 18),
            "-17976931348623160");
}

}  // namespace
