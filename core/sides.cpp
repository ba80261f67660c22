/*
 * Cuts a list line at its separator and rebuilds it with the two sides exchanged; a line without
 * the separator swaps to the separator followed by the whole line.
 */
#include "core/unit_table.h"

#include <utility>

namespace core {

Sides split_sides(std::string_view line) {
  const std::size_t at = line.find(kSideSeparator);
  if (at == std::string_view::npos) return {std::string(line), std::string()};
  return {std::string(line.substr(0, at)), std::string(line.substr(at + kSideSeparator.size()))};
}

std::string swap_sides(std::string_view line) {
  Sides sides = split_sides(line);
  std::string swapped = std::move(sides.right);
  swapped += kSideSeparator;
  swapped += sides.left;
  return swapped;
}

}  // namespace core
