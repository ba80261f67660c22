#pragma once
// The order of sorted lists: character codes of the upper-cased texts, a prefix sorting first.
// Usable when the program is built, so that fixed lists come sorted.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace core {

namespace collation_detail {
// Only the letters a to z have upper-case forms; every other code stands for itself.
constexpr unsigned upper_code(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code >= 'a' && code <= 'z' ? code - ('a' - 'A') : code;
}
}  // namespace collation_detail

// Negative, zero or positive as a sorts before, with or after b.
constexpr int collate(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    // Equal codes have equal upper-case forms, and most of a comparison is the common prefix
    // (the list's lines share their metric unit): only where the codes differ are they cased.
    if (a[i] == b[i]) continue;
    const unsigned ca = collation_detail::upper_code(a[i]);
    const unsigned cb = collation_detail::upper_code(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// The position at which a sorted list inserts item: before the first line not smaller than it.
// Pre: lines are in order.
template <class Lines>
constexpr std::size_t sorted_insert_position(const Lines& lines, std::string_view item) {
  // A list filled in its own order takes each line at its end, with one comparison.
  if (lines.empty() || collate(*(lines.end() - 1), item) < 0) return lines.size();
  std::size_t i = 0;
  for (const auto& line : lines) {
    if (collate(line, item) >= 0) break;
    ++i;
  }
  return i;
}

}  // namespace core
