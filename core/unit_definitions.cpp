/*
 * Looks up entries of the constant unit table: all of them, the one that carries a given side text
 * of the window's table, or the names one unit goes by. The side lookups scan from the front and
 * return a reference to the table's own entry, so nothing is copied.
 */
#include "core/unit_definitions.h"

#include <algorithm>
#include <stdexcept>

#include "core/unit_data.h"
#include "core/unit_table.h"

namespace core {
namespace {

bool lists(NameList list, std::string_view name) {
  bool found = false;
  for_each_name(list, [&](std::string_view n) { found = found || n == name; });
  return found;
}

const UnitDefinition& unit_with_side(std::string_view side) {
  for (const UnitDefinition& unit : unit_data::kUnits) {
    if (lists(unit.sides, side)) return unit;
  }
  // The model's tests hold every side to a unit.
  throw std::logic_error("a side of the unit table has no unit");
}

}  // namespace

std::span<const UnitDefinition> unit_definitions() {
  return unit_data::kUnits;
}

const UnitDefinition& metric_unit(int entry) {
  return unit_with_side(metric_side(entry));
}

const UnitDefinition& imperial_unit(int entry) {
  return unit_with_side(imperial_side(entry));
}

std::vector<std::string_view> names_of(const UnitDefinition& unit) {
  std::vector<std::string_view> names;
  // Repeats are dropped by a linear search and the first place is kept, so the plural name leads
  // and a side text equal to it adds nothing.
  const auto add = [&](std::string_view name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  };
  add(unit.name);
  add(unit.singular);
  for_each_name(unit.symbols, add);
  for_each_name(unit.cased, add);
  for (const auto& shared : unit_data::kSharedNames) {
    if (lists(shared.units, unit.name)) add(shared.name);
  }
  for_each_name(unit.words, add);
  for_each_name(unit.sides, add);
  return names;
}

}  // namespace core
