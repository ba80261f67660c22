#pragma once
// The shortest bytes that move a VT100-style cursor from one cell to another.

#include <string>

namespace tk::term {

// Terminal cell, 0-based. Not known: after a full clear or at start, and right after a
// character was written in the last column (the cursor then waits to wrap and only absolute
// moves or CR are reliable).
struct CursorState {
  int row = 0;
  int col = 0;
  bool known = false;
  bool wrap_pending = false;
};

// Appends the cheapest of: nothing, CR, CR LF, relative moves, column/row-absolute moves and a
// full CUP, and leaves cursor at (row, col).
void append_move(std::string& out, CursorState& cursor, int row, int col);

// The cost in bytes of append_move without doing it.
std::size_t move_cost(const CursorState& cursor, int row, int col);

}  // namespace tk::term
