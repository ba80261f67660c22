#include "packaging/completion/completion_units.h"

#include <string_view>

#include "core/quantity.h"
#include "core/unit_definitions.h"

namespace completion {

// Every unit of the model with every name the command line takes for it; a unit converts with
// the units of its quantity, so each quantity is a group.
std::vector<CompletionUnit> completion_units() {
  std::vector<CompletionUnit> units;
  for (const core::UnitDefinition& definition : core::unit_definitions()) {
    CompletionUnit& unit = units.emplace_back();
    // The caption first: the table's text where the unit has one.
    const std::string_view caption = definition.sides.substr(0, definition.sides.find('|'));
    if (!caption.empty()) unit.names.emplace_back(caption);
    for (const std::string_view name : core::names_of(definition)) {
      if (name != caption) unit.names.emplace_back(name);
    }
    unit.groups.emplace_back(core::quantity_word(definition.quantity));
  }
  return units;
}

}  // namespace completion
