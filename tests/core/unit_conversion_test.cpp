#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/units.h"

namespace {

struct Example {
  const char* from;
  const char* to;
  double value;
  double expected;  // from the definitions, worked by hand
  int decimals;
  const char* caption;
};

// The conversions a user first tries, each checked against its value, decimals and caption.
TEST(UnitConversion, WorkedExamples) {
  const std::vector<Example> examples = {
      {"km", "ft", 5, 5000 / 0.3048, 3, "feet"},
      {"l", "ml", 2, 2000, 3, "millilitres"},
      {"km/h", "mph", 100, 100000 / 1609.344, 3, "miles/hour"},
      {"in", "km", 1, 2.54e-5, 6, "kilometres"},
      {"C", "K", 100, 373.15, 2, "kelvins"},
      {"ml", "cups", 100, 100 / (231 * 2.54 * 2.54 * 2.54 / 16), 4, "cups"},
      {"km", "mi", 2000, 2e6 / 1609.344, 3, "miles"},
      {"ha", "acres", 1, 1e4 / (4840 * 0.9144 * 0.9144), 3, "acres"},
      {"l/100km", "mpg (Imp.)", 10, 100.0 / 10 * 4.54609 / 1.609344, 2, "mpg (Imp.)"},
      {"kPa", "inHg", 1, 1000 / (25.4e-3 * 13595.1 * 9.80665), 3, "in. mercury"},
      {"metres^3", "yards", 1, 1 / (0.9144 * 0.9144 * 0.9144), 3, "yards^3"},
      {"MM", "inches", 5, 5 / 25.4, 3, "inches"},
      {"C", "F", -40, -40, 2, "Fahrenheit"},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(std::string(e.from) + " -> " + e.to);
    const core::UnitMatch match = core::match_units(e.from, e.to);
    ASSERT_TRUE(match.found);
    const std::optional<double> value = core::convert_value(e.value, match.from, match.to);
    ASSERT_TRUE(value.has_value());
    EXPECT_NEAR(*value, e.expected, std::abs(e.expected) * 1e-12);
    EXPECT_EQ(core::result_decimals(match.from, match.to), e.decimals);
    EXPECT_EQ(core::result_caption(match.from, match.to), e.caption);
  }
}

}  // namespace
