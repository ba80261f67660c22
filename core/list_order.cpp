#include "core/list_order.h"

#include <string>

#include "core/collation.h"

namespace core {

std::vector<int> list_order(Orientation orientation) {
  // Inserted one by one as the sorted list inserts them, so that lines that collate equal
  // would come out as the list shows them too.
  const std::vector<std::string> lines = list_lines(orientation);
  std::vector<std::string> sorted;
  std::vector<int> entries;
  sorted.reserve(lines.size());
  entries.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t at = sorted_insert_position(sorted, lines[i]);
    sorted.insert(sorted.begin() + static_cast<std::ptrdiff_t>(at), lines[i]);
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), static_cast<int>(i) + 1);
  }
  return entries;
}

}  // namespace core
