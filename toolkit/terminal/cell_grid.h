#pragma once
// The text screen as the toolkit draws it: cells of a code-page-437 character and an attribute
// byte (back colour x 16 + fore colour).

#include <array>
#include <cstdint>
#include <cstring>

#include "toolkit/terminal/row_set.h"

namespace tk {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCols = 80;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

inline constexpr std::uint8_t make_attr(int fore, int back) {
  return static_cast<std::uint8_t>(((back & 15) << 4) | (fore & 15));
}

class CellGrid {
 public:
  // Blank cells (Cell{}), eight a store: set one by one, the grids the application holds
  // cost more at start than some whole frames.
  // fill_cells stores with memcpy, which begins the cells' lifetime.
  CellGrid() { fill_cells(reinterpret_cast<Cell*>(&cells_), kCells, Cell{}); }

  Cell& at(int row, int col) { return cells_[row * kScreenCols + col]; }
  const Cell& at(int row, int col) const { return cells_[row * kScreenCols + col]; }
  static bool inside(int row, int col) {
    return row >= 0 && row < kScreenRows && col >= 0 && col < kScreenCols;
  }
  // Writes clipped to the screen, so drawing code never checks bounds itself.
  void put(int row, int col, std::uint8_t ch, std::uint8_t attr) {
    if (inside(row, col)) at(row, col) = Cell{ch, attr};
  }
  void fill(const Cell& cell) { cells_.fill(cell); }
  // count copies of cell from (row, col) rightwards, clipped to the screen like put.
  void fill_span(int row, int col, int count, Cell cell) {
    if (row < 0 || row >= kScreenRows) return;
    const int first = col < 0 ? 0 : col;
    const int end = col + count > kScreenCols ? kScreenCols : col + count;
    if (end > first) fill_cells(row_cells(row) + first, end - first, cell);
  }
  // The kScreenCols cells of one row, left to right, for code that works a row at a time.
  Cell* row_cells(int row) { return &cells_[row * kScreenCols]; }
  const Cell* row_cells(int row) const { return &cells_[row * kScreenCols]; }
  bool operator==(const CellGrid& o) const { return cells_ == o.cells_; }

  // count copies of cell from dst on, unclipped, eight cells a store: every frame fills wide
  // spans of the screen. A span of four or more ends with a store of four that may overlap the
  // one before.
  static void fill_cells(Cell* dst, int count, Cell cell) {
    static_assert(sizeof(Cell) == 2);
    std::uint16_t one;
    std::memcpy(&one, &cell, sizeof one);
    const std::uint64_t four = one * 0x0001000100010001ull;
    if (count < 4) {
      for (int i = 0; i < count; ++i) dst[i] = cell;
      return;
    }
    const std::uint64_t eight[2] = {four, four};
    int i = 0;
    for (; i + 8 <= count; i += 8) std::memcpy(static_cast<void*>(dst + i), eight, sizeof eight);
    if (i + 4 <= count) {
      std::memcpy(static_cast<void*>(dst + i), &four, sizeof four);
      i += 4;
    }
    if (i < count) std::memcpy(static_cast<void*>(dst + count - 4), &four, sizeof four);
  }

 private:
  static constexpr int kCells = kScreenRows * kScreenCols;
  // A union member is left to the constructor: without it every Cell would first be set by its
  // own initialisers, one at a time.
  union {
    std::array<Cell, kCells> cells_;
  };
};

// What one present sends: the grid and where the caret is, if any.
struct Frame {
  CellGrid grid;
  bool cursor_visible = false;
  int cursor_row = 0;
  int cursor_col = 0;
  // The rows that may differ from the frame presented before this one; a row left out must
  // be unchanged. Every row unless the composer knows better.
  RowSet touched = RowSet::first(kScreenRows);
  // Two frames are equal when they show the same: which rows were touched is not part of that.
  bool operator==(const Frame& o) const {
    return grid == o.grid && cursor_visible == o.cursor_visible && cursor_row == o.cursor_row &&
           cursor_col == o.cursor_col;
  }
};

}  // namespace tk
