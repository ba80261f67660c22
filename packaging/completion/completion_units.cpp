#include "packaging/completion/completion_units.h"

#include <algorithm>
#include <string_view>

#include "core/unit_names.h"
#include "core/unit_table.h"

namespace completion {
namespace {

CompletionUnit& unit_of_side(std::vector<CompletionUnit>& units, std::string_view side) {
  const auto found = std::find_if(units.begin(), units.end(), [&](const CompletionUnit& unit) {
    return unit.names.front() == side;
  });
  if (found != units.end()) return *found;
  return units.emplace_back(CompletionUnit{{std::string(side)}, {}});
}

}  // namespace

// A unit is a side of the pairs; it converts with the other sides of the pairs it is in, so each
// pair is a group.
std::vector<CompletionUnit> completion_units() {
  std::vector<CompletionUnit> units;
  for (int n = 1; n <= core::kUnitCount; ++n) {
    const std::string group = "pair " + std::to_string(n);
    unit_of_side(units, core::metric_side(n)).groups.push_back(group);
    unit_of_side(units, core::imperial_side(n)).groups.push_back(group);
  }
  for (const core::UnitName& name : core::unit_names()) {
    unit_of_side(units, name.side).names.emplace_back(name.name);
  }
  return units;
}

}  // namespace completion
