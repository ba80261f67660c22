#pragma once
// Readable checks on regions of the cell grid for the chrome tests.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "toolkit/draw/painter.h"
#include "toolkit/terminal/cell_grid.h"

namespace tk::chrome_test {

// The characters of one row from col, width cells, as bytes.
inline std::string row_text(const CellGrid& grid, int row, int col, int width) {
  std::string text;
  for (int c = col; c < col + width; ++c) text += static_cast<char>(grid.at(row, c).ch);
  return text;
}

// Every cell of the region has attribute attr; names the first cell that has not.
inline ::testing::AssertionResult all_attr(const CellGrid& grid, const Rect& region,
                                           std::uint8_t attr) {
  for (int row = region.top; row < region.bottom(); ++row)
    for (int col = region.left; col < region.right(); ++col)
      if (grid.at(row, col).attr != attr) {
        char message[96];
        std::snprintf(message, sizeof message, "cell (%d,%d) has attr 0x%02X, want 0x%02X", row,
                      col, grid.at(row, col).attr, attr);
        return ::testing::AssertionFailure() << message;
      }
  return ::testing::AssertionSuccess();
}

// Every cell of the region holds cell.
inline ::testing::AssertionResult all_cells(const CellGrid& grid, const Rect& region,
                                            const Cell& cell) {
  for (int row = region.top; row < region.bottom(); ++row)
    for (int col = region.left; col < region.right(); ++col)
      if (grid.at(row, col) != cell) {
        char message[112];
        std::snprintf(message, sizeof message, "cell (%d,%d) is {%d, 0x%02X}, want {%d, 0x%02X}",
                      row, col, grid.at(row, col).ch, grid.at(row, col).attr, cell.ch, cell.attr);
        return ::testing::AssertionFailure() << message;
      }
  return ::testing::AssertionSuccess();
}

}  // namespace tk::chrome_test
