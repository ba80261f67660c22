#pragma once
// The shortest bytes that move a VT100-style cursor from one cell to another.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "toolkit/terminal/decimal_text.h"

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
// there before any byte of it is built: a full CUP, or an optional CR, then a vertical part,
// then a horizontal part (from column 0 after the CR), each part the shortest of its kind.
struct Move {
  enum class Way : std::uint8_t { Cup, ViaReturn, Direct };
  int from_row = 0;  // where a relative move starts
  int from_col = 0;
  int row = 0;  // the target
  int col = 0;
  Way way = Way::Cup;
  std::size_t cost = 0;  // bytes
};

// The most bytes a move takes (a CUP to the far corner of the largest terminal): the cheapest
// move is never longer than the CUP to the same cell.
inline constexpr std::size_t kMaxMoveBytes = 14;

// The costs of the parts of a move, inline: the renderer weighs many targets per frame.
namespace move_costs {

// "ESC [ n X" with n left out when it is 1 (the default).
inline std::size_t csi_count(int n) {
  return 3 + (n == 1 ? 0 : decimal_digits(n));
}

inline std::size_t cup(int row, int col) {
  return 3 + (row > 0 ? decimal_digits(row + 1) : 0) + (col > 0 ? 1 + decimal_digits(col + 1) : 0);
}

// Within a row, from a known column: CR to column 0, backspaces where fewer bytes than CUB,
// else the relative or column-absolute CSI (absolute: the cost of the latter, when it is known).
inline std::size_t horizontal(int from, int to, std::size_t absolute) {
  if (from == to) return 0;
  if (to == 0) return 1;
  const int distance = std::abs(to - from);
  const std::size_t relative = csi_count(distance);
  if (to < from && static_cast<std::size_t>(distance) < relative)
    return static_cast<std::size_t>(distance);
  return std::min(relative, absolute);
}
inline std::size_t horizontal(int from, int to) {
  if (from == to) return 0;
  return horizontal(from, to, csi_count(to + 1));
}

// LF to the row below (the row exists, so it never scrolls), else the relative or row-absolute
// CSI.
inline std::size_t vertical(int from, int to) {
  if (from == to) return 0;
  if (to == from + 1) return 1;
  return std::min(csi_count(std::abs(to - from)), csi_count(to + 1));
}

}  // namespace move_costs

// What weighing moves to one cell from many cursors needs to know of the cell alone. Made by
// move_target; plain data, so that arrays of them cost nothing until filled.
struct MoveTarget {
  int row;
  int col;
  std::size_t cup;           // a full CUP
  std::size_t after_return;  // the horizontal part after a CR
  // The row-absolute ("ESC [ n d") and column-absolute ("ESC [ n G") moves: the counts a CUP
  // names too, so their digits are counted once for all three.
  std::size_t to_row;
  std::size_t to_col;
};

inline MoveTarget move_target(int row, int col) {
  const std::size_t to_row = move_costs::csi_count(row + 1);
  const std::size_t to_col = move_costs::csi_count(col + 1);
  // The CUP names what differs from 1 of both, with a ';' before the column.
  const std::size_t cup = to_row + to_col - 3 + (col > 0 ? 1 : 0);
  const std::size_t after_return = col == 0 ? 0 : std::min(move_costs::csi_count(col), to_col);
  return MoveTarget{row, col, cup, after_return, to_row, to_col};
}

namespace move_costs {

// vertical(from, target.row) and horizontal(from, target.col), with the target's absolute
// moves weighed already.
inline std::size_t vertical_to(int from, const MoveTarget& target) {
  if (from == target.row) return 0;
  if (target.row == from + 1) return 1;
  return std::min(csi_count(std::abs(target.row - from)), target.to_row);
}

inline std::size_t horizontal_to(int from, const MoveTarget& target) {
  return horizontal(from, target.col, target.to_col);
}

}  // namespace move_costs

