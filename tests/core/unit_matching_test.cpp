/*
 * Feeds core::match_units() pairs of names as a user would type them and checks what comes back. A
 * match is either found, with a unit for each name, or it fails because the quantities differ or
 * because a name is unknown or ambiguous, with the candidate units listed for each side. The two
 * names are judged together: "ounces" is a mass beside grams but a fluid ounce beside millilitres.
 * Later tests check the multipliers of unit expressions, then run whole name lists through the
 * matching, the last of them against the older core::match_pair(). The tests are independent of
 * one another.
 */
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/pair_matching.h"
#include "core/unit_names.h"
#include "core/unit_table.h"
#include "core/units.h"

namespace {

using core::NameProblem;

// Two names as typed, and the units they must resolve to. The expected names are compared exactly
// with name(), so they need the model's own spelling and case, however loosely the typed names are
// written.
struct Resolved {
  const char* from;
  const char* to;
  const char* from_unit;  // the model's names of the units
  const char* to_unit;
};

// Turns candidate units into their names, in the order given, so that a comparison with an
// expected list also fixes the order in which candidates are offered. The pointers are
// dereferenced unchecked and must not be null; an empty list gives an empty result.
std::vector<std::string> names(const std::vector<const core::UnitDefinition*>& units) {
  std::vector<std::string> list;
  for (const core::UnitDefinition* unit : units) list.emplace_back(unit->name);
  return list;
}

// Shared by the tests that only ask which units two names mean. The ASSERT leaves this function,
// not the calling test: after a pair that is not found, the remaining cases of that list are
// skipped.
void expect_resolved(const std::vector<Resolved>& cases) {
  for (const Resolved& c : cases) {
    // A failure is reported at a line of this helper, the same for all cases, so the trace is what
    // tells which pair failed.
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    const core::UnitMatch match = core::match_units(c.from, c.to);
    ASSERT_TRUE(match.found);
    EXPECT_EQ(match.from.name(), c.from_unit);
    EXPECT_EQ(match.to.name(), c.to_unit);
  }
}

// The names the command line took before the model, each with the pair it found then.
TEST(UnitMatching, NamesThatFoundAPairStillFindItsUnits) {
  // The expected pair is the full text of a table entry, which puts the metric side first
  // whichever way the user converts. "miles" to "kilometres" therefore expects "kilometres -
  // miles" as well, and only the orientation tells it from the opposite direction.
  struct Case {
    const char* from;
    const char* to;
    const char* pair;
    core::Orientation orientation;
  };
  constexpr auto kMetric = core::Orientation::MetricToImperial;
  constexpr auto kImperial = core::Orientation::ImperialToMetric;
  // Some units stand in the table under several wordings, and the typed name can decide which
  // entry is meant: "ml" with "tsp" must give "millilitres - teaspoons", but "cm3" with "tsp"
  // gives "centimetres^3 - tsps.". A change that picks any entry with the right units would still
  // break these cases.
  const std::vector<Case> cases = {
      {"kilometres", "miles", "kilometres - miles", kMetric},
      {"miles", "kilometres", "kilometres - miles", kImperial},
      {"quarts, Imperial", "litres", "litres - quarts, Imperial", kImperial},
      {"LITRES", "Quarts (US)", "litres - quarts (US)", kMetric},
      {"litres/100km", "mpg (Imp.)", "litres/100km - mpg (Imp.)", kMetric},
      {"mpg (us)", "litres/100km", "litres/100km - mpg (US)", kImperial},
      {"foot-pounds", "joules", "Joules - foot-pounds", kImperial},
      {"B.T.U.'s", "kiloJoules", "kiloJoules - B.T.U.'s", kImperial},
      {"cups", "millilitres", "millilitres - cups", kImperial},
      {"centimetres^3", "cups", "centimetres^3 - cups", kMetric},
      {"km", "mi", "kilometres - miles", kMetric},
      {"m", "ft", "metres - feet", kMetric},
      {"in", "cm", "centimetres - inches", kImperial},
      {"mm", "in", "millimetres - inches", kMetric},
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
      {"cal", "btu", "calories - B.T.U.'s", kMetric},
      {"aJ", "eV", "attoJoules - electron volts", kMetric},
      {"m3", "cord", "metres^3 (steres) - cords", kMetric},
      {"Kilometers", "Miles", "kilometres - miles", kMetric},
      {"Milliliters", "teaspoon", "millilitres - teaspoons", kMetric},
      {"inch", "centimetre", "centimetres - inches", kImperial},
      {"fahr", "cels", "Celsius - Fahrenheit", kImperial},
      {"furl", "km", "kilometres - furlongs", kImperial},
      {"kilom", "mi", "kilometres - miles", kMetric},
      {"metres^3", "yards", "metres^3 - yards^3", kMetric},
      {"stones", "kilog", "kilograms - stones", kImperial},
      {"liters/100", "mpg (Imp", "litres/100km - mpg (Imp.)", kMetric},
      {"kPa", "inHg", "kiloPascals - in. mercury", kMetric},
      {"MM", "inches", "millimetres - inches", kMetric},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    const core::UnitMatch match = core::match_units(c.from, c.to);
    ASSERT_TRUE(match.found);
    // The match yields units, and table_pair() leads from them back to an entry. It may come back
    // empty, so the ASSERT below has to precede the two dereferences.
    const std::optional<core::TablePair> pair = core::table_pair(match.from, match.to);
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(core::unit_entry(pair->entry).text, c.pair);
    EXPECT_EQ(pair->orientation, c.orientation);
  }
}

// Matches each listed name against the side text it stands for. Both must end at the same unit, so
// an old name may not drift to a neighbouring unit of the same quantity, which a mere check for a
// successful match would let through.
TEST(UnitMatching, EveryNameOfTheFormerNameTableNamesTheUnitOfItsSide) {
  for (const core::UnitName& name : core::unit_names()) {
    SCOPED_TRACE(std::string(name.name) + " = " + std::string(name.side));
    const core::UnitMatch match = core::match_units(name.name, name.side);
    ASSERT_TRUE(match.found);
    // Two null pointers would compare equal and let the last check pass without any unit, so one
    // of them is ruled out first.
    ASSERT_NE(match.from.named, nullptr);
    EXPECT_EQ(match.from.named, match.to.named);
  }
}

// Many of these pairs join two units of the same side, such as kg with g or ft with in, which an
// entry of the form metric - imperial cannot express. The match must rest on each name's own unit
// and on both having one quantity.
TEST(UnitMatching, UnitsOutsideThePairsConvertByTheirNamesAndSymbols) {
  expect_resolved({
      {"km", "ft", "kilometres", "feet"},
      {"kg", "g", "kilograms", "grams"},
      {"ft", "in", "feet", "inches"},
      {"lb", "oz", "pounds", "ounces"},
      {"km/h", "mph", "kilometres/hour", "miles/hour"},
      {"knots", "km/h", "knots", "kilometres/hour"},
      {"C", "K", "Celsius", "kelvins"},
      {"mi", "m", "miles", "metres"},
      {"kWh", "MJ", "kilowatt-hours", "megaJoules"},
      {"kcal", "kJ", "kilocalories", "kiloJoules"},
      {"hPa", "mmHg", "hectoPascals", "millimetres mercury"},
      {"bar", "atm", "bars", "atmospheres"},
      {"km/l", "l/100km", "kilometres/litre", "litres/100km"},
      {"thou", "µm", "mils", "microns"},
      {"um", "nm", "microns", "nanometres"},
      // The micro sign and the Greek small letter mu alike.
      {"\u00b5g", "\u03bcg", "micrograms", "micrograms"},
      {"\u03bcs", "ms", "microseconds", "milliseconds"},
      {"sq ft", "square metres", "feet^2", "metres^2"},
      {"cu ft", "cubic inches", "feet^3", "inches^3"},
      {"t", "lbs", "tonnes", "pounds"},
      {"min", "h", "minutes", "hours"},
      {"kN", "lbf", "kiloNewtons", "pounds force"},
      {"GW", "hp", "gigawatts", "horsepower"},
      {"GeV", "aJ", "gigaelectron volts", "attoJoules"},
      {"dag", "dr", "decagrams", "drams"},
      // Superscript powers are the model's ^2 and ^3.
      {"ft\u00b2", "m\u00b2", "feet^2", "metres^2"},
      {"cm\u00b3", "in\u00b3", "centimetres^3", "inches^3"},
  });
}

// Case, brackets, commas, word order and a missing plural s must not matter: "US quarts" and
// "quart (us)" both mean "quarts (US)". The list also covers the -er spelling of metre and litre,
// short words such as "imp" and "naut", plural symbols such as "kgs", and "degrees" before a
// temperature name.
TEST(UnitMatching, PluralsSingularsUsSpellingsAndWordsInAnyOrder) {
  expect_resolved({
      {"nautical miles", "km", "miles, nautical", "kilometres"},
      {"nautical mile", "km", "miles, nautical", "kilometres"},
      {"quart (us)", "l", "quarts (US)", "litres"},
      {"US quarts", "l", "quarts (US)", "litres"},
      {"gallon imperial", "l", "gallons, Imperial", "litres"},
      {"Imperial Gallons", "l", "gallons, Imperial", "litres"},
      {"gal (imp)", "l", "gallons, Imperial", "litres"},
      {"mpg imp", "l/100km", "mpg (Imp.)", "litres/100km"},
      {"mpg us", "l/100km", "mpg (US)", "litres/100km"},
      {"troy ounces", "g", "ounces (troy)", "grams"},
      {"short tons", "t", "tons (short)", "tonnes"},
      {"tons long", "t", "tons (long)", "tonnes"},
      {"oil barrels", "l", "barrels (oil)", "litres"},
      {"naut fathoms", "m", "fathoms (naut.)", "metres"},
      {"kilometer", "millimeters", "kilometres", "millimetres"},
      {"decaliter", "hectoliter", "decalitres", "hectolitres"},
      {"hour", "second", "hours", "seconds"},
      {"kms", "miles", "kilometres", "miles"},
      {"kgs", "lbs", "kilograms", "pounds"},
      {"secs", "hrs", "seconds", "hours"},
      {"kelvin", "celsius", "kelvins", "Celsius"},
      {"newtons", "poundals", "Newtons", "poundals"},
      {"degrees fahrenheit", "degrees celsius", "Fahrenheit", "Celsius"},
  });
}

// Fixes the meaning of names that could be read in more than one way. "fl oz" is the US ounce
// unless "Imp" is added, "bbl" is the oil barrel although "barrels" alone is ambiguous, and
// "pints" is settled at once because the model has only the Imperial one, unlike gallons and
// quarts.
TEST(UnitMatching, TheFluidOunceBarrelAndOunceNamesMeanOneUnit) {
  expect_resolved({
      {"fl oz", "ml", "ounces, fl.(US)", "millilitres"},
      {"fl oz Imp", "ml", "ounces, fl Imp.", "millilitres"},
      {"US fl oz", "ml", "ounces, fl.(US)", "millilitres"},
      {"bbl", "l", "barrels (oil)", "litres"},
      {"ounces", "g", "ounces", "grams"},
      {"pints", "l", "pints, Imperial", "litres"},
  });
}

// The spelling with its exact case goes first, and case is ignored only if that finds nothing.
// Folding case from the start would merge "mW" with "MW", which are a factor of 1e9 apart. "Mm" is
// thus megametres, while "MM", the symbol of no unit, falls back to millimetres.
TEST(UnitMatching, SymbolsKeepTheirCaseWhereItTellsTwoUnitsApart) {
  expect_resolved({
      {"mm", "Mm", "millimetres", "megametres"},
      {"Mm", "mm", "megametres", "millimetres"},
      {"mg", "Mg", "milligrams", "megagrams"},
      {"ml", "ML", "millilitres", "megalitres"},
      {"mW", "MW", "milliwatts", "megawatts"},
      {"ms", "Ms", "milliseconds", "megaseconds"},
      {"meV", "MeV", "millielectron volts", "megaelectron volts"},
      {"cal", "Cal", "calories", "kilocalories"},
      // Without a unit of that case, the case-free name stands, as "MM" for millimetres did.
      {"MM", "Mm", "millimetres", "megametres"},
      {"MG", "g", "milligrams", "grams"},
      {"CAL", "J", "calories", "Joules"},
      {"KM", "MI", "kilometres", "miles"},
      // K is kelvin, not the beginning of kilo-anything.
      {"K", "F", "kelvins", "Fahrenheit"},
      {"k", "C", "kelvins", "Celsius"},
  });
  // Reading "K" as the start of a longer name could yield a length that fits "km". The match must
  // fail instead, and still report kelvins, so that the user learns how the name was understood.
  const core::UnitMatch k_km = core::match_units("K", "km");
  EXPECT_FALSE(k_km.found);
  EXPECT_TRUE(k_km.different_quantities);
  EXPECT_EQ(k_km.from.name(), "kelvins");
}

// The partner decides whether a name may be extended. "yards" is a length and does not fit
// "metres^3", so it is taken as the beginning of "yards^3"; in the same way "feet" beside litres
// becomes "feet^3". Where a name's own unit fits, no such extension may happen.
TEST(UnitMatching, ANameFallsBackToTheNamesItBeginsWhereItsOwnUnitDoesNotFit) {
  expect_resolved({
      {"metres^3", "yards", "metres^3", "yards^3"},
      {"feet", "l", "feet^3", "litres"},
      {"km^2", "mile", "kilometres^2", "miles^2"},
      {"inch", "cc", "inches^3", "centimetres^3"},
  });
  // A short name keeps to its own unit: metres are no milligrams, inches no inches of mercury.
  for (const auto& [from, to] : {std::pair{"m", "kg"}, std::pair{"in", "kPa"},
                                 std::pair{"ft", "kg"}, std::pair{"bar", "l"}}) {
    SCOPED_TRACE(std::string(from) + " -> " + to);
    const core::UnitMatch match = core::match_units(from, to);
    EXPECT_FALSE(match.found);
    // The failure must be put down to the quantities: both names are known, so neither may be
    // reported as naming no unit.
    EXPECT_TRUE(match.different_quantities);
  }
}

// A pair with at least one name that leaves a choice. An empty candidate list means that the name
// on that side must be settled; a filled one gives the model's unit names in the order they are to
// be offered.
struct Ambiguity {
  const char* from;
  const char* to;
  std::vector<const char*> from_candidates;
  std::vector<const char*> to_candidates;
};

// Candidates are narrowed by the other name before they are listed, so "ounces" beside "ml" offers
// the two fluid ounces and leaves out the ounce of mass. If both names are open, as with "gallons"
// and "quarts", each side gets its own list, and neither is used to settle the other.
TEST(UnitMatching, NamesOfTwoUnitsAreAmbiguousAndListTheUnitsThatFit) {
  const std::vector<Ambiguity> cases = {
      {"gallons", "l", {"gallons (US)", "gallons, Imperial"}, {}},
      {"gal", "l", {"gallons (US)", "gallons, Imperial"}, {}},
      {"l", "quarts", {}, {"quarts (US)", "quarts, Imperial"}},
      {"qt", "ml", {"quarts (US)", "quarts, Imperial"}, {}},
      {"tonnes", "tons", {}, {"tons (short)", "tons (long)"}},
      {"l/100km", "mpg", {}, {"mpg (US)", "mpg (Imp.)"}},
      {"hl", "bushels", {}, {"bushels (US)", "bushels (Imp)"}},
      {"barrels", "m^3", {"barrels (liq)", "barrels (oil)"}, {}},
      // An ounce that must be a volume is one of the two fluid ounces.
      {"ounces", "ml", {"ounces, fl.(US)", "ounces, fl Imp."}, {}},
      {"gallons",
       "quarts",
       {"gallons (US)", "gallons, Imperial"},
       {"quarts (US)", "quarts, Imperial"}},
  };
  for (const Ambiguity& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    const core::UnitMatch match = core::match_units(c.from, c.to);
    EXPECT_FALSE(match.found);
    // The candidates do fit the other name's quantity, so the match fails only for want of a
    // choice and must not be reported as a clash of quantities.
    EXPECT_FALSE(match.different_quantities);
    // The expected problem follows from the list: for "gallons" to "l" the first side is Ambiguous
    // with two candidates and the second is None with no candidates.
    EXPECT_EQ(match.from_problem,
              c.from_candidates.empty() ? NameProblem::None : NameProblem::Ambiguous);
    EXPECT_EQ(match.to_problem,
              c.to_candidates.empty() ? NameProblem::None : NameProblem::Ambiguous);
    // The expected names are copied into strings because comparing vectors of const char* would
    // compare addresses instead of text.
    EXPECT_EQ(names(match.from_candidates),
              std::vector<std::string>(c.from_candidates.begin(), c.from_candidates.end()));
    EXPECT_EQ(names(match.to_candidates),
              std::vector<std::string>(c.to_candidates.begin(), c.to_candidates.end()));
  }
}

// Each side gets a verdict of its own, so a good name beside a bad one stays at None and the
// message can name the one at fault. The empty name is treated as unknown, and so is "km/h/s",
// although each of its parts is a known symbol.
TEST(UnitMatching, NamesOfNoUnitAreSaidForEachName) {
  const std::string too_long(200, 'm');
  // Short enough to be read, but its abbreviations written out ("imp" is "imperial") make more
  // letters than any unit's name of words holds.
  const std::string six_long_words = std::string(24, 'a') + " imp imp imp imp imp";
  // The rows keep only pointers into the two long strings, which must therefore be declared before
  // this list and stay unchanged while it is used. The second string has 44 characters as typed,
  // but 24 + 5 * 8 = 64 letters once each "imp" is written out, so a length check on the typed
  // text alone does not catch it.
  const std::vector<std::tuple<const char*, const char*, NameProblem, NameProblem>> cases = {
      {"xyzzy", "m", NameProblem::NamesNoUnit, NameProblem::None},
      {"km", "parsecs", NameProblem::None, NameProblem::NamesNoUnit},
      {"xyzzy", "plugh", NameProblem::NamesNoUnit, NameProblem::NamesNoUnit},
      {"", "mi", NameProblem::NamesNoUnit, NameProblem::None},
      {"km/h/s", "mph", NameProblem::NamesNoUnit, NameProblem::None},
      {too_long.c_str(), "m", NameProblem::NamesNoUnit, NameProblem::None},
      {six_long_words.c_str(), "m", NameProblem::NamesNoUnit, NameProblem::None},
  };
  for (const auto& [from, to, from_problem, to_problem] : cases) {
    // Cuts the 200-letter name down to 20 characters in the trace; shorter names, the empty one
    // included, are left whole.
    SCOPED_TRACE(std::string(from).substr(0, 20) + " -> " + to);
    const core::UnitMatch match = core::match_units(from, to);
    EXPECT_FALSE(match.found);
    EXPECT_FALSE(match.different_quantities);
    EXPECT_EQ(match.from_problem, from_problem);
    EXPECT_EQ(match.to_problem, to_problem);
  }
}

// One unit of each quantity refuses a unit of every other quantity, with both quantity words.
TEST(UnitMatching, UnitsOfDifferentQuantitiesAreRefusedWithBothQuantities) {
  // Each row holds the name as typed, the model's name and the text for its quantity. "kg*m" is a
  // product without a quantity word of its own, so its name is put together from its parts and its
  // quantity is given as the dimension "m*kg".
  const std::vector<std::tuple<const char*, const char*, const char*>> units = {
      {"km", "kilometres", "length"},
      {"ha", "hectares", "area"},
      {"l", "litres", "volume"},
      {"kg", "kilograms", "mass"},
      {"h", "hours", "time"},
      {"mph", "miles/hour", "speed"},
      {"m/s^2", "metres/second^2", "acceleration"},
      {"F", "Fahrenheit", "temperature"},
      {"kWh", "kilowatt-hours", "energy"},
      {"hp", "horsepower", "power"},
      {"psi", "lbs./sq. inch", "pressure"},
      {"N", "Newtons", "force"},
      {"kg/m^3", "kilograms/m^3", "density"},
      {"l/100km", "litres/100km", "fuel consumption"},
      {"kg*m", "kilogram-metres", "m*kg"},
  };
  for (const auto& [from, from_name, from_quantity] : units) {
    for (const auto& [to, to_name, to_quantity] : units) {
      // This compares pointers, not text. It works because both loops walk the same vector, so the
      // pointers are equal just when both stand on the same row. The 15 rows leave 15 * 14 = 210
      // pairs, each tried in both directions.
      if (from == to) continue;
      SCOPED_TRACE(std::string(from) + " -> " + to);
      const core::UnitMatch match = core::match_units(from, to);
      EXPECT_FALSE(match.found);
      EXPECT_TRUE(match.different_quantities);
      EXPECT_EQ(match.from.name(), from_name);
      EXPECT_EQ(match.to.name(), to_name);
      EXPECT_EQ(match.from.quantity_text(), from_quantity);
      EXPECT_EQ(match.to.quantity_text(), to_quantity);
    }
  }
  // A name of several units of one quantity lists them, for the message to name it as typed.
  const core::UnitMatch gallons_kg = core::match_units("gallons", "kg");
  // Both gallons are volumes, so the quantity is known even though the unit is not. The clash with
  // "kg" therefore takes precedence over the ambiguity, unlike "gallons" to "l", where
  // different_quantities stays false.
  EXPECT_TRUE(gallons_kg.different_quantities);
  EXPECT_EQ(names(gallons_kg.from_candidates),
            (std::vector<std::string>{"gallons (US)", "gallons, Imperial"}));
  // "kg" means exactly one unit, so there is nothing to list for it.
  EXPECT_TRUE(gallons_kg.to_candidates.empty());
}

// An expression is read part by part, with "*" or "-" between factors and "/" before a divisor,
// and may be converted to any unit of equal dimension, be it another expression or a named unit.
// These cases check the number as well as the match, since a wrongly combined part could keep the
// dimension and still spoil the size.
TEST(UnitMatching, UnitExpressionsConvertWhenTheirDimensionsAreEqual) {
  struct Case {
    const char* from;
    const char* to;
    double expected;  // TO units per FROM unit
  };
  // The expected value can be worked out from the parts. For "kW*h" to "MJ" it is 1000 W * 3600 s
  // = 3.6e6 J, divided by 1e6, which is 3.6. For "gallons (US)/mi" to "l/100km" it is 3.785411784
  // litres per 1.609344 km, times 100, or about 235.2.
  const std::vector<Case> cases = {
      {"g/cm^3", "kg/m^3", 1000},
      {"lb/ft^3", "kg/m^3", 0.45359237 / (0.3048 * 0.3048 * 0.3048)},
      {"N*m", "J", 1},
      {"N-m", "ft-lbf", 1 / (0.3048 * 0.45359237 * 9.80665)},
      {"kW-h", "kWh", 1},
      {"kW*h", "MJ", 3.6},
      {"dm2", "m2", 0.01},
      {"dm^3", "l", 1},
      {"mi/h", "km/h", 1.609344},
      {"in/s^2", "m/s^2", 0.0254},
      {"lbf/in^2", "psi", 1},
      {"kg*m", "lb*ft", 1 / (0.45359237 * 0.3048)},
      {"J/s", "W", 1},
      {"m/min", "m/s", 1.0 / 60},
      // A volume per distance is a fuel consumption, a distance per volume its reciprocal.
      {"l/km", "l/100km", 100},
      {"gallons (US)/mi", "l/100km", 100 * 3.785411784 / 1.609344},
      {"mi/l", "km/l", 1.609344},
      {"kg/m\u00b3", "g/cm\u00b3", 1e-3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    const core::UnitMatch match = core::match_units(c.from, c.to);
    ASSERT_TRUE(match.found);
    // The tolerance grows with the expected value, so the check is equally strict for 1e-3 and for
    // 1000. The multiplier is asked for only after the ASSERT, when both units are known.
    EXPECT_NEAR(core::multiplier(match.from, match.to), c.expected, c.expected * 1e-14);
  }
  // Temperatures and fuel units do not multiply, and a part must name exactly one unit.
  for (const char* name : {"C*m", "F/s", "mpg*m", "gal/s", "m/s/s", "xyz*m"}) {
    SCOPED_TRACE(name);
    const core::UnitMatch match = core::match_units(name, "m");
    EXPECT_FALSE(match.found);
  }
}

}  // namespace

namespace {

// Each name the model lists for a unit brings the command line to that unit, against the unit's
// own name; only the shared symbols (gal, qt, bu) stand for two.
TEST(UnitMatching, EveryNameOfAUnitNamesThatUnit) {
  // These symbols belong to a US and an Imperial unit alike, so they appear among the names of
  // both. A further symbol shared by two units has to be added here, or the test will demand that
  // it be unambiguous.
  const std::set<std::string_view> shared = {"gal", "qt", "bu"};
  for (const core::UnitDefinition& unit : core::unit_definitions()) {
    for (const std::string_view name : core::names_of(unit)) {
      SCOPED_TRACE(std::string(name) + " for " + std::string(unit.name));
      // The unit's own name as partner fixes the quantity but does not decide between units of
      // that quantity. "gal" against "gallons (US)" thus remains ambiguous, and is not quietly
      // settled by the other name.
      const core::UnitMatch match = core::match_units(name, unit.name);
      if (shared.count(name)) {
        EXPECT_EQ(match.from_problem, NameProblem::Ambiguous);
        continue;
      }
      ASSERT_TRUE(match.found);
      // Compares addresses, so match_units() must point into the same definitions that
      // unit_definitions() hands out; an equal copy of the unit would fail.
      EXPECT_EQ(match.from.named, &unit);
      EXPECT_EQ(match.to.named, &unit);
    }
  }
}

}  // namespace

namespace {

// Every two names the former matching took (its name table and the side texts, each way round)
// and found a pair for by the names themselves: the model finds that pair's two units. (Where the
// former matching found a pair only by reading a name as the beginning of another, "1 in kPa" as
// inches of mercury or "1 g grams" as grains, the model takes the name for its own unit first.)
TEST(UnitMatching, EveryPairTheFormerMatchingFoundIsFoundAgain) {
  // Collects the old names and the texts of both table sides. The set drops texts that occur in
  // several entries, so each ordered pair is tried only once in the nested loops below, whose work
  // grows with the square of its size.
  std::set<std::string> names;
  for (const core::UnitName& name : core::unit_names()) names.emplace(name.name);
  for (int n = 1; n <= core::kUnitCount; ++n) {
    names.emplace(core::metric_side(n));
    names.emplace(core::imperial_side(n));
  }
  for (const std::string& from : names) {
    for (const std::string& to : names) {
      const core::PairMatch before = core::match_pair(from, to);
      // The older matching serves as the reference, so a pair it did not find sets no expectation
      // here, even if the model can convert it.
      if (!before.found) continue;
      // The orientation tells which side of the entry each typed name stood for. For "miles" to
      // "kilometres" it is ImperialToMetric, so the first name is looked up under the entry's
      // imperial bit and the second under its metric bit.
      const bool metric_first = before.orientation == core::Orientation::MetricToImperial;
      const std::size_t from_side =
          metric_first ? core::metric_bit(before.entry) : core::imperial_bit(before.entry);
      const std::size_t to_side =
          metric_first ? core::imperial_bit(before.entry) : core::metric_bit(before.entry);
      // Keeps a pair only if each name by itself names the side it was matched to. Names pass
      // through comparable_name() first, so that they are looked up in the form sides_named()
      // works on.
      if (!core::sides_named(core::comparable_name(from))[from_side] ||
          !core::sides_named(core::comparable_name(to))[to_side]) {
        continue;
      }
      SCOPED_TRACE(from + " -> " + to);
      const core::UnitMatch match = core::match_units(from, to);
      EXPECT_TRUE(match.found);
      // An ASSERT would end the test at the first missing pair. Recording the failure and going on
      // reports the rest too, and skips the dereferences below, which need a pair.
      if (!match.pair) {
        ADD_FAILURE() << "no pair";
        continue;
      }
      // Entry and orientation must both agree: the same entry read the other way round would
      // convert in the wrong direction.
      EXPECT_EQ(match.pair->entry, before.entry);
      EXPECT_EQ(match.pair->orientation, before.orientation);
    }
  }
}

}  // namespace
