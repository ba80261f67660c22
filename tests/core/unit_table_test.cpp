/*
 * Guards the table of unit pairs and the functions that derive list lines from it. Entries are
 * numbered from 1, and each holds a text with the metric side first and a single-precision factor.
 * split_sides and swap_sides work on the text, list_lines builds the lines for one orientation,
 * and lookup_entry turns a line back into its entry number. That way back works only while all
 * lines of an orientation differ, which the tests check.
 */
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/unit_table.h"

namespace {

using core::Orientation;

TEST(UnitTable, HoldsEightyFiveEntriesOfWhichThreeAreFormulaPairs) {
  std::vector<int> formula_pairs;
  std::set<std::string_view> texts;
  for (int n = 1; n <= core::kUnitCount; ++n) {
    const core::UnitPair& pair = core::unit_entry(n);
    if (pair.factor == core::kFormulaMarker) formula_pairs.push_back(n);
    // The set drops duplicates, so its size of 85 below shows that no text occurs twice.
    texts.insert(pair.text);
    // This runs for the formula pairs too, so the marker itself has to be positive.
    EXPECT_GT(pair.factor, 0.0f) << n;
  }
  EXPECT_EQ(formula_pairs, (std::vector<int>{7, 26, 27}));
  EXPECT_EQ(texts.size(), 85u);
  EXPECT_EQ(core::unit_entry(1).text, "kilometres - miles");
  EXPECT_EQ(core::unit_entry(1).factor, 0.62137f);
  EXPECT_EQ(core::unit_entry(85).text, "kilometres - furlongs");
  EXPECT_EQ(core::unit_entry(85).factor, 4.97097f);
  EXPECT_THROW(core::unit_entry(0), std::out_of_range);
  EXPECT_THROW(core::unit_entry(86), std::out_of_range);
}

TEST(UnitTable, MetresPerSecondToInchesPerSecondHasTheTrueFactor) {
  const core::UnitPair& pair = core::unit_entry(75);
  EXPECT_EQ(pair.text, "metres/sec - inches/sec");
  EXPECT_EQ(pair.factor, 39.3701f);
  // The same as metres to inches, as it must be.
  EXPECT_NEAR(pair.factor, core::unit_entry(61).factor, 1e-3);
}

TEST(UnitTable, LitresToImperialQuartsHasTheTrueFactor) {
  const core::UnitPair& pair = core::unit_entry(3);
  EXPECT_EQ(pair.text, "litres - quarts, Imperial");
  // 1 / 1.1365225 litres per Imperial quart, and half the Imperial pints per litre of entry 35.
  EXPECT_NEAR(pair.factor, 1.0 / 1.1365225, 1e-6);
  EXPECT_NEAR(pair.factor, core::unit_entry(35).factor / 2, 1e-4);
}

TEST(UnitTable, SidesAreTheTextSplitAtTheFirstSeparator) {
  for (int n = 1; n <= core::kUnitCount; ++n) {
    SCOPED_TRACE(core::unit_entry(n).text);
    const core::Sides sides = core::split_sides(core::unit_entry(n).text);
    EXPECT_EQ(core::metric_side(n), sides.left);
    EXPECT_EQ(core::imperial_side(n), sides.right);
  }
  // The hyphen in "foot-pounds" has no blanks around it and so does not split the side.
  EXPECT_EQ(core::imperial_side(50), "foot-pounds");
}

// The separator is a hyphen with one blank on each side. Further blanks stay with the sides, so "
// a  -  b " gives " a " and " b ". Without a separator the whole line is the left side and the
// right one is empty.
TEST(UnitTable, SideSplitTakesTheFirstSeparatorAndTrimsNothing) {
  struct Case {
    const char* line;
    const char* left;
    const char* right;
  };
  const std::vector<Case> cases = {
      {"foot-pounds - Joules", "foot-pounds", "Joules"},
      {"miles^2 - kilometres^2", "miles^2", "kilometres^2"},
      {"a - b - c", "a", "b - c"},
      {" a  -  b ", " a ", " b "},
      {"no separator", "no separator", ""},
      {"", "", ""},
      {" - ", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const core::Sides sides = core::split_sides(c.line);
    EXPECT_EQ(sides.left, c.left);
    EXPECT_EQ(sides.right, c.right);
  }
  // Swapping this again gives "c - a - b", not the start. Swapping twice restores a text only if
  // it has a single separator, as the table's texts must.
  EXPECT_EQ(core::swap_sides("a - b - c"), "b - c - a");
  EXPECT_EQ(core::swap_sides("Joules - foot-pounds"), "foot-pounds - Joules");
}

TEST(UnitTable, ImperialToMetricLinesAreTheSideSwaps) {
  const std::vector<std::string> lines = core::list_lines(Orientation::ImperialToMetric);
  // A shorter list stops the test here, before the fixed indexes below could reach past its end.
  ASSERT_EQ(lines.size(), 85u);
  EXPECT_EQ(lines[0], "miles - kilometres");
  EXPECT_EQ(lines[2], "quarts, Imperial - litres");
  EXPECT_EQ(lines[20], "cords - metres^3 (steres)");
  EXPECT_EQ(lines[25], "mpg (Imp.) - litres/100km");
  EXPECT_EQ(lines[49], "foot-pounds - Joules");
  EXPECT_EQ(lines[15], "miles^2 - kilometres^2");
  const std::vector<std::string> metric = core::list_lines(Orientation::MetricToImperial);
  for (int n = 1; n <= core::kUnitCount; ++n) {
    // Entry n stands at index n - 1, because the list counts from 0 and the table from 1.
    EXPECT_EQ(metric[static_cast<std::size_t>(n - 1)], core::unit_entry(n).text);
    EXPECT_EQ(core::swap_sides(core::swap_sides(core::unit_entry(n).text)),
              core::unit_entry(n).text);
  }
}

// The lookup has only the text to go by, so two equal lines would make one of their entries
// unreachable.
TEST(UnitTable, EveryLineLooksUpToItsOwnEntryAndNoTwoAreEqual) {
  for (const Orientation orientation :
       {Orientation::MetricToImperial, Orientation::ImperialToMetric}) {
    const std::vector<std::string> lines = core::list_lines(orientation);
    ASSERT_EQ(lines.size(), 85u);
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 85u);
    for (int n = 1; n <= core::kUnitCount; ++n) {
      const std::string& line = lines[static_cast<std::size_t>(n - 1)];
      SCOPED_TRACE(line);
      EXPECT_EQ(core::lookup_entry(line, orientation), n);
    }
  }
}

// Lines must match to the last character and in the given orientation. A miss gives an empty
// optional, not an entry number that could be used by mistake.
TEST(UnitTable, LookupOfAForeignLineFindsNothing) {
  const std::vector<std::pair<std::string, Orientation>> cases = {
      {"", Orientation::MetricToImperial},
      {"", Orientation::ImperialToMetric},
      {"miles - kilometres", Orientation::MetricToImperial},  // a line of the other orientation
      {"kilometres - miles", Orientation::ImperialToMetric},
      {"Kilometres - miles", Orientation::MetricToImperial},  // case counts
      {"kilometres - miles ", Orientation::MetricToImperial},
      {"kilometres", Orientation::MetricToImperial},
  };
  for (const auto& [line, orientation] : cases) {
    SCOPED_TRACE("\"" + line + "\"");
    EXPECT_EQ(core::lookup_entry(line, orientation), std::nullopt);
  }
}

}  // namespace
