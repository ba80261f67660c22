#pragma once
// A small model of a VT100-style terminal for checking the renderer: it applies the bytes the
// renderer emits (cursor moves, SGR colours, clears, REP, ECH, UTF-8 text, autowrap) to a grid, so
// that a test compares what the terminal would show instead of snapshotting escape codes.
// REP is taken as strictly as the least forgiving terminal that has it: it repeats only the
// character written just before it, and any other sequence or control in between cancels it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/terminal/cell_grid.h"

namespace tk::testing_support {

class VtScreen {
 public:
  // rep_ascii_only: like tmux, repeat only ASCII characters (anything else is reported).
  VtScreen(int rows, int cols, bool rep_ascii_only = false);

  // Applies bytes; returns false (and records why) on anything it does not understand or a
  // write that would scroll the screen.
  bool apply(std::string_view bytes);
  const std::string& error() const { return error_; }

  char32_t glyph(int row, int col) const { return at(row, col).glyph; }
  int fore(int row, int col) const { return at(row, col).fore; }  // PC colour, -1 default
  int back(int row, int col) const { return at(row, col).back; }
  bool cursor_visible() const { return cursor_visible_; }
  int cursor_row() const { return row_; }
  int cursor_col() const { return col_; }

  // Empty when the screen shows frame at (top, left) with its caret; else the first difference.
  std::string compare(const Frame& frame, int top, int left) const;

 private:
  struct Cell {
    char32_t glyph = ' ';
    int fore = -1;
    int back = -1;
  };
  Cell& at(int row, int col) { return cells_[static_cast<std::size_t>(row * cols_ + col)]; }
  const Cell& at(int row, int col) const {
    return cells_[static_cast<std::size_t>(row * cols_ + col)];
  }
  bool csi(std::string_view params, char final_byte);
  bool sgr(const std::vector<int>& params);
  bool print(char32_t glyph);
  // The cursor to the next row: at the bottom scroll margin the rows between the margins move
  // up one (what stray output may leave behind); on the screen's last row it is a fault.
  bool next_row(const char* fault);
  bool fail(std::string why);

  int rows_, cols_;
  std::vector<Cell> cells_;
  int row_ = 0, col_ = 0;
  int top_margin_ = 0, bottom_margin_ = -1;  // -1: the last row
  static constexpr char32_t kLineDrawingMark = 0x100000;
  bool g0_lines_ = false, g1_lines_ = false, shifted_to_g1_ = false;
  bool inserting_ = false;
  bool wrap_pending_ = false;
  bool cursor_visible_ = false;  // as the terminal layer leaves it on entering
  int fore_ = -1, back_ = -1;
  char32_t last_ = 0;  // the character REP would repeat; 0 once anything else came after it
  bool rep_ascii_only_;
  std::string error_;
};

}  // namespace tk::testing_support
