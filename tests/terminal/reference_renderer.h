#pragma once
// The renderer's rules written the plain way, a cell at a time, with no shortcut: the bytes the
// renderer sends for any sequence of frames must be exactly these.

#include <optional>
#include <string>

#include "toolkit/terminal/renderer.h"

namespace tk::testing_support {

class ReferenceRenderer {
 public:
  explicit ReferenceRenderer(RenderOptions options) : options_(options) {}

  void set_offset(ScreenOffset offset) {
    offset_ = offset;
    invalidate();
  }
  void invalidate() {
    shown_.reset();
    cursor_ = {};
    colours_ = {};
  }
  void forget_terminal() {
    invalidate();
    cursor_shown_ = true;
    modes_unknown_ = true;
  }
  std::string render(const Frame& frame);

 private:
  // Where a row differs from what the terminal shows.
  struct RowChange {
    int row, first, last;
  };
  void draw_changes(const Frame& frame, std::string& out);
  void draw_row(const CellGrid& grid, int row, int first, int end, bool full, std::string& out);
  void move_to(const CellGrid& grid, int row, int col, std::string& out);
  std::size_t glyph_size(std::uint8_t ch) const;
  void put_glyph(std::uint8_t ch, std::string& out) const;
  std::size_t put_cost(Cell cell, int count) const;
  void put_cells(Cell cell, int count, std::string& out);
  void advance_cursor(int count);
  bool caret_may_stay(const Frame& frame, const RowChange& change) const;
  void hide_cursor(std::string& out);

  RenderOptions options_;
  ScreenOffset offset_;
  std::optional<CellGrid> shown_;
  term::CursorState cursor_;
  term::ColourState colours_;
  bool cursor_shown_ = false;
  bool modes_unknown_ = false;
};

}  // namespace tk::testing_support