// The cheapest of: nothing, CR, LF, CR LF, backspaces, relative moves, column/row-absolute
// moves and a full CUP, from cursor to target. A cursor that waits to wrap is always settled by
// the move, even to its own cell. On a tie the earlier way (CUP, then CR) is kept.
inline Move plan_move(const CursorState& cursor, const MoveTarget& target) {
  Move move{cursor.row, cursor.col, target.row, target.col, Move::Way::Cup, target.cup};
  if (!cursor.known) return move;
  const std::size_t vertical = move_costs::vertical_to(cursor.row, target);
  const std::size_t via_return = 1 + vertical + target.after_return;
  if (via_return < move.cost) {
    move.way = Move::Way::ViaReturn;
    move.cost = via_return;
  }
  // A pending wrap makes relative moves unreliable; the CR above settles it.
  if (!cursor.wrap_pending) {
    const std::size_t direct = vertical + move_costs::horizontal_to(cursor.col, target);
    if (direct < move.cost) {
      move.way = Move::Way::Direct;
      move.cost = direct;
    }
  }
  return move;
}

inline Move plan_move(const CursorState& cursor, int row, int col) {
  return plan_move(cursor, move_target(row, col));
}

// plan_move(cursor, target).cost, worked out without recording the way.
inline std::size_t move_cost(const CursorState& cursor, const MoveTarget& target) {
  if (!cursor.known) return target.cup;
  const std::size_t vertical = move_costs::vertical_to(cursor.row, target);
  const std::size_t via_return = 1 + vertical + target.after_return;
  const std::size_t best = std::min(target.cup, via_return);
  if (cursor.wrap_pending) return best;
  return std::min(best, vertical + move_costs::horizontal_to(cursor.col, target));
}

inline std::size_t move_cost(const CursorState& cursor, int row, int col) {
  return move_cost(cursor, move_target(row, col));
}

// The parts of a move as put_move writes them, each chosen as move_costs weighs it.
namespace move_parts {

// "ESC [ n final_byte", n left out when it is 1.
[[gnu::always_inline]] inline char* put_csi_count(char* at, int n, char final_byte) {
  *at++ = '\x1b';
  *at++ = '[';
  if (n != 1) at = put_decimal(at, n);
  *at++ = final_byte;
  return at;
}

// The part move_costs::horizontal weighs, chosen the same way.
[[gnu::always_inline]] inline char* put_horizontal(char* at, int from, int to) {
  if (from == to) return at;
  if (to == 0) {
    *at++ = '\r';
    return at;
  }
  const int distance = std::abs(to - from);
  const std::size_t relative = move_costs::csi_count(distance);
  if (to < from && static_cast<std::size_t>(distance) < relative) {
    std::memset(at, '\b', static_cast<std::size_t>(distance));
    return at + distance;
  }
  if (relative <= move_costs::csi_count(to + 1))
    return put_csi_count(at, distance, to > from ? 'C' : 'D');
  return put_csi_count(at, to + 1, 'G');
}

// The part move_costs::vertical weighs, chosen the same way.
[[gnu::always_inline]] inline char* put_vertical(char* at, int from, int to) {
  if (from == to) return at;
  if (to == from + 1) {
    *at++ = '\n';
    return at;
  }
  const int distance = std::abs(to - from);
  if (move_costs::csi_count(to + 1) < move_costs::csi_count(distance))
    return put_csi_count(at, to + 1, 'd');
  return put_csi_count(at, distance, to > from ? 'B' : 'A');
}

}  // namespace move_parts

// Writes move (move.cost bytes) at `at`, leaves cursor at its target and returns the end. Inline:
// the renderer makes a move at nearly every row.
[[gnu::always_inline]] inline char* put_move(char* at, CursorState& cursor, const Move& m) {
  using namespace move_parts;
  switch (m.way) {
    case Move::Way::Cup:
      *at++ = '\x1b';
      *at++ = '[';
      if (m.row > 0) at = put_decimal(at, m.row + 1);
      if (m.col > 0) {
        *at++ = ';';
        at = put_decimal(at, m.col + 1);
      }
      *at++ = 'H';
      break;
    case Move::Way::ViaReturn:
      *at++ = '\r';
      at = put_vertical(at, m.from_row, m.row);
      at = put_horizontal(at, 0, m.col);
      break;
    case Move::Way::Direct:
      at = put_vertical(at, m.from_row, m.row);
      at = put_horizontal(at, m.from_col, m.col);
      break;
  }
  cursor = CursorState{m.row, m.col, true, false};
  return at;
}

// Appends move and leaves cursor at its target.
void append_move(std::string& out, CursorState& cursor, const Move& move);

// Appends the cheapest move and leaves cursor at (row, col).
void append_move(std::string& out, CursorState& cursor, int row, int col);

}  // namespace tk::term
