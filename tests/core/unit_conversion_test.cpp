/*
 * Checks unit conversion from the typed names to the value, the number of decimals and the caption
 * shown with it. match_units turns two names into a pair of units, and convert_value,
 * result_decimals and result_caption work on that pair; other tests fetch units by their exact
 * table name through named, which leaves name matching out. Temperatures and fuel consumption get
 * tests of their own, as a single factor does not convert them. The last tests walk the whole unit
 * table in both directions, so that the typed conversion agrees with the table's own patterns and
 * captions.
 */
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/pattern_choice.h"
#include "core/unit_table.h"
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
  // Decimals follow the multiplier, not the value: 1 in is 2.54e-5 km, which lies between 1e-5 and
  // 1e-4 and gives 6, while 1 ml is about 0.0042 cups and gives 4. A name can also depend on its
  // partner: "yards" beside "metres^3" is taken as yards^3.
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
    // The units of a match are used below, so the test ends here if there is none.
    ASSERT_TRUE(match.found);
    const std::optional<double> value = core::convert_value(e.value, match.from, match.to);
    ASSERT_TRUE(value.has_value());
    // The tolerance is relative, because the results differ widely in size. std::abs keeps it
    // positive for the -40 degrees case.
    EXPECT_NEAR(*value, e.expected, std::abs(e.expected) * 1e-12);
    EXPECT_EQ(core::result_decimals(match.from, match.to), e.decimals);
    EXPECT_EQ(core::result_caption(match.from, match.to), e.caption);
  }
}

}  // namespace

