#include "toolkit/terminal/renderer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "toolkit/terminal/cp437_glyphs.h"
#include "toolkit/terminal/decimal_text.h"

namespace tk {
namespace {

static_assert(sizeof(Cell) == 2, "rows are compared as blocks of bytes");

// Rewriting unchanged cells is cheaper than a cursor move only for a short gap.
constexpr int kMaxRewriteGap = 6;

// Changed rows beyond this many are drawn top to bottom.
constexpr int kMaxReorderedRows = 8;

// Where a row differs from what the terminal shows: its first and last differing columns.
struct RowChange {
  int row = 0;
  int first = 0;
  int last = 0;
};

bool rows_equal(const Cell* a, const Cell* b) {
  return std::memcmp(a, b, sizeof(Cell) * kScreenCols) == 0;
}

// Rows are searched four cells (one 8-byte word) at a time, then cell by cell.
constexpr int kCellsPerWord = 4;
static_assert(kScreenCols % kCellsPerWord == 0);

bool words_equal(const Cell* a, const Cell* b) {
  return std::memcmp(a, b, sizeof(Cell) * kCellsPerWord) == 0;
}

// Pre: the rows differ.
int first_difference(const Cell* a, const Cell* b) {
  int col = 0;
  while (words_equal(a + col, b + col)) col += kCellsPerWord;
  while (a[col] == b[col]) ++col;
  return col;
}

// Pre: the rows differ.
int last_difference(const Cell* a, const Cell* b) {
  int end = kScreenCols;
  while (words_equal(a + end - kCellsPerWord, b + end - kCellsPerWord)) end -= kCellsPerWord;
  int col = end - 1;
  while (a[col] == b[col]) --col;
  return col;
}

// Printable ASCII: the same byte in UTF-8 and in the ASCII stand-ins. A single blank costs one
// byte written and three erased, so it is written as it stands too.
bool is_plain_text(std::uint8_t ch) {
  return ch >= ' ' && ch < 0x7f;
}

// "ESC [ n X" with n left out when it is 1.
std::size_t csi_count_cost(int n) {
  return 3 + (n == 1 ? 0 : term::decimal_digits(n));
}

// The characters that look like an erased cell: the space, and the null byte, shown as one.
bool is_blank(std::uint8_t ch) {
  return ch == ' ' || ch == 0;
}

// The caret may stay on while a change is drawn when the change lies on its row between where it
// is and where it goes, give or take the cell before (typing, or deleting the character before
// the caret): the cursor then only passes over the cells being written, as an echo would.
bool caret_may_stay(const Frame& frame, const term::CursorState& cursor, ScreenOffset offset,
                    const RowChange& change) {
  if (!frame.cursor_visible || !CellGrid::inside(frame.cursor_row, frame.cursor_col)) return false;
  if (!cursor.known || cursor.wrap_pending) return false;
  if (change.row != frame.cursor_row || cursor.row != offset.row + change.row) return false;
  const int was = cursor.col - offset.col;
  const int now = frame.cursor_col;
  return change.first >= std::min(was, now) - 1 && change.last <= std::max(was, now);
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
  // Room for a whole frame at once, so that the string does not grow step by step while it is
  // built; a change of a few rows needs a few hundred bytes at most.
  out.reserve(shown_ ? 512 : 4096);
  if (!shown_) {
    hide_cursor(out);
    if (modes_unknown_) {
      // The whole terminal scrolls again (the cursor goes home); ASCII in G0, and G0 in use;
      // characters replace what they are written over rather than push it aside.
      out += "\x1b[r\x1b(B\x0f\x1b[4l";
      modes_unknown_ = false;
    }
    // Reset first so that the clear uses the terminal's default colours outside the screen.
    out += "\x1b[0m\x1b[2J";
    colours_ = {};
    for (int row = 0; row < kScreenRows; ++row)
      draw_row(frame.grid, row, 0, kScreenCols, true, out);
    shown_ = frame.grid;
  } else {
    draw_changes(frame, out);
  }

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

void Renderer::draw_changes(const Frame& frame, std::string& out) {
  const CellGrid& grid = frame.grid;
  CellGrid& shown = *shown_;
  std::array<RowChange, kScreenRows> changes;
  int count = 0;
  for (int row = 0; row < kScreenRows; ++row) {
    if (!frame.touched.contains(row)) continue;
    const Cell* now = grid.row_cells(row);
    const Cell* was = shown.row_cells(row);
    if (rows_equal(now, was)) continue;
    changes[static_cast<std::size_t>(count++)] =
        RowChange{row, first_difference(now, was), last_difference(now, was)};
  }
  if (count == 0) return;
  if (!cursor_shown_ || count > 1 || !caret_may_stay(frame, cursor_, offset_, changes[0]))
    hide_cursor(out);

  // A few rows go in the order that costs least at each step, counting the move to a row's
  // first change and the colours it needs: when the selection moves, the line drawn in the
  // colours already in force goes first, and one colour change is saved. Ties keep the screen's
  // order. Many rows (a window opening) go in the screen's order: measured, that is as short,
  // and the search would grow with the square of the rows.
  const bool reorder = count <= kMaxReorderedRows;
  std::array<bool, kScreenRows> drawn{};
  for (int done = 0; done < count; ++done) {
    int pick = -1;
    std::size_t pick_cost = std::numeric_limits<std::size_t>::max();
    for (int k = 0; k < count; ++k) {
      if (drawn[static_cast<std::size_t>(k)]) continue;
      if (!reorder || done + 1 == count) {  // nothing to weigh
        pick = k;
        break;
      }
      const RowChange& c = changes[static_cast<std::size_t>(k)];
      const std::size_t cost =
          term::move_cost(cursor_, offset_.row + c.row, offset_.col + c.first) +
          term::colours_cost(colours_, grid.at(c.row, c.first).attr, options_.truecolor);
      if (cost < pick_cost) {
        pick = k;
        pick_cost = cost;
      }
    }
    drawn[static_cast<std::size_t>(pick)] = true;
    const RowChange& c = changes[static_cast<std::size_t>(pick)];
    draw_row(grid, c.row, c.first, c.last + 1, false, out);
    std::memcpy(shown.row_cells(c.row), grid.row_cells(c.row), sizeof(Cell) * kScreenCols);
  }
}

// Pre: full, or shown_ holds what the terminal shows of row, which differs from grid only in
// columns first to end - 1.
void Renderer::draw_row(const CellGrid& grid, int row, int first, int end, bool full,
                        std::string& out) {
  const Cell* now = grid.row_cells(row);
  const Cell* was = full ? nullptr : shown_->row_cells(row);
  const auto changed = [&](int c) { return full || !(now[c] == was[c]); };
  int col = first;
  while (col < end) {
    if (!changed(col)) {
      ++col;
      continue;
    }
    move_to(grid, row, col, out);
    // Changed cells that follow one another are written without a move, a run of equal ones at
    // a time; an erased run ends the stretch, since ECH leaves the cursor where it was.
    bool erased = false;
    while (col < end && !erased && changed(col)) {
      // Text in the colours in force, each character unlike the next, is written as it stands:
      // the common case, taken a stretch at a time. A run of one character goes the long way,
      // which weighs REP and erasing.
      const int in_force = colours_.fore >= 0 && colours_.back >= 0
                               ? colours_.back << 4 | colours_.fore
                               : -1;  // matches no cell
      int plain = 0;
      for (int c = col; c < end && changed(c); ++c) {
        const Cell here = now[c];
        if (here.attr != in_force || !is_plain_text(here.ch)) break;
        if (c + 1 < end && now[c + 1] == here) {
          if (changed(c + 1)) break;
          // Erasing may run on over equal blanks that need no drawing: the long way weighs it.
          if (here.ch == ' ' && options_.erase) break;
        }
        ++plain;
      }
      if (plain > 0) {
        const std::size_t at = out.size();
        out.resize(at + static_cast<std::size_t>(plain));
        for (int i = 0; i < plain; ++i)
          out[at + static_cast<std::size_t>(i)] = static_cast<char>(now[col + i].ch);
        advance_cursor(plain);
        col += plain;
        continue;
      }
      const Cell cell = now[col];
      int count = 1;
      while (col + count < end && now[col + count] == cell && changed(col + count)) ++count;
      if ((cell.attr & 15) != colours_.fore || (cell.attr >> 4) != colours_.back)
        term::append_colours(out, colours_, cell.attr, options_.truecolor);
      if (options_.erase && is_blank(cell.ch)) {
        // Erasing may run on over equal blanks that need no drawing, up to the last one that does.
        int erase = count;
        for (int c = col + count; c < end && now[c] == cell; ++c) {
          if (changed(c)) erase = c - col + 1;
        }
        bool more = false;
        for (int c = col + erase; c < end && !more; ++c) more = changed(c);
        // A later change in the row costs a move over the erased blanks. Written out instead, the
        // blanks beyond an unchanged one would need another run.
        const std::size_t erase_cost = csi_count_cost(erase) + (more ? csi_count_cost(erase) : 0);
        if (erase_cost < put_cost(cell, count) ||
            (erase > count && erase_cost <= put_cost(cell, erase))) {
          out += "\x1b[";
          if (erase != 1) term::append_decimal(out, erase);
          out += 'X';
          col += erase;
          erased = true;
          continue;
        }
      }
      if (count == 1) {
        append_glyph(cell.ch, out);
        advance_cursor(1);
      } else {
        put_cells(cell, count, out);
      }
      col += count;
    }
  }
}

void Renderer::move_to(const CellGrid& grid, int row, int col, std::string& out) {
  const int term_row = offset_.row + row;
  const int term_col = offset_.col + col;
  if (cursor_.known && !cursor_.wrap_pending && cursor_.row == term_row && cursor_.col == term_col)
    return;
  const term::Move move = term::plan_move(cursor_, term_row, term_col);
  // Over a short gap on the same row, writing the unchanged cells again may beat a move.
  if (cursor_.known && !cursor_.wrap_pending && cursor_.row == term_row &&
      cursor_.col >= offset_.col && cursor_.col < term_col &&
      term_col - cursor_.col <= kMaxRewriteGap) {
    const int first = cursor_.col - offset_.col;
    const Cell* cells = grid.row_cells(row);
    std::size_t rewrite = 0;
    bool same_colours = true;
    for (int c = first; c < col && same_colours; ++c) {
      same_colours = (cells[c].attr & 15) == colours_.fore && (cells[c].attr >> 4) == colours_.back;
      rewrite += glyph_size(cells[c].ch);
    }
    if (same_colours && rewrite < move.cost) {
      for (int c = first; c < col; ++c) append_glyph(cells[c].ch, out);
      cursor_.col = term_col;
      return;
    }
  }
  term::append_move(out, cursor_, move);
}

std::size_t Renderer::put_cost(Cell cell, int count) const {
  const std::size_t size = glyph_size(cell.ch);
  const int rest = count - 1;
  const std::size_t plain = static_cast<std::size_t>(count) * size;
  const bool may_repeat =
      options_.repeat == Repeat::Any || (options_.repeat == Repeat::Ascii && size == 1);
  if (!may_repeat || rest <= 0) return plain;
  return std::min(plain, size + 3 + term::decimal_digits(rest));
}

void Renderer::put_cells(Cell cell, int count, std::string& out) {
  append_glyph(cell.ch, out);
  const int rest = count - 1;
  if (rest > 0) {
    const std::size_t size = glyph_size(cell.ch);
    const std::size_t plain = static_cast<std::size_t>(rest) * size;
    const std::size_t rep = 3 + term::decimal_digits(rest);
    const bool may_repeat =
        options_.repeat == Repeat::Any || (options_.repeat == Repeat::Ascii && size == 1);
    if (may_repeat && rep < plain) {
      out += "\x1b[";
      term::append_decimal(out, rest);
      out += 'b';
    } else {
      for (int i = 0; i < rest; ++i) append_glyph(cell.ch, out);
    }
  }
  advance_cursor(count);
}

void Renderer::hide_cursor(std::string& out) {
  if (!cursor_shown_) return;
  out += "\x1b[?25l";
  cursor_shown_ = false;
}

}  // namespace tk
