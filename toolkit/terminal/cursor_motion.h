#pragma once
// The shortest bytes that move a VT100-style cursor from one cell to another.

#include <cstdint>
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

// A move chosen by its cost alone, so that a caller can weigh it against other ways of getting
// there before any byte of it is built. Either a full CUP, or: an optional CR, then a vertical
// part, then a horizontal part (from column 0 after the CR).
struct Move {
  enum class Vertical : std::uint8_t { None, LineFeed, Up, Down, ToRow };
  enum class Horizontal : std::uint8_t { None, Return, Backspaces, Right, Left, ToColumn };
  int row = 0;  // the target
  int col = 0;
  bool cup = false;
  bool carriage_return = false;
  Vertical vertical = Vertical::None;
  Horizontal horizontal = Horizontal::None;
  int vertical_count = 0;    // rows for Up/Down
  int horizontal_count = 0;  // columns for Right/Left/Backspaces
  std::size_t cost = 0;      // bytes
};

// The cheapest of: nothing, CR, LF, CR LF, backspaces, relative moves, column/row-absolute
// moves and a full CUP, from cursor to (row, col). A cursor that waits to wrap is always
// settled by the move, even to its own cell.
Move plan_move(const CursorState& cursor, int row, int col);
// plan_move(cursor, row, col).cost, for weighing many targets: nothing of the move is built.
std::size_t move_cost(const CursorState& cursor, int row, int col);

// Appends move and leaves cursor at its target.
void append_move(std::string& out, CursorState& cursor, const Move& move);

// Appends the cheapest move and leaves cursor at (row, col).
void append_move(std::string& out, CursorState& cursor, int row, int col);

}  // namespace tk::term
