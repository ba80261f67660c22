#pragma once
// The order in which the sorted units list shows the entries.

#include <vector>

#include "core/unit_table.h"

namespace core {

// The entries (1..85) as the sorted list shows the lines of the orientation, first line first.
std::vector<int> list_order(Orientation orientation);

}  // namespace core
