// A frame drawn in full: every row top to bottom, each changed in every cell, so no cell needs
// comparing with what the terminal showed. Kept apart from the small frames' path, which its
// size would otherwise crowd out of the compiler's inlining.

#include <cstring>

#include "toolkit/terminal/renderer.h"
#include "toolkit/terminal/row_masks.h"
#include "toolkit/terminal/row_output.h"

namespace tk {

using row_output::is_blank;
using row_output::kBlank;
using row_output::put_equal_cells;
using row_output::put_text;

char* Renderer::put_planned_move(char* at, int row, int col, bool* cup) {
  const term::Move move = term::plan_move(cursor_, offset_.row + row, offset_.col + col);
  if (cup != nullptr) *cup = move.way == term::Move::Way::Cup;
  return term::put_move(at, cursor_, move);
}

char* Renderer::move_to_row_start(char* at, int row, RowStartMove& row_start) {
  const int term_row = offset_.row + row;
  // No cell of the screen lies left of its first column: no rewrite to weigh.
  if (!cursor_.known || cursor_.row != term_row - 1) return put_planned_move(at, row, 0);
  if (cursor_.col == row_start.from_col && cursor_.wrap_pending == row_start.from_wrap_pending) {
    std::memcpy(at, row_start.bytes, sizeof row_start.bytes);
    cursor_ = term::CursorState{term_row, offset_.col, true, false};
    return at + row_start.size;
  }
  // Relative moves cost the same from row to row, and a CUP more as the row's number grows: a
  // move that beat the CUP once beats it further down too.
  const int from_col = cursor_.col;
  const bool from_wrap_pending = cursor_.wrap_pending;
  bool cup = false;
  char* const end = put_planned_move(at, row, 0, &cup);
  if (!cup) {
    row_start.from_col = from_col;
    row_start.from_wrap_pending = from_wrap_pending;
    row_start.size = static_cast<std::uint8_t>(end - at);
    std::memcpy(row_start.bytes, at, row_start.size);
  }
  return end;
}

// As draw_row, for a row of a frame drawn in full, every cell of it changed: one stretch, broken
// only where an erase leaves the cursor behind, so no cell needs asking whether it changed.
char* Renderer::draw_whole_row(char* at, const Cell* now, int row, RowStartMove& row_start) {
  constexpr int end = kScreenCols;
  const term::GlyphWord* const words = glyph_words();
  const term::GlyphRun* const runs = glyph_runs();
  const bool erase = options_.erase;
  const Repeat repeat = options_.repeat;
  int in_force = colours_.fore >= 0 && colours_.back >= 0 ? colours_.back << 4 | colours_.fore
                                                          : -1;  // matches no cell
  // The colours in force are kept in in_force along the row and noted in colours_ at its end,
  // but for 24-bit colour, whose writer keeps colours_ itself.
  const bool truecolor = options_.truecolor;
  const auto change_colours_to = [&](std::uint8_t attr) {
    if (truecolor) {
      at = term::put_colours(at, colours_, attr, true);
    } else {
      const term::ColourChange& change = term::ansi_colour_change(in_force, attr);
      std::memcpy(at, change.bytes, sizeof change.bytes);
      at += change.size;
    }
    in_force = attr;
  };
  const auto note_colours = [&] {
    if (!truecolor && in_force >= 0) colours_ = term::ColourState{in_force & 15, in_force >> 4};
  };
  at = move_to_row_start(at, row, row_start);
  // A row of one cell repeated (the desktop's rows) is one run, found without the masks.
  if (RowMasks::one_cell_repeated(now)) {
    const Cell cell = now[0];
    if (cell.attr != in_force) change_colours_to(cell.attr);
    note_colours();
    if (erase && is_blank(cell.ch) && erasing_is_shorter(kBlank, end, end, false))
      return term::move_parts::put_csi_count(at, end, 'X');
    advance_cursor(end);
    return put_equal_cells(at, words[cell.ch], runs[cell.ch], end, repeat);
  }
  const RowMasks masks = RowMasks::of(now, 0, end);
  const ColumnBits joins = masks.equal_next;
  const ColumnBits equal_after_next = joins.of_next();
  const ColumnBits three_equal = joins & equal_after_next;
  const ColumnBits not_plain = ~masks.plain;
  // As in draw_row: runs where REP or ECH may beat writing the cells out.
  const ColumnBits not_text =
      (three_equal & equal_after_next.of_next()) | (three_equal & not_plain);
  const ColumnBits text_stops = not_text | masks.new_colours | not_plain;
  const ColumnBits run_ends = ~joins;
  int col = 0;
  int written_from = 0;  // the cursor stands at written_from before the cells after it
  while (col < end) {
    const Cell cell = now[col];
    if (cell.attr != in_force) change_colours_to(cell.attr);
    if (!not_text.contains(col)) {
      const int stop = text_stops.next(col + 1);
      at = put_text(at, words, now, masks.characters, col, stop);
      col = stop;
      continue;
    }
    const int count = run_ends.next(col) + 1 - col;
    if (erase && is_blank(cell.ch)) {
      const bool more = col + count < end;
      if (erasing_is_shorter(kBlank, count, count, more)) {
        advance_cursor(col - written_from);
        at = term::move_parts::put_csi_count(at, count, 'X');
        col += count;
        // An erase with a change after it is longer than kMaxRewriteGap blanks, so no rewrite
        // is weighed; on the row, forward, CUF or CHA beats CR and CUP.
        if (more) {
          at = term::move_parts::put_horizontal(at, cursor_.col, offset_.col + col);
          cursor_.col = offset_.col + col;
        }
        written_from = col;
        continue;
      }
    }
    at = put_equal_cells(at, words[cell.ch], runs[cell.ch], count, repeat);
    col += count;
  }
  advance_cursor(col - written_from);
  note_colours();
  return at;
}

}  // namespace tk