namespace {

// Finds a unit by its exact name in the table. An unknown name is reported as a failure and gives
// a default unit, so the calling test runs on; ASSERT macros cannot be used in a function that
// returns a value.
core::Unit named(const char* name) {
  for (const core::UnitDefinition& unit : core::unit_definitions()) {
    if (unit.name == name) return core::unit_of(unit);
  }
  ADD_FAILURE() << "no unit " << name;
  return {};
}

TEST(UnitConversion, TemperaturesConvertBetweenTheirZeroPoints) {
  struct Case {
    const char* from;
    const char* to;
    double value;
    double expected;
  };
  const std::vector<Case> cases = {
      {"Celsius", "Fahrenheit", 0, 32},         {"Celsius", "Fahrenheit", 100, 212},
      {"Fahrenheit", "Celsius", 212, 100},      {"Fahrenheit", "Celsius", -40, -40},
      {"kelvins", "Celsius", 0, -273.15},       {"Celsius", "kelvins", -273.15, 0},
      {"Fahrenheit", "kelvins", -459.67, 0},    {"kelvins", "Fahrenheit", 273.15, 32},
      {"Fahrenheit", "Fahrenheit", 98.6, 98.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to + " " + std::to_string(c.value));
    const std::optional<double> value = core::convert_value(c.value, named(c.from), named(c.to));
    ASSERT_TRUE(value.has_value());
    // An absolute tolerance, since some expected values are 0 and a relative one would shrink to
    // nothing there.
    EXPECT_NEAR(*value, c.expected, 1e-12);
    // Temperatures show 2 decimals whatever their multiplier is.
    EXPECT_EQ(core::result_decimals(named(c.from), named(c.to)), 2);
  }
  // As the window's formula pair gives them: exactly, not a digit off in the 15th place.
  EXPECT_EQ(*core::convert_value(-40, named("Celsius"), named("Fahrenheit")), -40.0);
  EXPECT_EQ(*core::convert_value(212, named("Fahrenheit"), named("Celsius")), 100.0);
}

TEST(UnitConversion, FuelUnitsConvertReciprocallyAndStopAtZero) {
  // This one is volume per distance, where less is better; the other three are distance per
  // volume. Crossing between the two kinds takes a reciprocal.
  const core::Unit per_100km = named("litres/100km");
  const core::Unit us = named("mpg (US)");
  const core::Unit imperial = named("mpg (Imp.)");
  const core::Unit km_per_l = named("kilometres/litre");
  // 100 km at 1.609344 km a mile, over the litres used in US gallons of 3.785411784 l.
  EXPECT_NEAR(*core::convert_value(8, per_100km, us), 100 / 1.609344 / (8 / 3.785411784), 1e-12);
  // 20 km on one litre means 100 / 20 = 5 litres for 100 km, and the next line goes back with 100
  // / 5 = 20.
  EXPECT_NEAR(*core::convert_value(20, km_per_l, per_100km), 5, 1e-12);
  EXPECT_NEAR(*core::convert_value(5, per_100km, km_per_l), 20, 1e-12);
  // Two distances per volume are in proportion: no reciprocal between them.
  EXPECT_NEAR(*core::convert_value(30, imperial, us), 30 * 3.785411784 / 4.54609, 1e-12);
  EXPECT_NEAR(*core::convert_value(10, km_per_l, us), 10 * 3.785411784 / 1.609344, 1e-12);
  // Each of these pairs crosses the two kinds, so a value of 0 would mean dividing by zero. The
  // conversion gives no value instead of an infinity.
  for (const auto& [from, to] :
       {std::pair{per_100km, us}, std::pair{imperial, per_100km}, std::pair{km_per_l, per_100km}}) {
    EXPECT_FALSE(core::convert_value(0, from, to).has_value());
  }
  // Both units are distance per volume, so 0 is an ordinary value and converts to 0. The
  // comparison also fails if the optional is empty.
  EXPECT_EQ(core::convert_value(0, imperial, us), 0.0);
  EXPECT_EQ(core::result_decimals(per_100km, imperial), 2);
  EXPECT_EQ(core::result_decimals(us, km_per_l), 2);
}

// The window's rule: from 0.01 three decimals, from 0.001 four, below that five; the command
// line goes on a decade at a time. The thresholds are the singles nearest the powers of ten.
TEST(UnitConversion, DecimalsGrowByOneAtEachDecadeBelowAHundredth) {
  EXPECT_EQ(core::decimals_for_multiplier(1e9f), 3);
  EXPECT_EQ(core::decimals_for_multiplier(1.0f), 3);
  // `decade` is the smallest multiplier that still gets `decimals` places: 0.01 for 3, 0.001 for
  // 4, and so on.
  float decade = 0.01f;
  for (int decimals = 3; decimals <= 25; ++decimals) {
    SCOPED_TRACE(decimals);
    EXPECT_EQ(core::decimals_for_multiplier(decade), decimals);
    EXPECT_EQ(core::decimals_for_multiplier(std::nextafter(decade, 1.0f)), decimals);
    // The next single below the threshold already belongs to the following decade, while the one
    // above it stays.
    EXPECT_EQ(core::decimals_for_multiplier(std::nextafter(decade, 0.0f)), decimals + 1);
    // Sets the threshold for the next pass: after 3 decimals comes 1e-3, for 4. Reading it from
    // text gives the single nearest the power of ten, where repeated division by ten would gather
    // rounding errors.
    decade = std::stof("1e-" + std::to_string(decimals));
  }
  // The smallest single is about 1.4e-45, and 1e-45 rounds to that same single, so it just reaches
  // the threshold for 46 places.
  EXPECT_EQ(core::decimals_for_multiplier(std::numeric_limits<float>::denorm_min()), 46);
  // Zero is below any power of ten, so the count has to end by itself; it does so one place after
  // the smallest single.
  EXPECT_EQ(core::decimals_for_multiplier(0.0f), 47);
}

TEST(UnitConversion, TheMultiplierIsRoundedToSingleBeforeItIsCompared) {
  // 1 m is 0.001 km; as a double it may fall a hair below the single 0.001f, as a single not.
  EXPECT_EQ(core::result_decimals(named("metres"), named("kilometres")), 4);
  EXPECT_EQ(core::result_decimals(named("grams"), named("kilograms")), 4);
  EXPECT_EQ(core::result_decimals(named("centimetres"), named("metres")), 3);
  // 1 mm is 1e-6 km. The threshold for d decimals is 10^-(d - 1), which gives 7 here; an electron
  // volt, about 1.6e-19 J, gives 20 in the same way.
  EXPECT_EQ(core::result_decimals(named("millimetres"), named("kilometres")), 7);
  EXPECT_EQ(core::result_decimals(named("electron volts"), named("Joules")), 20);
}

TEST(UnitConversion, MultiplierIsToUnitsPerFromUnit) {
  EXPECT_NEAR(core::multiplier(named("kilometres"), named("metres")), 1000, 1e-12);
  // The expected value is tiny, so the tolerance is too: 1e-12 would let errors through from about
  // the eighth digit on.
  EXPECT_NEAR(core::multiplier(named("inches"), named("kilometres")), 2.54e-5, 1e-20);
  // Only the size of the degree counts here; the shift of 32 between the zero points is no part of
  // the multiplier.
  EXPECT_NEAR(core::multiplier(named("Celsius"), named("Fahrenheit")), 1.8, 1e-15);
  // For a reciprocal pair the multiplier is the result for a value of 1: 1 mpg (US) is about 235.2
  // litres/100km, and larger values divide that number.
  EXPECT_NEAR(core::multiplier(named("mpg (US)"), named("litres/100km")),
              100 * 3.785411784 / 1.609344, 1e-12);
}

}  // namespace

