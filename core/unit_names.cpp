/*
 * Turns a unit's name into the set of table sides it may mean. A name first goes through
 * comparable_name, and the result goes to sides_named for exact names or to sides_begun for
 * prefixes. Both run a test over the 170 side texts by way of sides_where and differ only in that
 * test. Nothing is kept between calls. The side given in a kUnitNames entry has to equal the unit
 * table's text byte for byte, or the entry finds nothing.
 */
#include "core/unit_names.h"

#include <array>

namespace core {
namespace {

// Symbols as they are usually written, then abbreviations, then the singulars and other words
// that the side texts do not begin with. Singulars that are a side's text less its "s" need no
// entry, nor do US spellings of metre and litre.
constexpr UnitName kUnitNames[] = {
    // length
    {"km", "kilometres"},
    {"m", "metres"},
    {"cm", "centimetres"},
    {"mm", "millimetres"},
    {"µm", "microns"},
    {"um", "microns"},
    {"mi", "miles"},
    {"yd", "yards"},
    {"ft", "feet"},
    {"foot", "feet"},
    {"in", "inches"},
    {"inch", "inches"},
    {"rd", "rods"},
    {"nmi", "miles, nautical"},
    {"nautical mile", "miles, nautical"},
    {"ftm", "fathoms (naut.)"},
    {"fathom", "fathoms (naut.)"},
    {"league", "leagues (naut.)"},
    // area
    {"cm^2", "centimetres^2"},
    {"cm2", "centimetres^2"},
    {"m^2", "metres^2"},
    {"m2", "metres^2"},
    {"km^2", "kilometres^2"},
    {"km2", "kilometres^2"},
    {"mm^2", "millimetres^2"},
    {"mm2", "millimetres^2"},
    {"ha", "hectares"},
    {"in^2", "inches^2"},
    {"in2", "inches^2"},
    {"ft^2", "feet^2"},
    {"ft2", "feet^2"},
    {"yd^2", "yards^2"},
    {"yd2", "yards^2"},
    {"mi^2", "miles^2"},
    {"mi2", "miles^2"},
    {"rd^2", "rods^2"},
    {"ac", "acres"},
    // volume
    {"l", "litres"},
    {"ml", "millilitres"},
    {"hl", "hectolitres"},
    {"kl", "kilolitres"},
    {"cm^3", "centimetres^3"},
    {"cm3", "centimetres^3"},
    {"cc", "centimetres^3"},
    {"dm^3", "decimetres^3"},
    {"dm3", "decimetres^3"},
    {"m^3", "metres^3"},
    {"m^3", "metres^3 (steres)"},
    {"m3", "metres^3"},
    {"m3", "metres^3 (steres)"},
    {"stere", "metres^3 (steres)"},
    {"in^3", "inches^3"},
    {"in3", "inches^3"},
    {"ft^3", "feet^3"},
    {"ft3", "feet^3"},
    {"yd^3", "yards^3"},
    {"yd3", "yards^3"},
    {"tsp", "teaspoons"},
    {"tsp", "tsps."},
    {"teaspoon", "tsps."},
    {"tbsp", "tablespoons"},
    {"tbsp", "tbsps."},
    {"tablespoon", "tbsps."},
    {"fbm", "board ft."},
    {"board foot", "board ft."},
    {"cord foot", "cord ft."},
    // mass
    {"kg", "kilograms"},
    {"g", "grams"},
    {"t", "tonnes"},
    {"lb", "pounds"},
    {"lbs", "pounds"},
    {"oz", "ounces"},
    {"ozt", "ounces (troy)"},
    {"st", "stones"},
    {"gr", "grains"},
    {"dr", "drams"},
    // temperature
    {"°C", "Celsius"},
    {"C", "Celsius"},
    {"degC", "Celsius"},
    {"centigrade", "Celsius"},
    {"°F", "Fahrenheit"},
    {"F", "Fahrenheit"},
    {"degF", "Fahrenheit"},
    // pressure
    {"kPa", "kiloPascals"},
    {"mbar", "millibars"},
    {"psi", "lbs./sq. inch"},
    {"psi", "lbs./inches^2"},
    {"inHg", "inches mercury"},
    {"inHg", "in. mercury"},
    {"atm", "atmospheres"},
    // energy, power, force
    {"J", "Joules"},
    {"kJ", "kiloJoules"},
    {"aJ", "attoJoules"},
    {"eV", "electron volts"},
    {"cal", "calories"},
    {"BTU", "B.T.U.'s"},
    {"ft-lb", "foot-pounds"},
    {"ft-lbf", "foot-pounds"},
    {"kW", "kilowatts"},
    {"hp", "horsepower"},
    {"BTU/s", "B.T.U./sec."},
    {"N", "Newton"},
    {"newtons", "Newton"},
    {"pdl", "poundal"},
    {"poundals", "poundal"},
    {"lbf", "pound force"},
    // speed, density
    {"m/s", "metres/sec"},
    {"ft/s", "feet/sec"},
    {"in/s", "inches/sec"},
    {"km/s", "kilometres/sec."},
    {"mi/s", "miles/sec."},
    {"m/min", "metres/min."},
    {"ft/min", "feet/min."},
    {"kg/m^3", "kilograms/m^3"},
    {"kg/m3", "kilograms/m^3"},
    {"lb/yd^3", "lbs./yard^3"},
    {"lb/yd3", "lbs./yard^3"},
    // fuel consumption
    {"l/100km", "litres/100km"},
    {"l/100 km", "litres/100km"},
};

// Changes ASCII letters only, whatever the locale, so the bytes of "µ" and "°" stay as they are
// and equal only themselves.
char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Pre: comparable is already in lower case.
bool equal_folded(std::string_view text, std::string_view comparable) {
  if (text.size() != comparable.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (lower(text[i]) != comparable[i]) return false;
  }
  return true;
}

bool begins_folded(std::string_view text, std::string_view comparable) {
  return text.size() >= comparable.size() &&
         equal_folded(text.substr(0, comparable.size()), comparable);
}

// A side's text, or that text less its final "s".
bool singular_or_plural(std::string_view side, std::string_view comparable) {
  if (equal_folded(side, comparable)) return true;
  // The length test also proves that side is not empty before back() reads it. "mile" finds
  // "miles" (5 = 4 + 1), but "mile^2" does not find "miles^2", whose last character is "2".
  return side.size() == comparable.size() + 1 && lower(side.back()) == 's' &&
         begins_folded(side, comparable);
}

void replace_all(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement is not scanned again. from must
  // not be empty: it would match at every position and the loop would not end.
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

template <class Predicate>
SideSet sides_where(Predicate fits) {
  SideSet sides;
  // Entries count from 1 and bits from 0: entry 7, Celsius and Fahrenheit, has bits 12 and 13.
  for (int n = 1; n <= kUnitCount; ++n) {
    if (fits(metric_side(n))) sides.set(metric_bit(n));
    if (fits(imperial_side(n))) sides.set(imperial_bit(n));
  }
  return sides;
}

}  // namespace

std::span<const UnitName> unit_names() {
  return kUnitNames;
}

std::string comparable_name(std::string_view name) {
  std::string comparable(name);
  // Lower case comes first because the replacements look for lower-case text: "Kilometers" becomes
  // "kilometers" and then "kilometres".
  for (char& c : comparable) c = lower(c);
  replace_all(comparable, "meter", "metre");
  replace_all(comparable, "liter", "litre");
  return comparable;
}

SideSet sides_named(std::string_view comparable) {
  if (comparable.empty()) return {};
  // At most a few table entries share a name; their sides are compared below.
  std::array<std::string_view, 4> table_sides{};
  std::size_t found = 0;
  for (const UnitName& entry : kUnitNames) {
    // The bound keeps found inside the array. A fifth entry of the same name would be passed over,
    // so enlarge the array before giving one name more than four sides.
    if (found < table_sides.size() && equal_folded(entry.name, comparable)) {
      table_sides[found++] = entry.side;
    }
  }
  return sides_where([&](std::string_view side) {
    if (singular_or_plural(side, comparable)) return true;
    for (std::size_t i = 0; i < found; ++i) {
      // An exact comparison, case included, since both texts come from constant tables. "tsp"
      // collects "teaspoons" and "tsps.", which sets bit 11 (entry 6) and bit 137 (entry 69).
      if (side == table_sides[i]) return true;
    }
    return false;
  });
}

SideSet sides_begun(std::string_view comparable) {
  // Without this test the empty name would begin every side. A complete side text counts as begun
  // too, so "miles" gives "miles" as well as "miles^2" and "miles, nautical".
  if (comparable.empty()) return {};
  return sides_where([&](std::string_view side) { return begins_folded(side, comparable); });
}

}  // namespace core
