/*
 * Exercises core::match_pair, which takes two unit names in either order and finds the table entry
 * that joins them, with the orientation that the order implies. Successful matches run through
 * expect_found; the misfit table checks the verdict on each name and the candidates offered
 * instead. The UnitNames tests look at the steps underneath: comparable_name folds a name,
 * sides_named gives the sides it stands for, and sides_begun gives those it is the beginning of.
 * Both sets are indexed by metric_bit and imperial_bit of an entry number.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/list_order.h"
#include "core/pair_matching.h"
#include "core/unit_names.h"

namespace {

using core::NameFit;
using core::Orientation;
// The orientation tells which side the first name is on: "km", "mi" gives kMetric, "mi", "km"
// would give kImperial for the same entry.
constexpr auto kMetric = Orientation::MetricToImperial;
constexpr auto kImperial = Orientation::ImperialToMetric;

struct FoundCase {
  const char* from;
  const char* to;
  const char* pair;  // the entry's text, metric side first
  Orientation orientation;
};

void expect_found(const std::vector<FoundCase>& cases) {
  for (const FoundCase& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    const core::PairMatch match = core::match_pair(c.from, c.to);
    // This must come before the entry is used, since unit_entry throws for a number outside the
    // table. A failure leaves expect_found at once, so the remaining cases of that table are not
    // run.
    ASSERT_TRUE(match.found);
    EXPECT_EQ(core::unit_entry(match.entry).text, c.pair);
    EXPECT_EQ(match.orientation, c.orientation);
  }
}

TEST(PairMatching, ExactSideTextsInAnyCaseAndEitherOrder) {
  expect_found({
      {"kilometres", "miles", "kilometres - miles", kMetric},
      {"miles", "kilometres", "kilometres - miles", kImperial},
      {"quarts, Imperial", "litres", "litres - quarts, Imperial", kImperial},
      {"LITRES", "Quarts (US)", "litres - quarts (US)", kMetric},
      {"litres/100km", "mpg (Imp.)", "litres/100km - mpg (Imp.)", kMetric},
      {"mpg (us)", "litres/100km", "litres/100km - mpg (US)", kImperial},
      {"foot-pounds", "joules", "Joules - foot-pounds", kImperial},
      {"B.T.U.'s", "kiloJoules", "kiloJoules - B.T.U.'s", kImperial},
      // "cups" is the text of two imperial sides; the other name settles which.
      {"cups", "millilitres", "millilitres - cups", kImperial},
      {"centimetres^3", "cups", "centimetres^3 - cups", kMetric},
  });
}

// A short name may stand for several sides, and the other name then decides. "tsp" is "teaspoons"
// beside "ml" but "tsps." beside "cm3"; "psi" is "lbs./sq. inch" beside "kPa" but "lbs./inches^2"
// beside "mbar".
TEST(PairMatching, SymbolsAbbreviationsSingularsAndUsSpellings) {
  expect_found({
      {"km", "mi", "kilometres - miles", kMetric},
      {"m", "ft", "metres - feet", kMetric},
      {"in", "cm", "centimetres - inches", kImperial},
      {"yd", "m", "metres - yards", kImperial},
      {"mm", "in", "millimetres - inches", kMetric},
      {"kg", "lb", "kilograms - pounds", kMetric},
      {"oz", "g", "grams - ounces", kImperial},
      {"l", "ft^3", "litres - feet^3", kMetric},
      {"ml", "tsp", "millilitres - teaspoons", kMetric},
      {"cm3", "tsp", "centimetres^3 - tsps.", kMetric},
      {"°C", "°F", "Celsius - Fahrenheit", kMetric},
      {"F", "C", "Celsius - Fahrenheit", kImperial},
      {"kPa", "psi", "kiloPascals - lbs./sq. inch", kMetric},
      {"psi", "mbar", "millibars - lbs./inches^2", kImperial},
      {"hp", "kW", "kilowatts - horsepower", kImperial},
      {"J", "ft-lb", "Joules - foot-pounds", kMetric},
      {"kJ", "BTU", "kiloJoules - B.T.U.'s", kMetric},
      {"cal", "btu", "calories - B.T.U.'s", kMetric},
      {"aJ", "eV", "attoJoules - electron volts", kMetric},
      {"m3", "cord", "metres^3 (steres) - cords", kMetric},
      {"kilometer", "mile", "kilometres - miles", kMetric},
      {"Kilometers", "Miles", "kilometres - miles", kMetric},
      {"Milliliters", "teaspoon", "millilitres - teaspoons", kMetric},
      {"inch", "centimetre", "centimetres - inches", kImperial},
      {"foot", "metre", "metres - feet", kImperial},
  });
}

// Full names must win over beginnings. If "mi" were also taken as a beginning, "kilom" and "mi"
// would fit "kilometres - miles, nautical" as well and the match would be ambiguous. Spelling is
// folded before beginnings are compared, so "liters/100" reaches "litres/100km".
TEST(PairMatching, APrefixStandsInOnlyWhereTheNameNamesNoSide) {
  expect_found({
      {"fahr", "cels", "Celsius - Fahrenheit", kImperial},
      {"furl", "km", "kilometres - furlongs", kImperial},
      // "mi" names miles, and no other kilo... side pairs with miles.
      {"kilom", "mi", "kilometres - miles", kMetric},
      // No pair joins metres^3 and yards, so the second try admits yards^3.
      {"metres^3", "yards", "metres^3 - yards^3", kMetric},
      {"stones", "kilog", "kilograms - stones", kImperial},
      {"liters/100", "mpg (Imp", "litres/100km - mpg (Imp.)", kMetric},
  });
}

// Each name gets its own verdict, so a caller can tell which of the two to complain about. The
// candidates are entry texts in the order in which match_pair returns them.
struct MisfitCase {
  const char* from;
  const char* to;
  NameFit from_fit;
  NameFit to_fit;
  std::vector<const char*> candidates;
};

// The candidates depend on what was understood. With one unknown name they are the pairs of the
// other name, and with two unknown names there are none. Where both names are known but no entry
// joins them, both get NoCommonPair and the pairs of either name are listed.
TEST(PairMatching, AmbiguousUnknownAndUnpairedNamesSayWhichNameAndListTheCandidates) {
  const std::vector<MisfitCase> cases = {
      {"gallons",
       "litres",
       NameFit::SeveralUnits,
       NameFit::Fits,
       {"litres - gallons (US)", "litres - gallons, Imperial"}},
      {"l",
       "quarts",
       NameFit::Fits,
       NameFit::SeveralUnits,
       {"litres - quarts (US)", "litres - quarts, Imperial"}},
      {"tonnes",
       "tons",
       NameFit::Fits,
       NameFit::SeveralUnits,
       {"tonnes - tons (long)", "tonnes - tons (short)"}},
      {"l/100km",
       "mpg",
       NameFit::Fits,
       NameFit::SeveralUnits,
       {"litres/100km - mpg (Imp.)", "litres/100km - mpg (US)"}},
      {"hl",
       "bushels",
       NameFit::Fits,
       NameFit::SeveralUnits,
       {"hectolitres - bushels (Imp)", "hectolitres - bushels (US)"}},
      {"km",
       "parsecs",
       NameFit::Fits,
       NameFit::NamesNoUnit,
       {"kilometres - furlongs", "kilometres - leagues (naut.)", "kilometres - miles",
        "kilometres - miles, nautical"}},
      {"xyzzy", "plugh", NameFit::NamesNoUnit, NameFit::NamesNoUnit, {}},
      {"", "mi", NameFit::NamesNoUnit, NameFit::Fits, {"kilometres - miles"}},
      {"kg",
       "C",
       NameFit::NoCommonPair,
       NameFit::NoCommonPair,
       {"Celsius - Fahrenheit", "kilograms - ounces", "kilograms - pounds", "kilograms - stones"}},
      // Two names of one side do not make a pair.
      {"m",
       "metres",
       NameFit::NoCommonPair,
       NameFit::NoCommonPair,
       {"metres - fathoms (naut.)", "metres - feet", "metres - inches", "metres - rods",
        "metres - yards"}},
  };
  for (const MisfitCase& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    const core::PairMatch match = core::match_pair(c.from, c.to);
    EXPECT_FALSE(match.found);
    EXPECT_EQ(match.from, c.from_fit);
    EXPECT_EQ(match.to, c.to_fit);
    std::vector<std::string> texts;
    for (const int n : match.candidates) texts.emplace_back(core::unit_entry(n).text);
    // The order is compared too. It goes by text and not by entry number: "kilometres - furlongs"
    // is entry 85 and still comes before "kilometres - miles", entry 1.
    EXPECT_EQ(texts, std::vector<std::string>(c.candidates.begin(), c.candidates.end()));
  }
}

// Adding an entry can break this for an old one: two entries with the same two sides could not
// both be found. It also requires a complete side to beat longer sides that begin with it, as
// "miles" does against "miles, nautical".
TEST(PairMatching, EveryPairIsFoundByItsOwnSidesBothWays) {
  for (int n = 1; n <= core::kUnitCount; ++n) {
    const std::string metric(core::metric_side(n));
    const std::string imperial(core::imperial_side(n));
    SCOPED_TRACE(core::unit_entry(n).text);
    const core::PairMatch there = core::match_pair(metric, imperial);
    const core::PairMatch back = core::match_pair(imperial, metric);
    ASSERT_TRUE(there.found);
    ASSERT_TRUE(back.found);
    EXPECT_EQ(there.entry, n);
    EXPECT_EQ(there.orientation, kMetric);
    EXPECT_EQ(back.entry, n);
    EXPECT_EQ(back.orientation, kImperial);
  }
}

// A name's side must be spelled exactly as in the unit table. With a misspelled side neither
// comparison below holds for any entry, names_it stays false and the test fails.
TEST(UnitNames, EveryTableEntryNamesASideOfTheTable) {
  for (const core::UnitName& name : core::unit_names()) {
    SCOPED_TRACE(std::string(name.name) + " = " + std::string(name.side));
    const core::SideSet sides = core::sides_named(core::comparable_name(name.name));
    bool names_it = false;
    for (int n = 1; n <= core::kUnitCount; ++n) {
      // The same side can occur in many entries, as "litres" does, so one hit is enough and later
      // entries must not reset it.
      if (core::metric_side(n) == name.side) names_it |= sides[core::metric_bit(n)];
      if (core::imperial_side(n) == name.side) names_it |= sides[core::imperial_bit(n)];
    }
    EXPECT_TRUE(names_it);
  }
}

// An entry for such a name would silently settle on one of the units. Without it the name is only
// a beginning, "gallon" of both "gallons (US)" and "gallons, Imperial", and match_pair can answer
// SeveralUnits.
TEST(UnitNames, NamesOfTwoUnitsHaveNoEntryAndStandForSeveralSides) {
  // (The table holds Imperial pints only, so "pints" names one side.)
  for (const char* name : {"gallons", "quarts", "tons", "barrels", "bushels", "mpg", "gallon",
                           "quart", "ton", "barrel", "bushel"}) {
    SCOPED_TRACE(name);
    const std::string comparable = core::comparable_name(name);
    for (const core::UnitName& entry : core::unit_names()) {
      // Both names are folded first, so an entry that differs only in case or US spelling is
      // caught as well.
      EXPECT_NE(core::comparable_name(entry.name), comparable);
    }
    EXPECT_TRUE(core::sides_named(comparable).none());
    EXPECT_GT(core::sides_begun(comparable).count(), 1u);
  }
}

TEST(UnitNames, ComparableNamesFoldCaseAndUsSpellings) {
  EXPECT_EQ(core::comparable_name("KiloMeters"), "kilometres");
  EXPECT_EQ(core::comparable_name("Milliliter"), "millilitre");
  // Only the letter is lowered; the degree sign passes through unchanged.
  EXPECT_EQ(core::comparable_name("°C"), "°c");
  EXPECT_TRUE(core::sides_named("").none());
  // Every text begins with the empty string, so a plain prefix test would return all sides. An
  // empty name has to name no unit instead.
  EXPECT_TRUE(core::sides_begun("").none());
}

}  // namespace
