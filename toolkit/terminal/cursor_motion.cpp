#include "toolkit/terminal/cursor_motion.h"

#include <cstdio>

namespace tk::term {
namespace {

void append_number(std::string& out, int n) {
  char buf[16];
  const int len = std::snprintf(buf, sizeof buf, "%d", n);
  out.append(buf, static_cast<std::size_t>(len));
}

// "ESC [ n X", with n left out when it is 1 (the default).
std::string csi_count(int n, char final_byte) {
  std::string s = "\x1b[";
  if (n != 1) append_number(s, n);
  s += final_byte;
  return s;
}

std::string cup(int row, int col) {
  std::string s = "\x1b[";
  if (row > 0) append_number(s, row + 1);
  if (col > 0) {
    s += ';';
    append_number(s, col + 1);
  }
  s += 'H';
  return s;
}

// Within a row, from a known column.
std::string horizontal(int from, int to) {
  if (from == to) return {};
  if (to == 0) return "\r";
  if (to == from - 1) return "\b";
  std::string rel = to > from ? csi_count(to - from, 'C') : csi_count(from - to, 'D');
  std::string abs = csi_count(to + 1, 'G');
  return rel.size() <= abs.size() ? rel : abs;
}

// From a known, settled cursor.
std::string relative(int from_row, int from_col, int row, int col) {
  if (row == from_row) return horizontal(from_col, col);
  std::string best = cup(row, col);
  if (row == from_row + 1 && col == 0) return "\r\n";
  if (row == from_row + 1) {
    std::string via_crlf = "\r\n" + horizontal(0, col);
    if (via_crlf.size() < best.size()) best = via_crlf;
  }
  std::string vertical =
      row > from_row ? csi_count(row - from_row, 'B') : csi_count(from_row - row, 'A');
  std::string row_abs = csi_count(row + 1, 'd');
  if (row_abs.size() < vertical.size()) vertical = row_abs;
  std::string combined = vertical + horizontal(from_col, col);
  if (combined.size() < best.size()) best = combined;
  return best;
}

std::string best_move(const CursorState& cursor, int row, int col) {
  if (!cursor.known) return cup(row, col);
  if (cursor.wrap_pending) {
    if (row == cursor.row + 1 && col == 0) return "\r\n";
    // CR settles the cursor at the start of its own row.
    std::string via_cr = "\r" + relative(cursor.row, 0, row, col);
    std::string direct = cup(row, col);
    return via_cr.size() < direct.size() ? via_cr : direct;
  }
  return relative(cursor.row, cursor.col, row, col);
}

}  // namespace

void append_move(std::string& out, CursorState& cursor, int row, int col) {
  out += best_move(cursor, row, col);
  cursor = CursorState{row, col, true, false};
}

std::size_t move_cost(const CursorState& cursor, int row, int col) {
  return best_move(cursor, row, col).size();
}

}  // namespace tk::term
