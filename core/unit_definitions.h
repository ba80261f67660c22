#pragma once
// The units the command line knows, each defined from SI units: constant data, made when the
// program is built.

#include <span>
#include <string_view>
#include <vector>

#include "core/quantity.h"

namespace core {

// A list of names in one text, separated by "|": "km|Km".
using NameList = std::string_view;

inline constexpr std::size_t kMostSides = 2;

struct UnitDefinition {
  std::string_view name;      // the full plural name in the table's spelling: "kilometres"
  std::string_view singular;  // "kilometre"
  Quantity quantity = Quantity::None;
  // One unit is factor / divisor of the coherent SI unit of its quantity (m, m^2, m^3, kg, s,
  // m/s, m/s^2, K, J, W, Pa, N, kg/m^3); a fuel unit's of m^3 per m, or where reciprocal of m per
  // m^3. The divisor keeps ratios such as 5/9 and 1/3600 exact until the last step.
  double factor = 1.0;
  NameList symbols;  // matched without regard to case
  NameList words;    // other names and spellings, matched without regard to case
  NameList sides;    // the window's table's texts for it, in table order, at most kMostSides
  NameList cased;    // symbols matched only as written, where case tells two units apart ("Mm")
  // A temperature scale's reading at 0 degrees Celsius; its degree is factor / divisor kelvins.
  double offset = 0.0;
  bool reciprocal = false;  // a fuel unit of distance per volume
  double divisor = 1.0;
};

std::span<const UnitDefinition> unit_definitions();

// The units of the two sides of entry n (1..85) of the window's table.
const UnitDefinition& metric_unit(int entry);
const UnitDefinition& imperial_unit(int entry);

// Every name the command line takes for the unit, without a spelling rule applied to it: its
// name, singular, symbols (both kinds), words and table texts, each once.
std::vector<std::string_view> names_of(const UnitDefinition& unit);

// Calls fn(name) for each name of a "|"-separated list.
template <class Fn>
constexpr void for_each_name(NameList list, Fn fn) {
  while (!list.empty()) {
    const std::size_t bar = list.find('|');
    fn(list.substr(0, bar));
    if (bar == std::string_view::npos) break;
    list.remove_prefix(bar + 1);
  }
}

}  // namespace core
