#pragma once
// The lookups of a name among the names of the units model (internal to the core). The names
// are sorted when the program is built, so a lookup is a few binary searches.

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <string_view>

namespace core {

// Bit i stands for unit_definitions()[i].
inline constexpr std::size_t kUnitCapacity = 256;
using UnitSet = std::bitset<kUnitCapacity>;

// A name as it is compared: the letters a to z in lower case, and "meter" and "liter" written
// "metre" and "litre". Longer than any name of a unit is nullopt.
struct FoldedName {
  std::array<char, 64> chars{};
  std::size_t size = 0;
  std::string_view view() const { return {chars.data(), size}; }
};
std::optional<FoldedName> fold_name(std::string_view name);

// The units with a name exactly as written: a symbol with its case, or any other name.
UnitSet units_named_as_written(std::string_view name, std::string_view folded);

// The units with the name without regard to case, less the symbols that keep their case; a word
// also as the singular of a name with a final "s", and a name of several words in any order,
// with "Imp" for "Imperial", singular words, and its stops, commas and brackets left out.
UnitSet units_named(std::string_view folded);

// The units with a name (not a symbol) that the folded name begins; the empty name begins none.
UnitSet units_begun(std::string_view folded);

}  // namespace core
