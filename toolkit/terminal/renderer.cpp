#include "toolkit/terminal/renderer.h"

#include <cstdio>

#include "toolkit/terminal/cp437_glyphs.h"

namespace tk {
namespace {

// Rewriting unchanged cells is cheaper than a cursor move only for a short gap.
constexpr int kMaxRewriteGap = 6;

std::size_t digits(int n) {
  return n < 10 ? 1 : n < 100 ? 2 : n < 1000 ? 3 : 4;
}

}  // namespace

void Renderer::set_offset(ScreenOffset offset) {
  offset_ = offset;
  invalidate();
}

void Renderer::invalidate() {
  shown_.reset();
  cursor_ = {};
  colours_ = {};
}

std::string Renderer::render(const Frame& frame) {
  std::string out;
  const bool full = !shown_;
  if (full) {
    hide_cursor(out);
    // Reset first so that the clear uses the terminal's default colours outside the screen.
    out += "\x1b[0m\x1b[2J";
    colours_ = {};
  }
  for (int row = 0; row < kScreenRows; ++row) draw_row(frame, row, full, out);
  shown_ = frame.grid;

  const bool caret = frame.cursor_visible && CellGrid::inside(frame.cursor_row, frame.cursor_col);
  if (caret) {
    term::append_move(out, cursor_, offset_.row + frame.cursor_row, offset_.col + frame.cursor_col);
    if (!cursor_shown_) {
      out += "\x1b[?25h";
      cursor_shown_ = true;
    }
  } else {
    hide_cursor(out);
  }
  return out;
}

void Renderer::draw_row(const Frame& frame, int row, bool full, std::string& out) {
  const CellGrid& grid = frame.grid;
  int col = 0;
  while (col < kScreenCols) {
    const Cell cell = grid.at(row, col);
    if (!full && shown_->at(row, col) == cell) {
      ++col;
      continue;
    }
    // A run of equal cells that all need drawing.
    int count = 1;
    while (col + count < kScreenCols && grid.at(row, col + count) == cell &&
           (full || !(shown_->at(row, col + count) == cell))) {
      ++count;
    }
    hide_cursor(out);
    move_to(grid, row, col, out);
    term::append_colours(out, colours_, cell.attr, options_.truecolor);
    put_cells(cell, count, out);
    col += count;
  }
}

void Renderer::move_to(const CellGrid& grid, int row, int col, std::string& out) {
  const int term_row = offset_.row + row;
  const int term_col = offset_.col + col;
  // Over a short gap on the same row, writing the unchanged cells again may beat a move.
  if (cursor_.known && !cursor_.wrap_pending && cursor_.row == term_row &&
      cursor_.col >= offset_.col && cursor_.col < term_col &&
      term_col - cursor_.col <= kMaxRewriteGap) {
    const int first = cursor_.col - offset_.col;
    std::size_t rewrite = 0;
    bool same_colours = true;
    for (int c = first; c < col && same_colours; ++c) {
      const Cell& gap = grid.at(row, c);
      same_colours = (gap.attr & 15) == colours_.fore && (gap.attr >> 4) == colours_.back;
      rewrite += glyph_size(gap.ch);
    }
    if (same_colours && rewrite < term::move_cost(cursor_, term_row, term_col)) {
      for (int c = first; c < col; ++c) append_glyph(grid.at(row, c).ch, out);
      cursor_.col = term_col;
      return;
    }
  }
  term::append_move(out, cursor_, term_row, term_col);
}

void Renderer::put_cells(Cell cell, int count, std::string& out) {
  append_glyph(cell.ch, out);
  const int rest = count - 1;
  if (rest > 0) {
    const std::size_t size = glyph_size(cell.ch);
    const std::size_t plain = static_cast<std::size_t>(rest) * size;
    const std::size_t rep = 3 + digits(rest);
    const bool may_repeat =
        options_.repeat == Repeat::Any || (options_.repeat == Repeat::Ascii && size == 1);
    if (may_repeat && rep < plain) {
      char buf[16];
      const int len = std::snprintf(buf, sizeof buf, "\x1b[%db", rest);
      out.append(buf, static_cast<std::size_t>(len));
    } else {
      for (int i = 0; i < rest; ++i) append_glyph(cell.ch, out);
    }
  }
  cursor_.col += count;
  if (cursor_.col >= offset_.terminal_cols) {
    cursor_.col = offset_.terminal_cols - 1;
    cursor_.wrap_pending = true;
  }
}

std::size_t Renderer::glyph_size(std::uint8_t ch) const {
  return options_.utf8 ? term::cp437_to_utf8(ch).size() : 1;
}

void Renderer::append_glyph(std::uint8_t ch, std::string& out) const {
  if (options_.utf8) {
    out += term::cp437_to_utf8(ch);
  } else {
    out += term::cp437_to_ascii(ch);
  }
}

void Renderer::hide_cursor(std::string& out) {
  if (!cursor_shown_) return;
  out += "\x1b[?25l";
  cursor_shown_ = false;
}

}  // namespace tk
