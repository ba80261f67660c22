// The renderer finds runs and stretches of text from bits worked out sixteen cells at a time:
// every bit must be what the cell and its neighbour say taken alone, at the edges of the blocks,
// in the last column (which has no neighbour) and for any range of columns asked for.

#include "toolkit/terminal/row_masks.h"

#include <gtest/gtest.h>

#include <bitset>
#include <random>

namespace tk {
namespace {

std::bitset<kScreenCols> bits(const ColumnBits& c) {
  std::bitset<kScreenCols> b;
  for (int col = 0; col < kScreenCols; ++col) b[static_cast<std::size_t>(col)] = c.contains(col);
  return b;
}

TEST(ColumnBits, AnswersAreThoseOfTheColumnsTakenOneByOne) {
  std::mt19937_64 rng(7);
  for (int round = 0; round < 200; ++round) {
    // Sparse and dense sets, with the columns on both sides of the word boundary among them.
    const std::uint64_t low = round % 3 == 0 ? rng() & rng() & rng() : rng();
    const std::uint64_t high = round % 5 == 0 ? 0 : rng();
    const ColumnBits set = ColumnBits{low, high} & ColumnBits::every();
    const std::bitset<kScreenCols> b = bits(set);
    for (int col = 0; col <= kScreenCols; ++col) {
      int next = col, absent = col;
      while (next < kScreenCols && !b[static_cast<std::size_t>(next)]) ++next;
      while (absent < kScreenCols && b[static_cast<std::size_t>(absent)]) ++absent;
      ASSERT_EQ(set.next(col), next) << col;
      ASSERT_EQ(set.next_absent(col), absent) << col;
      ASSERT_EQ(bits(ColumnBits::below(col)).count(), static_cast<std::size_t>(col));
      if (col == kScreenCols) continue;
      const auto at = static_cast<std::size_t>(col);
      ASSERT_EQ(set.of_next().contains(col), col + 1 < kScreenCols && b[at + 1]) << col;
      ASSERT_EQ(set.of_previous().contains(col), col > 0 && b[at - 1]) << col;
      ASSERT_EQ((~set).contains(col), !b[at]) << col;
    }
    if (b.any()) {
      std::size_t first = 0, last = kScreenCols - 1;
      while (!b[first]) ++first;
      while (!b[last]) --last;
      ASSERT_EQ(set.first(), static_cast<int>(first));
      ASSERT_EQ(set.last(), static_cast<int>(last));
    }
  }
}

TEST(RowMasks, EveryBitOfTheBlocksAskedForIsWhatItsCellSays) {
  // Few characters and colours, so that equal neighbours and changes of colour are common; the
  // characters at the edges of printable ASCII and the upper half of the code page among them,
  // and the null cell that stands in after the last column.
  static constexpr std::uint8_t kChars[] = {' ', 'a', 0x1F, 0x7E, 0x7F, 0x80, 0xB0, 0};
  static constexpr std::uint8_t kAttrs[] = {0x07, 0x70, 0x00};
  std::mt19937 rng(11);
  for (int round = 0; round < 400; ++round) {
    CellGrid grid;
    // The last row, so that a read past its end would leave the grid.
    Cell* row = grid.row_cells(kScreenRows - 1);
    for (int col = 0; col < kScreenCols; ++col) {
      if (col > 0 && rng() % 3 == 0) {
        row[col] = row[col - 1];
      } else {
        row[col] = Cell{kChars[rng() % 8], kAttrs[rng() % 3]};
      }
    }
    const int first = static_cast<int>(rng() % kScreenCols);
    const int end =
        first + 1 + static_cast<int>(rng() % static_cast<unsigned>(kScreenCols - first));
    const RowMasks m = RowMasks::of(row, first, end);
    for (int col = first / 16 * 16; col < (end + 15) / 16 * 16; ++col) {
      const Cell cell = row[col];
      SCOPED_TRACE(testing::Message() << "columns " << first << " to " << end << ", at " << col);
      ASSERT_EQ(m.equal_next.contains(col), col + 1 < kScreenCols && row[col + 1] == cell);
      ASSERT_EQ(m.plain.contains(col), cell.ch >= ' ' && cell.ch < 0x7F);
      if (col > first) {
        ASSERT_EQ(m.new_colours.contains(col), row[col - 1].attr != cell.attr);
      }
      ASSERT_EQ(static_cast<std::uint8_t>(m.characters[col]), cell.ch);
    }
  }
}

}  // namespace
}  // namespace tk
