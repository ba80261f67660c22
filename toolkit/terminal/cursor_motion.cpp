/*
 * Writes the bytes of a cursor move whose way was already chosen by cost. put_move builds it as a
 * CUP or from a vertical and a horizontal part, then records the target as the known position. The
 * part writers must choose exactly as the cost functions do, or a move's cost would no longer
 * equal its length.
 */
#include "toolkit/terminal/cursor_motion.h"

#include <cstring>

namespace tk::term {
namespace {

using move_costs::csi_count;

char* put_csi_count(char* at, int n, char final_byte) {
  *at++ = '\x1b';
  *at++ = '[';
  if (n != 1) at = put_decimal(at, n);
  *at++ = final_byte;
  return at;
}

// The part move_costs::horizontal weighs, chosen the same way.
char* put_horizontal(char* at, int from, int to) {
  if (from == to) return at;
  if (to == 0) {
    *at++ = '\r';
    return at;
  }
  const int distance = std::abs(to - from);
  const std::size_t relative = csi_count(distance);
  // From column 10 to 7, three backspaces beat a four-byte CSI; from 10 to 6 both take four bytes,
  // and the CSI is used.
  if (to < from && static_cast<std::size_t>(distance) < relative) {
    std::memset(at, '\b', static_cast<std::size_t>(distance));
    return at + distance;
  }
  if (relative <= csi_count(to + 1)) return put_csi_count(at, distance, to > from ? 'C' : 'D');
  return put_csi_count(at, to + 1, 'G');
}

// The part move_costs::vertical weighs, chosen the same way.
char* put_vertical(char* at, int from, int to) {
  if (from == to) return at;
  if (to == from + 1) {
    *at++ = '\n';
    return at;
  }
  const int distance = std::abs(to - from);
  // From row 20 to row 3 the absolute form takes 4 bytes against 5 for the relative one. A tie
  // goes to the relative form.
  if (csi_count(to + 1) < csi_count(distance)) return put_csi_count(at, to + 1, 'd');
  return put_csi_count(at, distance, to > from ? 'B' : 'A');
}

}  // namespace

char* put_move(char* at, CursorState& cursor, const Move& m) {
  switch (m.way) {
    case Move::Way::Cup:
      *at++ = '\x1b';
      *at++ = '[';
      // Omitted numbers default to 1, so row 0, column 4 becomes "ESC [ ; 5 H".
      if (m.row > 0) at = put_decimal(at, m.row + 1);
      if (m.col > 0) {
        *at++ = ';';
        at = put_decimal(at, m.col + 1);
      }
      *at++ = 'H';
      break;
    case Move::Way::ViaReturn:
      *at++ = '\r';
      // The CR has put the cursor in column 0, so the horizontal part starts there and not at
      // from_col.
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

void append_move(std::string& out, CursorState& cursor, const Move& move) {
  char buf[kMaxMoveBytes];
  out.append(buf, put_move(buf, cursor, move));
}

void append_move(std::string& out, CursorState& cursor, int row, int col) {
  append_move(out, cursor, plan_move(cursor, row, col));
}

}  // namespace tk::term
