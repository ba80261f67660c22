// The renderer sorts cells four at a time with carries that must stay inside their 16-bit lane:
// every lane answer is checked against the lane taken alone, with the lane values next to each
// boundary (zero, the top bit, printable ASCII's ends, attribute bits set) in every position.

#include "toolkit/terminal/cell_words.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tk::cell_words {
namespace {

std::uint64_t lane_top(int lane, bool set) {
  return set ? std::uint64_t{0x8000} << (16 * lane) : 0;
}

TEST(CellWords, LaneAnswersAreThoseOfEachLaneAlone) {
  const std::uint16_t values[] = {0x0000, 0x0001, 0x001F, 0x0020, 0x007E, 0x007F,
                                  0x00FF, 0x0100, 0x1F20, 0x7FFF, 0x8000, 0xFFFF};
  for (const std::uint16_t a : values) {
    for (const std::uint16_t b : values) {
      for (const std::uint16_t c : values) {
        for (const std::uint16_t d : values) {
          const std::uint16_t lanes[4] = {a, b, c, d};
          std::uint64_t word = 0;
          std::uint64_t nonzero = 0, zero = 0, printable = 0;
          std::uint32_t text = 0;
          for (int i = 0; i < 4; ++i) {
            const std::uint64_t v = lanes[i];
            const unsigned ch = v & 0xFF;
            word |= v << (16 * i);
            nonzero |= lane_top(i, v != 0);
            zero |= lane_top(i, v == 0);
            printable |= lane_top(i, ch >= 0x20 && ch < 0x7F);
            text |= static_cast<std::uint32_t>(ch) << (8 * i);
          }
          ASSERT_EQ(nonzero_lanes(word), nonzero) << std::hex << word;
          ASSERT_EQ(zero_lanes(word), zero) << std::hex << word;
          ASSERT_EQ(characters_within(word, ' ', 0x7F), printable) << std::hex << word;
          ASSERT_EQ(characters(word), text) << std::hex << word;
        }
      }
    }
  }
}

TEST(CellWords, LoadTakesTheFirstCellAsTheLowLane) {
  const Cell cells[5] = {{'a', 0x17}, {'b', 0x70}, {'c', 0x1F}, {'d', 0x07}, {'e', 0x00}};
  EXPECT_EQ(load(cells + 1), 0x0065'0764'1F63'7062ull);
  EXPECT_EQ(characters(load(cells)), std::uint32_t{'a' | 'b' << 8 | 'c' << 16 | 'd' << 24});
}

}  // namespace
}  // namespace tk::cell_words