namespace {

// Number of decimals the window's pattern gives a table entry, found by counting the characters
// after the point: "#,###.000" has 9 characters with the point at index 5, so 9 - 5 - 1 = 3.
// Entries marked as formulas have no factor to choose by and take the fixed formula pattern. The
// pattern must contain a point.
int window_decimals(int entry, core::Orientation orientation) {
  const core::UnitPair& pair = core::unit_entry(entry);
  const std::string_view pattern = pair.factor == core::kFormulaMarker
                                       ? core::kFormulaPattern
                                       : core::choose_pattern(pair.factor, orientation);
  return static_cast<int>(pattern.size() - pattern.find('.') - 1);
}

TEST(UnitConversion, EveryPairOfTheTableGivesTheWindowsDecimalsCaptionAndEntryBothWays) {
  // Entry numbers start at 1, so kUnitCount itself is included.
  for (int n = 1; n <= core::kUnitCount; ++n) {
    for (const core::Orientation orientation :
         {core::Orientation::MetricToImperial, core::Orientation::ImperialToMetric}) {
      // The orientation decides which side is converted from; the other side is both the target
      // and the expected caption.
      const bool metric_first = orientation == core::Orientation::MetricToImperial;
      const std::string from(metric_first ? core::metric_side(n) : core::imperial_side(n));
      const std::string to(metric_first ? core::imperial_side(n) : core::metric_side(n));
      SCOPED_TRACE(from + " -> " + to);
      const core::UnitMatch match = core::match_units(from, to);
      ASSERT_TRUE(match.found);
      EXPECT_EQ(core::result_decimals(match.from, match.to), window_decimals(n, orientation));
      EXPECT_EQ(core::result_caption(match.from, match.to), to);
      const std::optional<core::TablePair> pair = core::table_pair(match.from, match.to);
      ASSERT_TRUE(pair.has_value());
      // One side alone does not identify an entry, as acres stands opposite both hectares and
      // kilometres^2. The two units together must lead back to the entry they came from.
      EXPECT_EQ(pair->entry, n);
      EXPECT_EQ(pair->orientation, orientation);
    }
  }
}

// Outside the pairs a unit is captioned by the table's text for it, the first in table order
// where it has two, or else by its full plural name.
TEST(UnitConversion, CaptionsOutsideThePairs) {
  // The caption may differ from the one inside a pair: inHg is "in. mercury" opposite kPa, but
  // "inches mercury" opposite mmHg. Different spellings of one unit, such as "bushels (Imp)" and
  // "bushels, Imp.", share a caption.
  const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
      {"km", "ft", "feet"},
      {"ml", "quarts, Imperial", "quarts, Imperial"},
      {"km/l", "mpg (Imp.)", "mpg (Imp.)"},
      {"mmHg", "inHg", "inches mercury"},
      {"Pa", "psi", "lbs./sq. inch"},
      {"l", "m^3", "metres^3"},
      {"l", "bushels (Imp)", "bushels (Imp)"},
      {"l", "bushels, Imp.", "bushels (Imp)"},
      {"l", "tsps.", "teaspoons"},
      {"l", "tbsp", "tablespoons"},
      {"l", "ml", "millilitres"},
      {"m/s", "km/h", "kilometres/hour"},
      {"C", "K", "kelvins"},
      {"mpg (US)", "km/l", "kilometres/litre"},
      {"N", "kN", "kiloNewtons"},
      {"kN", "N", "Newton"},
      {"g/cm^3", "kg/m^3", "kilograms/m^3"},
      {"kg/m^3", "g/cm^3", "grams/centimetre^3"},
      {"J", "N*m", "Newton-metres"},
      {"ft/s^2", "m/s^2", "metres/second^2"},
      {"ft/s^2", "m/s2", "metres/second^2"},
      {"m/s^2", "in/s^2", "inches/second^2"},
  };
  for (const auto& [from, to, caption] : cases) {
    SCOPED_TRACE(std::string(from) + " -> " + to);
    const core::UnitMatch match = core::match_units(from, to);
    ASSERT_TRUE(match.found);
    // Makes sure the case really lies outside the pairs; otherwise the caption would come from the
    // entry and the fallback would go untested.
    EXPECT_FALSE(core::table_pair(match.from, match.to).has_value());
    EXPECT_EQ(core::result_caption(match.from, match.to), caption);
  }
}

}  // namespace

namespace {

// The match carries what table_pair and result_caption say, and keeps it when it is moved.
TEST(UnitConversion, AFoundMatchCarriesItsPairAndCaption) {
  // The number is the table entry, with 0 for no pair, which is free for this because entries
  // start at 1. Entry 25 is found from both sides, with the caption of whichever unit is the
  // target.
  const std::vector<std::tuple<const char*, const char*, int, const char*>> cases = {
      {"kPa", "inHg", 25, "in. mercury"},
      {"inHg", "kPa", 25, "kiloPascals"},
      {"km", "ft", 0, "feet"},
      {"J", "N*m", 0, "Newton-metres"},
  };
  for (const auto& [from, to, entry, caption] : cases) {
    SCOPED_TRACE(std::string(from) + " -> " + to);
    // Not const, because std::move on a const match would copy it and the move would go untested.
    core::UnitMatch match = core::match_units(from, to);
    ASSERT_TRUE(match.found);
    EXPECT_EQ(match.pair.has_value() ? match.pair->entry : 0, entry);
    // From here on only the moved object is read. A caption that still referred to storage inside
    // `match` could be lost at this step.
    const core::UnitMatch moved = std::move(match);
    EXPECT_EQ(moved.caption, caption);
    EXPECT_EQ(core::result_caption(moved.from, moved.to), caption);
  }
}

}  // namespace
