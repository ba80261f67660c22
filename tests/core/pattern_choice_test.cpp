/*
 * Checks how many decimals core::choose_pattern grants a conversion: three as a rule, four or five
 * when the multiplier is small. The factor itself counts from metric to imperial and its
 * reciprocal the other way, so large factors get more decimals there. One test sweeps the unit
 * table through entries_with, the other probes the thresholds directly.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/pattern_choice.h"

namespace {

using core::Orientation;

std::vector<int> entries_with(std::string_view pattern, Orientation orientation) {
  std::vector<int> entries;
  for (int n = 1; n <= core::kUnitCount; ++n) {
    const core::UnitPair& pair = core::unit_entry(n);
    // The marker is not a real factor, so a pattern chosen from it would mean nothing.
    if (pair.factor == core::kFormulaMarker) continue;
    if (core::choose_pattern(pair.factor, orientation) == pattern) entries.push_back(n);
  }
  return entries;
}

TEST(PatternChoice, FourDecimalsOnlyForSmallMultipliers) {
  EXPECT_EQ(entries_with("#,###.0000", Orientation::MetricToImperial),
            (std::vector<int>{5, 34, 39, 42, 51, 64, 66, 71, 74}));
  EXPECT_EQ(entries_with("#,###.0000", Orientation::ImperialToMetric),
            (std::vector<int>{38, 46, 67}));
  for (const Orientation orientation :
       {Orientation::MetricToImperial, Orientation::ImperialToMetric}) {
    EXPECT_TRUE(entries_with("#,###.00000", orientation).empty());
    // The 85 entries less 3 formula pairs leave 82, so three and four decimals together cover all
    // the others.
    EXPECT_EQ(entries_with("#,###.000", orientation).size() +
                  entries_with("#,###.0000", orientation).size(),
              82u);
  }
}

TEST(PatternChoice, ThresholdsAreTheSinglesOfOneHundredthAndOneThousandth) {
  EXPECT_EQ(core::choose_pattern(0.01f, Orientation::MetricToImperial), "#,###.000");
  // The largest single below 0.01 already gets four decimals, so the limit itself belongs to the
  // three-decimal side.
  EXPECT_EQ(core::choose_pattern(std::nextafter(0.01f, 0.0f), Orientation::MetricToImperial),
            "#,###.0000");
  EXPECT_EQ(core::choose_pattern(0.001f, Orientation::MetricToImperial), "#,###.0000");
  EXPECT_EQ(core::choose_pattern(0.000999f, Orientation::MetricToImperial), "#,###.00000");
  EXPECT_EQ(core::choose_pattern(100.0f, Orientation::ImperialToMetric), "#,###.000");
  EXPECT_EQ(core::choose_pattern(1000.0f, Orientation::ImperialToMetric), "#,###.0000");
  EXPECT_EQ(core::choose_pattern(1001.0f, Orientation::ImperialToMetric), "#,###.00000");
  // The mended entry 75 keeps three decimals both ways.
  EXPECT_EQ(core::choose_pattern(core::unit_entry(75).factor, Orientation::MetricToImperial),
            "#,###.000");
  EXPECT_EQ(core::choose_pattern(core::unit_entry(75).factor, Orientation::ImperialToMetric),
            "#,###.000");
}

}  // namespace
