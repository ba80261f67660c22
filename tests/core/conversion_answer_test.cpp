/*
 * Runs a typed number, an entry number and an orientation through the conversion and checks the
 * three parts of the answer: the kind of failure, the result text and the unit caption. The table
 * mixes successes with each kind of failure, in both orientations and with both decimal
 * separators. The second test pins the texts that stand for the failures.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/conversion_answer.h"

namespace {

using core::ConversionFailure;
using core::Orientation;
constexpr auto kMetric = Orientation::MetricToImperial;
constexpr auto kImperial = Orientation::ImperialToMetric;

// The same entry number serves both orientations: entry 1 ends in miles one way and in kilometres
// the other. On a failure the result is empty, but the unit is still that of the target side.
struct AnswerCase {
  std::string number;
  int entry;
  Orientation orientation;
  core::Separators separators;
  ConversionFailure failure;
  const char* result;
  const char* unit;
};

// 32 Fahrenheit is exactly 0 Celsius, and a result that shows as zero counts as TooSmall. Zero
// fuel consumption has a failure of its own, because that conversion divides by the input; "-0"
// counts as zero too.
TEST(ConversionAnswer, TheOutputBoxTextAndTheResultUnitCaption) {
  const core::Separators point{'.', ','};
  const core::Separators comma{',', '.'};
  const std::vector<AnswerCase> cases = {
      {"5", 1, kMetric, point, ConversionFailure::None, "3.107", "miles"},
      {"1", 1, kImperial, point, ConversionFailure::None, "1.609", "kilometres"},
      {"100", 7, kMetric, point, ConversionFailure::None, "212.00", "Fahrenheit"},
      {"-40", 7, kMetric, point, ConversionFailure::None, "-40.00", "Fahrenheit"},
      {"2000", 1, kMetric, comma, ConversionFailure::None, "1.242,740", "miles"},
      {"1,5", 1, kMetric, comma, ConversionFailure::None, ",932", "miles"},
      {"1", 3, kMetric, point, ConversionFailure::None, ".880", "quarts, Imperial"},
      {"1", 3, kImperial, point, ConversionFailure::None, "1.137", "litres"},
      {"1", 50, kImperial, point, ConversionFailure::None, "1.356", "Joules"},
      {"0.0001", 1, kMetric, point, ConversionFailure::TooSmall, "", "miles"},
      {"32", 7, kImperial, point, ConversionFailure::TooSmall, "", "Celsius"},
      {"999999999999", 46, kMetric, point, ConversionFailure::TooBig, "", "board ft."},
      {"0", 26, kMetric, point, ConversionFailure::ZeroFuel, "", "mpg (Imp.)"},
      {"-0", 27, kImperial, point, ConversionFailure::ZeroFuel, "", "litres/100km"},
      // Longer than the input box holds: beyond the double range, and a product beyond it.
      {"1" + std::string(400, '0'), 1, kMetric, point, ConversionFailure::TooBig, "", "miles"},
      {"1" + std::string(307, '0'), 46, kMetric, point, ConversionFailure::TooBig, "", "board ft."},
  };
  for (const AnswerCase& c : cases) {
    // Cut to 20 characters, since one of the numbers is 401 digits long.
    SCOPED_TRACE(c.number.substr(0, 20) + " entry " + std::to_string(c.entry));
    const core::ConversionAnswer answer =
        core::answer_conversion(c.number, c.entry, c.orientation, c.separators);
    EXPECT_EQ(answer.failure, c.failure);
    EXPECT_EQ(answer.result, c.result);
    EXPECT_EQ(answer.unit, c.unit);
  }
}

// The first two texts are also what core::convert puts in the caption. For zero fuel core::convert
// rings and keeps the old caption instead, so that text appears only here.
TEST(ConversionAnswer, FailureTextsAreTheWindowsOwn) {
  EXPECT_EQ(core::failure_text(ConversionFailure::TooSmall), "Inp. too small");
  EXPECT_EQ(core::failure_text(ConversionFailure::TooBig), "Input too Big");
  EXPECT_EQ(core::failure_text(ConversionFailure::ZeroFuel),
            "cannot convert 0 between fuel consumption units");
}

}  // namespace
