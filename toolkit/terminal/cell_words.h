#pragma once
// Four cells as one 8-byte word, a cell to each 16-bit lane (character in the low byte,
// attribute in the high byte), for the row code that compares or sorts cells four at a time.

#include <bit>
#include <cstdint>
#include <cstring>

#include "toolkit/terminal/cell_grid.h"

namespace tk::cell_words {

static_assert(sizeof(Cell) == 2, "a cell is one 16-bit lane of a word");
static_assert(std::endian::native == std::endian::little,
              "the first cell is the low lane, its character the low byte");

inline constexpr int kCells = 4;
inline constexpr std::uint64_t kLaneOnes = 0x0001'0001'0001'0001;    // 1 in every lane
inline constexpr std::uint64_t kLaneTops = 0x8000'8000'8000'8000;    // each lane's top bit
inline constexpr std::uint64_t kCharacters = 0x00FF'00FF'00FF'00FF;  // each cell's character

// Cells first to first + 3, unaligned.
inline std::uint64_t load(const Cell* first) {
  std::uint64_t word;
  std::memcpy(&word, first, sizeof word);
  return word;
}

// The top bit of each lane of x that is not zero: the sum carries into it from the low fifteen
// bits, or it was set already; no carry crosses into the next lane.
inline std::uint64_t nonzero_lanes(std::uint64_t x) {
  return (((x & ~kLaneTops) + ~kLaneTops) | x) & kLaneTops;
}

// The top bit of each lane of x that is zero.
inline std::uint64_t zero_lanes(std::uint64_t x) {
  return ~nonzero_lanes(x) & kLaneTops;
}

// The top bit of each lane of word whose character lies in low to high - 1 (bounds up to 0x100):
// adding 0x8000 - bound to a character sets its lane's top bit exactly when it is at least bound.
inline std::uint64_t characters_within(std::uint64_t word, unsigned low, unsigned high) {
  const std::uint64_t characters = word & kCharacters;
  const std::uint64_t at_least_low = characters + (0x8000 - low) * kLaneOnes;
  const std::uint64_t at_least_high = characters + (0x8000 - high) * kLaneOnes;
  return at_least_low & ~at_least_high & kLaneTops;
}

// The four characters of word, first to last, as four bytes for writing out.
inline std::uint32_t characters(std::uint64_t word) {
  const std::uint64_t c = word & kCharacters;  // bytes c0 0 c1 0 c2 0 c3 0
  const std::uint64_t pairs = c | (c >> 8);    // bytes c0 c1 c1 c2 c2 c3 c3 0
  return static_cast<std::uint32_t>((pairs & 0xFFFF) | ((pairs >> 16) & 0xFFFF'0000));
}

}  // namespace tk::cell_words
