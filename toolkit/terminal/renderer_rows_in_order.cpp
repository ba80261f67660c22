// The rows of a frame of many changed rows (a window opening or closing), drawn in the screen's
// order. Kept apart from the small frames' path, whose inlining a second caller of its writers
// would disturb.

#include <cstring>

#include "toolkit/terminal/renderer.h"

namespace tk {

namespace {

// A move from one row to the next: from a column, in a state, to a column. From the same column,
// in the same state, to the same column it is the same move on every row further down (only a
// CUP, never remembered, names the row).
struct RowStep {
  int from_col = -1;  // none yet
  int to_col = -1;
  bool from_wrap_pending = false;
  bool operator==(const RowStep&) const = default;
};

// The bytes of such a move, as it was last made.
struct RowStepMove {
  RowStep step;
  std::uint8_t size = 0;
  char bytes[16];  // copied with one store
  static_assert(term::kMaxMoveBytes <= sizeof bytes);
};

}  // namespace

char* Renderer::draw_rows_in_order(char* at, const CellGrid& grid, CellGrid& shown,
                                   const RowChange* changes, int count, std::string& out) {
  RowStepMove made;
  RowStep last_step;  // that of the row before
  for (int k = 0; k < count; ++k) {
    const RowChange& c = changes[k];
    at = room_for_row(at, out);
    const Cell* const now = grid.row_cells(c.row);
    // From the row above the move goes to another row, where no rewrite of cells is weighed: the
    // row's own drawing would plan the same move, and finds the cursor there already. Elsewhere
    // the row's drawing moves as it always does, inline, for less than the planning out of line
    // costs: so does a row changed across a narrow span (of the changes that a control panel's
    // frame marks), and a row whose step from the row before is not the one before it, since
    // such steps seldom come again. A window's rows are drawn from its left edge to its shadow,
    // row after row.
    const bool narrow = c.last - c.first < kNarrowSpan;
    const int term_row = offset_.row + c.row;
    if (!narrow && cursor_.known && cursor_.row == term_row - 1) {
      const RowStep step{cursor_.col, offset_.col + c.first, cursor_.wrap_pending};
      if (step == made.step) {
        std::memcpy(at, made.bytes, sizeof made.bytes);
        at += made.size;
        cursor_ = term::CursorState{term_row, step.to_col, true, false};
      } else if (step == last_step) {
        // Relative moves cost the same from row to row, and a CUP more as the row's number
        // grows: a move that beat the CUP once beats it further down too.
        bool cup = false;
        char* const end = put_planned_move(at, c.row, c.first, &cup);
        if (!cup) {
          made.step = step;
          made.size = static_cast<std::uint8_t>(end - at);
          std::memcpy(made.bytes, at, made.size);
        }
        at = end;
      }
      last_step = step;
    }
    at = narrow ? draw_narrow_row(at, now, c.row, c.cells, c.first, c.last + 1)
                : draw_row(at, now, c.row, c.cells, c.first, c.last + 1);
    std::memcpy(shown.row_cells(c.row), now, sizeof(Cell) * kScreenCols);
  }
  return at;
}

}  // namespace tk
