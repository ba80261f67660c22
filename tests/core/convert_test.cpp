/*
 * Checks the conversion of a typed text by a line of the units list, down to the exact caption. A
 * shared helper feeds every case the same previous caption, so a case can tell a new result from
 * one left alone. The tests go from the special formulas, temperature and fuel, to the plain
 * factors, then to the replacement of results too small or too wide, to input or lines that give
 * nothing, and last to other country separators. Several numbers are chosen because single and
 * double precision would show different last digits.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/convert.h"

namespace {

using core::Orientation;
constexpr auto kMetric = Orientation::MetricToImperial;
constexpr auto kImperial = Orientation::ImperialToMetric;
constexpr core::Separators kPointComma{'.', ','};
constexpr core::Separators kCommaPoint{',', '.'};
// Handed in as the caption before the conversion. A case that expects it back proves that the
// result was left unchanged.
constexpr const char* kPrevious = "previous result";

// The defaults describe a plain success: the input stays and no bell rings. A case names the last
// two fields only where it differs.
struct ConvertCase {
  const char* input;
  const char* line;
  Orientation orientation;
  const char* caption;
  bool clear_input = false;
  int bells = 0;
};

// The cases are independent of one another: each call gets kPrevious afresh, not the caption of
// the case before.
void expect_converts(const std::vector<ConvertCase>& cases, core::Separators separators) {
  for (const ConvertCase& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " <- \"" + c.input + "\"");
    const core::ConvertOutcome outcome =
        core::convert(c.input, c.line, c.orientation, kPrevious, separators);
    EXPECT_EQ(outcome.caption, c.caption);
    EXPECT_EQ(outcome.clear_input, c.clear_input);
    EXPECT_EQ(outcome.bells, c.bells);
  }
}

// The exact zero from 32 Fahrenheit is replaced by a text, while an input of 0 Celsius is fine, as
// its result is 32.00. Only the result is judged, not the input.
TEST(Convert, CelsiusAndFahrenheit) {
  expect_converts(
      {
          {"100", "Celsius - Fahrenheit", kMetric, "212.00"},
          {"-40", "Celsius - Fahrenheit", kMetric, "-40.00"},
          {"0", "Celsius - Fahrenheit", kMetric, "32.00"},
          {"212", "Fahrenheit - Celsius", kImperial, "100.00"},
          {"0", "Fahrenheit - Celsius", kImperial, "-17.78"},  // from the single -17.777779
          {"32", "Fahrenheit - Celsius", kImperial, "Inp. too small"},
          // The input is rounded to single first: in double this would show 537.79.
          {"1000.013", "Fahrenheit - Celsius", kImperial, "537.78"},
          // The result is rounded to single last: u x 5 / 9 in double would show 8,192.26.
          {"14778.06", "Fahrenheit - Celsius", kImperial, "8,192.25"},
          // -17,999,999,968.00: 15 characters before the point.
          {"-10000000000", "Celsius - Fahrenheit", kMetric, "Input too Big", true},
      },
      kPointComma);
}

// The input is the divisor: 1 shows 283.50 and 10 shows a tenth of it, 28.35. The two directions
// do not share a constant, since 30 mpg (Imp.) shows 9.40, where 283.50 / 30 would give 9.45.
TEST(Convert, FuelConsumption) {
  expect_converts(
      {
          {"1", "litres/100km - mpg (Imp.)", kMetric, "283.50"},
          {"10", "litres/100km - mpg (Imp.)", kMetric, "28.35"},  // from the single 28.349998
          {"1", "litres/100km - mpg (US)", kMetric, "236.25"},
          {"30", "mpg (Imp.) - litres/100km", kImperial, "9.40"},
          {"30", "mpg (US) - litres/100km", kImperial, "7.84"},
          // Both divisions end in singles; in double these would show 354.37 and 117.55.
          {".8", "litres/100km - mpg (Imp.)", kMetric, "354.38"},
          {"2", "mpg (US) - litres/100km", kImperial, "117.54"},
      },
      kPointComma);
}

// A zero input would be a division by zero. A lone "-" or "." reads as zero as well, so it ends
// the same way: one bell, the old caption, and the input not cleared.
TEST(Convert, FuelConsumptionOfZeroRingsAndKeepsThePreviousResult) {
  for (const char* line : {"litres/100km - mpg (Imp.)", "litres/100km - mpg (US)"}) {
    for (const char* input : {"0", "-", ".", "0.000", "-0"}) {
      // The text from swap_sides is a temporary. Its c_str() stays valid because it lives until
      // the whole call has ended; storing the case for later would leave a dangling pointer.
      expect_converts({{input, line, kMetric, kPrevious, false, 1},
                       {input, core::swap_sides(line).c_str(), kImperial, kPrevious, false, 1}},
                      kPointComma);
    }
  }
  // A value that is zero only after rounding to single stops as well.
  expect_converts({{"1e-50", "mpg (US) - litres/100km", kImperial, kPrevious, false, 1},
                   {"0.0000000000000000000000000000000000000000000001", "litres/100km - mpg (US)",
                    kMetric, kPrevious, false, 1}},
                  kPointComma);
}

// The metric direction multiplies and the Imperial one divides: 5 x 0.62137 shows 3.107, and 1 /
// 0.62137 shows 1.609. The number of decimals depends on the line, as cups and acres show four.
// Blanks inside a number are skipped, so "12 34" is 1234, and a letter ends it, so "-2.5abc" is
// -2.5.
TEST(Convert, PlainPairsMultiplyOrDivideByTheSingleFactor) {
  expect_converts(
      {
          {"5", "kilometres - miles", kMetric, "3.107"},
          {"1", "kilometres - miles", kMetric, ".621"},
          // 577 x 0.62137001...: the decimal factor 0.62137 would show 358.530.
          {"577", "kilometres - miles", kMetric, "358.531"},
          {"1", "miles - kilometres", kImperial, "1.609"},
          {"100", "millilitres - cups", kMetric, ".4237"},
          {"1000", "acres - kilometres^2", kImperial, "4.0469"},
          {"1", "metres/sec - inches/sec", kMetric, "39.370"},
          {"39.3701", "inches/sec - metres/sec", kImperial, "1.000"},
          {"12 34", "metres - feet", kMetric, "4,048.507"},
          // An Imperial quart is 1.1365225 litres.
          {"1", "litres - quarts, Imperial", kMetric, ".880"},
          {"1", "quarts, Imperial - litres", kImperial, "1.137"},
          {"100", "quarts, Imperial - litres", kImperial, "113.652"},
          {"-2.5abc", "kilograms - pounds", kMetric, "-5.512"},
      },
      kPointComma);
}

// At most 14 characters may stand before the decimal point, with the sign and the thousands
// separators counted. "16,093,470,424" has 14 and stays; the same number with a minus has 15 and
// is refused. Only a result too wide also asks for the input to be cleared; one too small leaves
// it for the user to change.
TEST(Convert, ResultCheckReplacesZerosAndResultsTooWide) {
  expect_converts(
      {
          {"0.0001", "kilometres - miles", kMetric, "Inp. too small"},
          {"-", "kilometres - miles", kMetric, "Inp. too small"},
          {".", "miles - kilometres", kImperial, "Inp. too small"},
          {"-0.0004", "kilometres - miles", kMetric, "Inp. too small"},  // "-.000" loses its sign
          {"999999999999", "metres^3 - board ft.", kMetric, "Input too Big", true},
          // 16,093,470,424.876: 14 characters before the point (d = 15) stays.
          {"10000000000", "miles - kilometres", kImperial, "16,093,470,424.876"},
          {"-1000000000", "miles - kilometres", kImperial, "-1,609,347,042.488"},
          {"-10000000000", "miles - kilometres", kImperial, "Input too Big", true},
          {"100000000000", "miles - kilometres", kImperial, "Input too Big", true},
      },
      kPointComma);
}

// Empty input gives the same outcome with an empty line, although a line of no entry otherwise
// leaves the caption alone.
TEST(Convert, EmptyInputRingsAndEmptiesTheResult) {
  expect_converts(
      {{"", "kilometres - miles", kMetric, "", false, 1}, {"", "", kMetric, "", false, 1}},
      kPointComma);
}

// A line counts only in its own orientation: "kilometres - miles" is an entry for the metric side
// but not for the Imperial one. No bell rings and the caption stays.
TEST(Convert, ALineOfNoEntryChangesNothing) {
  expect_converts({{"5", "", kMetric, kPrevious},
                   {"5", "kilometres - miles", kImperial, kPrevious},
                   {"5", "Celsius - Fahrenheit", kImperial, kPrevious},
                   {"5", "light years - parsecs", kMetric, kPrevious}},
                  kPointComma);
}

TEST(Convert, CommaDecimalSeparatorJudgesTheCaptionByTheCountrySeparators) {
  expect_converts(
      {
          {"1", "kilometres - miles", kMetric, ",621"},
          {"5", "kilometres - miles", kMetric, "3,107"},
          {"0.0001", "kilometres - miles", kMetric, "Inp. too small"},
          {"32", "Fahrenheit - Celsius", kImperial, "Inp. too small"},
          {"1234.5", "metres - feet", kMetric, "4.050,148"},
          {"10000000000", "miles - kilometres", kImperial, "16.093.470.424,876"},
          {"100000000000", "miles - kilometres", kImperial, "Input too Big", true},
          {"-10000000000", "Celsius - Fahrenheit", kMetric, "Input too Big", true},
      },
      kCommaPoint);
  // With a blank between thousands the width limit is the same, since a blank takes one character
  // too.
  expect_converts({{"1", "kilometres - miles", kMetric, ",621"},
                   {"10000000000", "miles - kilometres", kImperial, "16 093 470 424,876"},
                   {"0.0001", "kilometres - miles", kMetric, "Inp. too small"}},
                  core::Separators{',', ' '});
}

// "1.234,5" is read as 1.234, not 1234.5: the "." comes first and is the point, and the "," ends
// the number. 1.234 x 0.62137 shows ",767".
TEST(Convert, TheFirstCommaIsTheDecimalPointWhereTheCountryWritesOne) {
  const std::vector<ConvertCase> comma_country = {
      {"1,5", "kilometres - miles", kMetric, ",932"},
      {",5", "kilometres - miles", kMetric, ",311"},
      {"-1,5", "kilometres - miles", kMetric, "-,932"},
      {"1,5", "Celsius - Fahrenheit", kMetric, "34,70"},
      // "." keeps its meaning of a decimal point; whichever comes first is the point and a
      // later "," or "." ends the number.
      {"1.5", "kilometres - miles", kMetric, ",932"},
      {"1,5,3", "kilometres - miles", kMetric, ",932"},
      {"1,5.3", "kilometres - miles", kMetric, ",932"},
      {"1.5,3", "kilometres - miles", kMetric, ",932"},
      {"1.234,5", "kilometres - miles", kMetric, ",767"},
      {",", "kilometres - miles", kMetric, "Inp. too small"},
      {"0,0001", "kilometres - miles", kMetric, "Inp. too small"},
  };
  // The same table serves both thousands separators, because none of its results reaches a
  // thousand and so no separator shows. The grouped result needs a case for each.
  expect_converts(comma_country, kCommaPoint);
  expect_converts(comma_country, core::Separators{',', ' '});
  expect_converts({{"1234,5", "metres - feet", kMetric, "4.050,148"}}, kCommaPoint);
  expect_converts({{"1234,5", "metres - feet", kMetric, "4 050,148"}}, core::Separators{',', ' '});
  // Where the decimal separator is ".", a "," ends the number.
  expect_converts({{"1,5", "kilometres - miles", kMetric, ".621"},
                   {"1,234.50", "metres - feet", kMetric, "3.281"},
                   {",5", "kilometres - miles", kMetric, "Inp. too small"}},
                  kPointComma);
}

}  // namespace
