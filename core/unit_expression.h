#pragma once
// A unit written as an expression of the model's units (internal to the core): products with
// "*" or "-" ("N*m", "kW-h"), powers with "^" or a final digit ("s^2", "dm3"), and one "/"
// ("g/cm^3", "ft/s^2").

#include <optional>
#include <string_view>

#include "core/units.h"

namespace core {

// Each part must name one unit of the model as written or without regard to case (no prefixes);
// temperatures and fuel units take no part, since they do not multiply. A name without an
// operator or a power is no expression.
std::optional<Unit> unit_expression(std::string_view name);

}  // namespace core
