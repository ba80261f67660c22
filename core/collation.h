#pragma once
// The order of sorted lists: character codes of the upper-cased texts, a prefix sorting first.

#include <string_view>

namespace core {

// Negative, zero or positive as a sorts before, with or after b.
int collate(std::string_view a, std::string_view b);

// The position at which a sorted list inserts item: before the first line not smaller than it.
template <class Lines>
std::size_t sorted_insert_position(const Lines& lines, std::string_view item) {
  std::size_t i = 0;
  for (const auto& line : lines) {
    if (collate(line, item) >= 0) break;
    ++i;
  }
  return i;
}

}  // namespace core
