/*
 * Turns a frame into terminal bytes while keeping a model of the terminal: the cells shown, the
 * cursor, the colours in force and whether the caret is visible. With nothing shown yet it clears
 * the terminal and draws each row; after that it compares the frame with the shown cells and sends
 * the differences, picking moves, rewrites, repeats and erases by their length in bytes. The model
 * has to change along with each sequence written, because the next choice is computed from it.
 */
#include "tests/terminal/reference_renderer.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "toolkit/terminal/cp437_glyphs.h"
#include "toolkit/terminal/decimal_text.h"

namespace tk::testing_support {
namespace {

constexpr int kMaxRewriteGap = 6;
constexpr int kMaxReorderedRows = 8;

// Length of ESC [ n X, where a count of 1 is left out: 3 bytes for 1, 5 for 12.
std::size_t csi_count_cost(int n) {
  return 3 + (n == 1 ? 0 : term::decimal_digits(n));
}

bool is_blank(std::uint8_t ch) {
  return ch == ' ' || ch == 0;
}

}  // namespace

std::string ReferenceRenderer::render(const Frame& frame) {
  std::string out;
  if (!shown_) {
    hide_cursor(out);
    // Puts back the full scroll region, the ASCII character set and replace mode, since any of
    // them left otherwise would garble the drawing below.
    if (modes_unknown_) {
      out += "\x1b[r\x1b(B\x0f\x1b[4l";
      modes_unknown_ = false;
    }
    // Colours are reset before the clear because many terminals fill cleared cells with the
    // current background; colours_ is reset to match.
    out += "\x1b[0m\x1b[2J";
    colours_ = {};
    for (int row = 0; row < kScreenRows; ++row)
      draw_row(frame.grid, row, 0, kScreenCols, true, out);
    shown_ = frame.grid;
  } else {
    draw_changes(frame, out);
  }
  if (frame.cursor_visible && CellGrid::inside(frame.cursor_row, frame.cursor_col)) {
    // The caret is moved before it is shown, so it does not flash at the place where drawing
    // ended.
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

void ReferenceRenderer::draw_changes(const Frame& frame, std::string& out) {
  std::vector<RowChange> changes;
  for (int row = 0; row < kScreenRows; ++row) {
    // Rows the frame does not list as touched are skipped uncompared, so a change in one of them
    // would stay undrawn.
    if (!frame.touched.contains(row)) continue;
    int first = -1, last = -1;
    for (int col = 0; col < kScreenCols; ++col) {
      if (frame.grid.at(row, col) == shown_->at(row, col)) continue;
      if (first < 0) first = col;
      last = col;
    }
    if (first >= 0) changes.push_back(RowChange{row, first, last});
  }
  if (changes.empty()) return;
  if (!cursor_shown_ || changes.size() > 1 || !caret_may_stay(frame, changes[0])) hide_cursor(out);
  // Each step draws the row that is cheapest to start, the earliest of equals; many rows go top to
  // bottom.
  const bool reorder = changes.size() <= kMaxReorderedRows;
  while (!changes.empty()) {
    auto pick = changes.begin();
    if (reorder) {
      std::size_t pick_cost = std::numeric_limits<std::size_t>::max();
      for (auto it = changes.begin(); it != changes.end(); ++it) {
        const std::size_t cost =
            term::move_cost(cursor_, offset_.row + it->row, offset_.col + it->first) +
            term::colours_cost(colours_, frame.grid.at(it->row, it->first).attr,
                               options_.truecolor);
        if (cost < pick_cost) {
          pick = it;
          pick_cost = cost;
        }
      }
    }
    // Copied because the erase invalidates pick.
    const RowChange c = *pick;
    changes.erase(pick);
    draw_row(frame.grid, c.row, c.first, c.last + 1, false, out);
    // Only after draw_row, which still needs the old cells to tell what changed.
    for (int col = 0; col < kScreenCols; ++col) shown_->at(c.row, col) = frame.grid.at(c.row, col);
  }
}

// Each stretch of changed cells after one move, a run of equal cells at a time: REP or the cells
// written out, whichever is shorter, and a blank run erased where that is shorter, over unchanged
// equal blanks after it too. An erase leaves the cursor where it was, so it ends the stretch.
void ReferenceRenderer::draw_row(const CellGrid& grid, int row, int first, int end, bool full,
                                 std::string& out) {
  // A full draw must not look at shown_, which is empty at that point.
  const auto changed = [&](int c) { return full || !(grid.at(row, c) == shown_->at(row, c)); };
  int col = first;
  while (col < end) {
    if (!changed(col)) {
      ++col;
      continue;
    }
    move_to(grid, row, col, out);
    bool erased = false;
    while (col < end && !erased && changed(col)) {
      const Cell cell = grid.at(row, col);
      int count = 1;
      while (col + count < end && grid.at(row, col + count) == cell && changed(col + count))
        ++count;
      term::append_colours(out, colours_, cell.attr, options_.truecolor);
      if (options_.erase && is_blank(cell.ch)) {
        // Stretches the erase to the last changed cell among equal blanks. With columns 0-2
        // changed, 3-5 unchanged and 6-8 changed, count is 3 and erase becomes 9.
        int erase = count;
        for (int c = col + count; c < end && grid.at(row, c) == cell; ++c) {
          if (changed(c)) erase = c - col + 1;
        }
        bool more = false;
        for (int c = col + erase; c < end; ++c) more = more || changed(c);
        // If changed cells follow, the cursor must still be moved past the erased ones, which is
        // counted as a second sequence of the same length. Five one-byte blanks cost 5 to write:
        // erasing them costs 4 at the end of the changes, but 8 with more to come, so then they
        // are written.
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
      put_cells(cell, count, out);
      col += count;
    }
  }
}

// A short gap on the cursor's row, in the colours in force, is written again where that is
// shorter than the move over it.
void ReferenceRenderer::move_to(const CellGrid& grid, int row, int col, std::string& out) {
  const int term_row = offset_.row + row;
  const int term_col = offset_.col + col;
  // With a wrap pending, the next glyph would land on the following line, so the stored column
  // cannot be used as a starting point.
  const bool settled = cursor_.known && !cursor_.wrap_pending;
  if (settled && cursor_.row == term_row && cursor_.col == term_col) return;
  const term::Move move = term::plan_move(cursor_, term_row, term_col);
  // The lower bound on the cursor's column keeps the gap inside the grid; a cursor left of the
  // offset would give negative columns.
  if (settled && cursor_.row == term_row && cursor_.col >= offset_.col && cursor_.col < term_col &&
      term_col - cursor_.col <= kMaxRewriteGap) {
    std::size_t rewrite = 0;
    bool same_colours = true;
    for (int c = cursor_.col - offset_.col; c < col; ++c) {
      const Cell cell = grid.at(row, c);
      // The low four bits of attr are the foreground, the high four the background: 0x1F is 15 on
      // 1.
      same_colours =
          same_colours && (cell.attr & 15) == colours_.fore && (cell.attr >> 4) == colours_.back;
      rewrite += glyph_size(cell.ch);
    }
    if (same_colours && rewrite < move.cost) {
      for (int c = cursor_.col - offset_.col; c < col; ++c) put_glyph(grid.at(row, c).ch, out);
      cursor_.col = term_col;
      return;
    }
  }
  term::append_move(out, cursor_, move);
}

std::size_t ReferenceRenderer::glyph_size(std::uint8_t ch) const {
  return options_.utf8 ? term::cp437_to_utf8(ch).size() : 1;
}

void ReferenceRenderer::put_glyph(std::uint8_t ch, std::string& out) const {
  if (options_.utf8) {
    out += term::cp437_to_utf8(ch);
  } else {
    out += ch >= ' ' && ch < 0x7f ? static_cast<char>(ch) : term::cp437_to_ascii(ch);
  }
}

std::size_t ReferenceRenderer::put_cost(Cell cell, int count) const {
  const std::size_t size = glyph_size(cell.ch);
  const std::size_t plain = static_cast<std::size_t>(count) * size;
  const bool may_repeat =
      options_.repeat == Repeat::Any || (options_.repeat == Repeat::Ascii && size == 1);
  if (!may_repeat || count == 1) return plain;
  // Must agree with the choice in put_cells. Twenty one-byte glyphs cost 6: the glyph, then ESC [
  // 19 b.
  return std::min(plain, size + 3 + term::decimal_digits(count - 1));
}

void ReferenceRenderer::put_cells(Cell cell, int count, std::string& out) {
  put_glyph(cell.ch, out);
  const std::size_t size = glyph_size(cell.ch);
  const bool may_repeat =
      options_.repeat == Repeat::Any || (options_.repeat == Repeat::Ascii && size == 1);
  const int rest = count - 1;
  // The repeat has to be strictly shorter: for one-byte glyphs, a rest of 4 is written out and a
  // rest of 5 becomes a 4-byte repeat.
  if (rest > 0 && may_repeat && 3 + term::decimal_digits(rest) < rest * size) {
    out += "\x1b[";
    term::append_decimal(out, rest);
    out += 'b';
  } else {
    for (int i = 0; i < rest; ++i) put_glyph(cell.ch, out);
  }
  advance_cursor(count);
}

void ReferenceRenderer::advance_cursor(int count) {
  cursor_.col += count;
  // A glyph in the last column leaves the cursor there until the next one wraps. On 80 columns, 80
  // cells from column 0 end at column 79 with the wrap pending.
  if (cursor_.col >= offset_.terminal_cols) {
    cursor_.col = offset_.terminal_cols - 1;
    cursor_.wrap_pending = true;
  }
}

// Typing, or deleting the character before the caret: the change lies on the caret's row between
// where the cursor is and where it goes, give or take the cell before.
bool ReferenceRenderer::caret_may_stay(const Frame& frame, const RowChange& change) const {
  if (!frame.cursor_visible || !CellGrid::inside(frame.cursor_row, frame.cursor_col)) return false;
  if (!cursor_.known || cursor_.wrap_pending) return false;
  if (change.row != frame.cursor_row || cursor_.row != offset_.row + change.row) return false;
  const int was = cursor_.col - offset_.col;
  const int now = frame.cursor_col;
  // Typing at column 5 moves the caret to 6 and changes cell 5, within 4 to 6, so the caret stays
  // visible. A change at column 10 would hide it first.
  return change.first >= std::min(was, now) - 1 && change.last <= std::max(was, now);
}

void ReferenceRenderer::hide_cursor(std::string& out) {
  if (!cursor_shown_) return;
  out += "\x1b[?25l";
  cursor_shown_ = false;
}

}  // namespace tk::testing_support
