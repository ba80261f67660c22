#pragma once
// The names by which the command line finds a side of the unit table: besides a side's own text,
// a table of symbols, abbreviations and singulars, and two spelling rules. Every name is
// compared without regard to the case of the letters a to z.

#include <bitset>
#include <span>
#include <string>
#include <string_view>

#include "core/unit_table.h"

namespace core {

struct UnitName {
  std::string_view name;  // "km"
  std::string_view side;  // "kilometres": the text of a side as the unit table has it
};

// The table. A name given twice stands for two sides that are one unit ("psi" for
// "lbs./sq. inch" and "lbs./inches^2"). Names that stand for two different units (gallons,
// quarts, pints, fluid ounces, cups, tons, barrels, bushels, miles per gallon) have no entry, so
// that only the other name of a conversion can settle them.
std::span<const UnitName> unit_names();

// The sides of the 85 entries: bit 2 (n - 1) is the metric side of entry n, the bit after it
// the imperial side. A side text that several entries share is one bit in each.
using SideSet = std::bitset<2 * kUnitCount>;
inline constexpr std::size_t metric_bit(int entry) {
  return 2 * static_cast<std::size_t>(entry - 1);
}
inline constexpr std::size_t imperial_bit(int entry) {
  return metric_bit(entry) + 1;
}

// The name as it is compared: the letters a to z in lower case, and the US spellings "meter" and
// "liter" written "metre" and "litre" (so "kilometers" is "kilometres" and "liter" a prefix of
// "litres").
std::string comparable_name(std::string_view name);

// The sides a comparable name names exactly: a side's own text, that text without its final "s"
// (a singular such as "mile" or "kilogram"), or an entry of the table. The empty name names
// nothing.
SideSet sides_named(std::string_view comparable);

// The sides whose text the comparable name begins (the empty name begins none).
SideSet sides_begun(std::string_view comparable);

}  // namespace core
