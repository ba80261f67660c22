// Spans of one cell are filled several cells a store, the last store overlapping the one before:
// every length and start must write exactly its cells and leave their neighbours alone.

#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "toolkit/terminal/cell_grid.h"

namespace tk {
namespace {

TEST(CellGridFill, EverySpanWritesExactlyItsCells) {
  const Cell fill{0xB0, 0x1E};
  const Cell around{'x', 0x70};
  for (int first = 0; first < 9; ++first) {
    for (int count = 0; count + first <= kScreenCols; ++count) {
      CellGrid grid;
      grid.fill(around);
      grid.fill_span(3, first, count, fill);
      for (int col = 0; col < kScreenCols; ++col) {
        const bool inside = col >= first && col < first + count;
        ASSERT_EQ(grid.at(3, col), inside ? fill : around)
            << "first " << first << ", count " << count << ", column " << col;
      }
      ASSERT_EQ(grid.at(2, kScreenCols - 1), around);
      ASSERT_EQ(grid.at(4, 0), around);
    }
  }
}

// A new grid is blank in every cell, whatever its memory held before.
TEST(CellGridFill, ANewGridIsBlankOverUsedMemory) {
  alignas(CellGrid) unsigned char storage[sizeof(CellGrid)];
  std::memset(storage, 0xAB, sizeof storage);
  const CellGrid* grid = new (storage) CellGrid;
  for (int row = 0; row < kScreenRows; ++row) {
    for (int col = 0; col < kScreenCols; ++col) {
      ASSERT_EQ(grid->at(row, col), Cell{}) << "row " << row << ", column " << col;
    }
  }
  grid->~CellGrid();
}

}  // namespace
}  // namespace tk
