/*
 * Checks the unit model against a second set of figures that does not come from it. stated_units()
 * builds a map from unit name to quantity and SI size, and the first test walks
 * core::unit_definitions() against that map and then the map against the model, so that neither
 * may hold a unit the other lacks. The remaining tests hold what the model promises to its
 * callers: which units count as reciprocal, that the numbered table refers to units of the model,
 * and in what order names_of() gives a unit's names. The tests share constants but no changing
 * state, so their order does not matter.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/unit_definitions.h"
#include "core/unit_table.h"
#include "core/units.h"

namespace {

using core::Quantity;

// Each unit's size in the SI unit of its quantity, worked here from the published definitions
// (not from the model): the inch is 2.54 cm and the pound 0.45359237 kg exactly, and so on.
constexpr double kIn = 0.0254;
constexpr double kLb = 0.45359237;
// The weight of one pound under standard gravity: 0.45359237 * 9.80665 = 4.4482216152605 N, the
// same figure the "pounds force" row states as a literal. Foot-pounds, horsepower and pounds per
// square inch are built on it.
constexpr double kLbf = 0.45359237 * 9.80665;
// 231 cubic inches in cubic metres, 3.785411784e-3. The smaller US measures are whole fractions of
// it, so a cup is 1/16 and a teaspoon 1/768 of this value.
constexpr double kUsGal = 231 * 0.0254 * 0.0254 * 0.0254;
constexpr double kImpGal = 0.00454609;

// What a unit must be according to this test: the quantity it measures and its size. Two names may
// state the same size, as "sections" and "miles^2" do, because the rows are told apart by name
// alone.
struct Stated {
  Quantity quantity;
  // For most units this is how many SI units one of them makes. For the distance-per-volume fuel
  // units it is metres per cubic metre instead, so "kilometres/litre" is 1e3 / 1e-3 = 1e6.
  double si;
};

// Builds the expected units in two steps: first the rows written out one by one, then the product
// of the prefixes with the units that take them, which adds 9 * 11 = 99 names. The keys must be
// spelled exactly as the model spells its names, since the test looks them up without any folding
// of case or punctuation.
std::map<std::string, Stated> stated_units() {
  std::map<std::string, Stated> units = {
      {"inches", {Quantity::Length, kIn}},
      {"feet", {Quantity::Length, 12 * kIn}},
      {"yards", {Quantity::Length, 36 * kIn}},
      {"miles", {Quantity::Length, 63360 * kIn}},
      {"mils", {Quantity::Length, kIn / 1000}},
      {"rods", {Quantity::Length, 16.5 * 12 * kIn}},
      {"furlongs", {Quantity::Length, 660 * 12 * kIn}},
      {"fathoms (naut.)", {Quantity::Length, 72 * kIn}},
      {"miles, nautical", {Quantity::Length, 1852}},
      {"leagues (naut.)", {Quantity::Length, 5556}},
      {"millimetres^2", {Quantity::Area, 1e-6}},
      {"centimetres^2", {Quantity::Area, 1e-4}},
      {"metres^2", {Quantity::Area, 1}},
      {"hectares", {Quantity::Area, 1e4}},
      {"kilometres^2", {Quantity::Area, 1e6}},
      {"inches^2", {Quantity::Area, 6.4516e-4}},
      {"feet^2", {Quantity::Area, 0.09290304}},
      {"yards^2", {Quantity::Area, 0.83612736}},
      {"rods^2", {Quantity::Area, 25.29285264}},
      {"acres", {Quantity::Area, 4046.8564224}},
      {"miles^2", {Quantity::Area, 2589988.110336}},
      {"sections", {Quantity::Area, 2589988.110336}},
      {"townships", {Quantity::Area, 36 * 2589988.110336}},
      {"centimetres^3", {Quantity::Volume, 1e-6}},
      {"decimetres^3", {Quantity::Volume, 1e-3}},
      {"metres^3", {Quantity::Volume, 1}},
      {"inches^3", {Quantity::Volume, 1.6387064e-5}},
      {"feet^3", {Quantity::Volume, 0.028316846592}},
      {"yards^3", {Quantity::Volume, 0.764554857984}},
      {"gallons (US)", {Quantity::Volume, 3.785411784e-3}},
      {"quarts (US)", {Quantity::Volume, kUsGal / 4}},
      {"cups", {Quantity::Volume, kUsGal / 16}},
      {"ounces, fl.(US)", {Quantity::Volume, 29.5735295625e-6}},
      {"tablespoons", {Quantity::Volume, kUsGal / 256}},
      {"teaspoons", {Quantity::Volume, kUsGal / 768}},
      {"bushels (US)", {Quantity::Volume, 0.03523907016688}},
      {"barrels (liq)", {Quantity::Volume, 0.119240471196}},
      {"barrels (oil)", {Quantity::Volume, 0.158987294928}},
      {"gallons, Imperial", {Quantity::Volume, kImpGal}},
      {"quarts, Imperial", {Quantity::Volume, 1.1365225e-3}},
      {"pints, Imperial", {Quantity::Volume, 0.56826125e-3}},
      {"ounces, fl Imp.", {Quantity::Volume, 28.4130625e-6}},
      {"pecks, Imp.", {Quantity::Volume, 9.09218e-3}},
      {"bushels (Imp)", {Quantity::Volume, 36.36872e-3}},
      {"board ft.", {Quantity::Volume, 2.359737216e-3}},
      {"cords", {Quantity::Volume, 3.624556363776}},
      {"cord ft.", {Quantity::Volume, 0.453069545472}},
      {"tonnes", {Quantity::Mass, 1000}},
      {"grains", {Quantity::Mass, 64.79891e-6}},
      {"drams", {Quantity::Mass, kLb / 256}},
      {"ounces", {Quantity::Mass, 28.349523125e-3}},
      {"pounds", {Quantity::Mass, kLb}},
      {"stones", {Quantity::Mass, 6.35029318}},
      {"tons (short)", {Quantity::Mass, 907.18474}},
      {"tons (long)", {Quantity::Mass, 1016.0469088}},
      {"ounces (troy)", {Quantity::Mass, 31.1034768e-3}},
      {"minutes", {Quantity::Time, 60}},
      {"hours", {Quantity::Time, 3600}},
      {"metres/sec", {Quantity::Speed, 1}},
      {"metres/min.", {Quantity::Speed, 1.0 / 60}},
      {"kilometres/hour", {Quantity::Speed, 1 / 3.6}},
      {"kilometres/sec.", {Quantity::Speed, 1000}},
      {"inches/sec", {Quantity::Speed, kIn}},
      {"feet/sec", {Quantity::Speed, 0.3048}},
      {"feet/min.", {Quantity::Speed, 0.00508}},
      {"miles/hour", {Quantity::Speed, 0.44704}},
      {"miles/sec.", {Quantity::Speed, 1609.344}},
      {"knots", {Quantity::Speed, 1852.0 / 3600}},
      {"metres/second^2", {Quantity::Acceleration, 1}},
      {"feet/second^2", {Quantity::Acceleration, 0.3048}},
      {"standard gravities", {Quantity::Acceleration, 9.80665}},
      // The size of a degree; the zero points are held by the conversion tests.
      {"kelvins", {Quantity::Temperature, 1}},
      {"Celsius", {Quantity::Temperature, 1}},
      {"Fahrenheit", {Quantity::Temperature, 1 / 1.8}},
      {"attoJoules", {Quantity::Energy, 1e-18}},
      {"calories", {Quantity::Energy, 4.1868}},
      {"kilocalories", {Quantity::Energy, 4186.8}},
      {"watt-hours", {Quantity::Energy, 3600}},
      {"kilowatt-hours", {Quantity::Energy, 3.6e6}},
      {"B.T.U.'s", {Quantity::Energy, 1055.05585262}},
      {"foot-pounds", {Quantity::Energy, 0.3048 * kLbf}},
      {"horsepower", {Quantity::Power, 550 * 0.3048 * kLbf}},
      {"B.T.U./sec.", {Quantity::Power, 1055.05585262}},
      {"bars", {Quantity::Pressure, 1e5}},
      {"millibars", {Quantity::Pressure, 100}},
      {"atmospheres", {Quantity::Pressure, 101325}},
      {"millimetres mercury", {Quantity::Pressure, 133.322387415}},
      // 25.4 mm of mercury at 13,595.1 kg/m^3 under standard gravity: 3,386.388640341 Pa.
      {"inches mercury", {Quantity::Pressure, 0.0254 * 13595.1 * 9.80665}},
      {"lbs./sq. inch", {Quantity::Pressure, kLbf / 6.4516e-4}},
      {"pounds force", {Quantity::Force, 4.4482216152605}},
      {"poundals", {Quantity::Force, 0.138254954376}},
      {"kilograms/m^3", {Quantity::Density, 1}},
      {"lbs./yard^3", {Quantity::Density, kLb / 0.764554857984}},
      // Volume per distance in m^3/m; the mpg and km/l in m/m^3.
      {"litres/100km", {Quantity::FuelConsumption, 1e-3 / 100e3}},
      {"mpg (US)", {Quantity::FuelConsumption, 1609.344 / 3.785411784e-3}},
      {"mpg (Imp.)", {Quantity::FuelConsumption, 1609.344 / 4.54609e-3}},
      {"kilometres/litre", {Quantity::FuelConsumption, 1e3 / 1e-3}},
  };
  // The SI prefixes nano to giga on the units the model gives them.
  const std::vector<std::pair<std::string, double>> prefixes = {
      {"", 1},         {"nano", 1e-9}, {"micro", 1e-6}, {"milli", 1e-3},
      {"centi", 1e-2}, {"deci", 1e-1}, {"deca", 1e1},   {"hecto", 1e2},
      {"kilo", 1e3},   {"mega", 1e6},  {"giga", 1e9},
  };
  // The size given here is that of the unprefixed unit. Grams start at 1e-3 because the SI unit of
  // mass is the kilogram, so "kilograms" comes out as 1e3 * 1e-3 = 1; litres start at 1e-3 cubic
  // metres, so "millilitres" become 1e-6.
  const std::vector<std::tuple<std::string, Quantity, double>> prefixed = {
      {"metres", Quantity::Length, 1},    {"grams", Quantity::Mass, 1e-3},
      {"litres", Quantity::Volume, 1e-3}, {"seconds", Quantity::Time, 1},
      {"Joules", Quantity::Energy, 1},    {"electron volts", Quantity::Energy, 1.602176634e-19},
      {"watts", Quantity::Power, 1},      {"Pascals", Quantity::Pressure, 1},
      {"Newtons", Quantity::Force, 1},
  };
  for (const auto& [base, quantity, si] : prefixed) {
    // The empty prefix with factor 1 yields the plain unit, which is why "metres" or "grams" need
    // no row of their own above.
    for (const auto& [prefix, times] : prefixes) {
      // The table calls the micrometre a micron.
      const std::string name = prefix == "micro" && base == "metres" ? "microns" : prefix + base;
      // Assignment replaces a row that already has this name, so a prefixed unit must not be
      // written out above with another size: the product would win silently.
      units[name] = {quantity, times * si};
    }
  }
  return units;
}

// Goes through the model once, ticking off names in `seen`, and then through the stated units to
// find those that were never ticked off. A unit added to the model therefore needs a row in
// stated_units(), and a unit removed from it must lose its row.
TEST(UnitDefinitions, EveryUnitHasItsDefinedSizeAndQuantity) {
  const std::map<std::string, Stated> stated = stated_units();
  std::set<std::string> seen;
  for (const core::UnitDefinition& unit : core::unit_definitions()) {
    const std::string name(unit.name);
    SCOPED_TRACE(name);
    // insert() reports false for a name that is already in the set, which exposes a duplicate that
    // the map lookup below would accept twice.
    EXPECT_TRUE(seen.insert(name).second) << "two units of one name";
    const auto it = stated.find(name);
    // This has to be an ASSERT, because the next checks dereference the iterator. It ends the test
    // at the first unit without a row, so units after it are not checked in that run.
    ASSERT_NE(it, stated.end()) << "a unit without a stated definition here";
    EXPECT_EQ(unit.quantity, it->second.quantity);
    // The model keeps a size as a factor and a divisor; only their quotient can be compared with
    // the stated size.
    const double size = unit.factor / unit.divisor;
    // EXPECT_NEAR takes an absolute tolerance, so it is scaled by the expected size to make it
    // relative. An attojoule (1e-18) is allowed an error of 1e-32, while a township (about 9.3e7)
    // is allowed about 9.3e-7. A fixed 1e-14 would accept any tiny size for the attojoule.
    EXPECT_NEAR(size, it->second.si, it->second.si * 1e-14);
  }
  for (const auto& [name, facts] : stated) {
    EXPECT_TRUE(seen.count(name)) << name << " is stated but not in the model";
  }
}

// Litres/100km and mpg are one quantity but run opposite ways: more litres mean a worse figure,
// more miles a better one. The flag marks the units that must be inverted on the way to the
// others, and the test compares it for each unit, so a flag set wrongly fails just as a missing
// one does.
TEST(UnitDefinitions, OnlyFuelUnitsOfDistancePerVolumeAreReciprocal) {
  for (const core::UnitDefinition& unit : core::unit_definitions()) {
    SCOPED_TRACE(std::string(unit.name));
    const bool distance_per_volume =
        unit.name == "mpg (US)" || unit.name == "mpg (Imp.)" || unit.name == "kilometres/litre";
    EXPECT_EQ(unit.reciprocal, distance_per_volume);
  }
}

TEST(UnitDefinitions, EverySideOfTheTableIsAUnitOfTheModel) {
  // Table entries are numbered from 1, so the last valid number is kUnitCount itself.
  for (int n = 1; n <= core::kUnitCount; ++n) {
    SCOPED_TRACE(core::unit_entry(n).text);
    const core::UnitDefinition& metric = core::metric_unit(n);
    const core::UnitDefinition& imperial = core::imperial_unit(n);
    EXPECT_EQ(metric.quantity, imperial.quantity);
    const std::vector<std::string_view> metric_names = core::names_of(metric);
    // The wording on the metric side of the entry must be among the names of its unit, compared
    // character for character. A reworded table side thus needs the same wording in the names the
    // model gives.
    EXPECT_NE(std::find(metric_names.begin(), metric_names.end(), core::metric_side(n)),
              metric_names.end());
  }
}

TEST(UnitDefinitions, NamesOfAUnitComeOnceEachNameFirst) {
  // The entry number is fixed here, so renumbering the table means changing it.
  const core::UnitDefinition& metres3 = core::metric_unit(19);  // metres^3 - yards^3
  const std::vector<std::string_view> names = core::names_of(metres3);
  // front() on an empty vector is undefined, so the test has to stop here if there are no names.
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "metres^3");
  // A count of exactly 1 rejects both a missing name and a repeated one. The list mixes symbols,
  // words and a wording that a table side uses, so names gathered from several places must be
  // merged without duplicates.
  for (const char* name : {"m^3", "m3", "cubic metres", "stere", "metres^3 (steres)"}) {
    EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
  }
  const core::UnitDefinition* us_gallon = nullptr;
  for (const core::UnitDefinition& unit : core::unit_definitions()) {
    // The loop variable is a reference, so this is the address of the model's own element. With a
    // copy in the loop the pointer would dangle when names_of() uses it below.
    if (unit.name == "gallons (US)") us_gallon = &unit;
  }
  ASSERT_NE(us_gallon, nullptr);
  const std::vector<std::string_view> gallon_names = core::names_of(*us_gallon);
  EXPECT_EQ(std::count(gallon_names.begin(), gallon_names.end(), "gal"), 1);
}

}  // namespace
