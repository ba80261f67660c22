/*
 * Widens the byte-sized entry numbers of sorted_entries into an int vector the caller owns.
 */
#include "core/list_order.h"

namespace core {

std::vector<int> list_order(Orientation orientation) {
  const std::array<std::uint8_t, kUnitCount>& entries = sorted_entries(orientation);
  return std::vector<int>(entries.begin(), entries.end());
}

}  // namespace core
