#include "toolkit/terminal/cursor_motion.h"

#include <cstdlib>

#include "toolkit/terminal/decimal_text.h"

namespace tk::term {
namespace {

// "ESC [ n X" with n left out when it is 1 (the default).
std::size_t csi_count_cost(int n) {
  return 3 + (n == 1 ? 0 : decimal_digits(n));
}

void append_csi_count(std::string& out, int n, char final_byte) {
  out += "\x1b[";
  if (n != 1) append_decimal(out, n);
  out += final_byte;
}

std::size_t cup_cost(int row, int col) {
  return 3 + (row > 0 ? decimal_digits(row + 1) : 0) + (col > 0 ? 1 + decimal_digits(col + 1) : 0);
}

// Within a row, from a known column.
void plan_horizontal(Move& m, int from, int to) {
  using H = Move::Horizontal;
  if (from == to) return;
  if (to == 0) {
    m.horizontal = H::Return;
    m.cost += 1;
    return;
  }
  const int distance = std::abs(to - from);
  const std::size_t relative = csi_count_cost(distance);
  if (to < from && static_cast<std::size_t>(distance) < relative) {
    m.horizontal = H::Backspaces;
    m.horizontal_count = distance;
    m.cost += static_cast<std::size_t>(distance);
    return;
  }
  const std::size_t absolute = csi_count_cost(to + 1);
  if (relative <= absolute) {
    m.horizontal = to > from ? H::Right : H::Left;
    m.horizontal_count = distance;
    m.cost += relative;
  } else {
    m.horizontal = H::ToColumn;
    m.cost += absolute;
  }
}

// Pre: row exists on the terminal, so a line feed from the row above it never scrolls.
void plan_vertical(Move& m, int from, int to) {
  using V = Move::Vertical;
  if (from == to) return;
  if (to == from + 1) {
    m.vertical = V::LineFeed;
    m.cost += 1;
    return;
  }
  const int distance = std::abs(to - from);
  const std::size_t relative = csi_count_cost(distance);
  const std::size_t absolute = csi_count_cost(to + 1);
  if (absolute < relative) {
    m.vertical = V::ToRow;
    m.cost += absolute;
  } else {
    m.vertical = to > from ? V::Down : V::Up;
    m.vertical_count = distance;
    m.cost += relative;
  }
}

}  // namespace

Move plan_move(const CursorState& cursor, int row, int col) {
  Move best;
  best.row = row;
  best.col = col;
  best.cup = true;
  best.cost = cup_cost(row, col);
  if (!cursor.known) return best;

  Move via_cr;
  via_cr.row = row;
  via_cr.col = col;
  via_cr.carriage_return = true;
  via_cr.cost = 1;
  plan_vertical(via_cr, cursor.row, row);
  plan_horizontal(via_cr, 0, col);
  if (via_cr.cost < best.cost) best = via_cr;
  // A pending wrap makes relative moves unreliable; the CR above settles it.
  if (!cursor.wrap_pending) {
    Move direct;
    direct.row = row;
    direct.col = col;
    plan_vertical(direct, cursor.row, row);
    plan_horizontal(direct, cursor.col, col);
    if (direct.cost < best.cost) best = direct;
  }
  return best;
}

void append_move(std::string& out, CursorState& cursor, const Move& m) {
  using H = Move::Horizontal;
  using V = Move::Vertical;
  if (m.cup) {
    out += "\x1b[";
    if (m.row > 0) append_decimal(out, m.row + 1);
    if (m.col > 0) {
      out += ';';
      append_decimal(out, m.col + 1);
    }
    out += 'H';
  } else {
    if (m.carriage_return) out += '\r';
    switch (m.vertical) {
      case V::None:
        break;
      case V::LineFeed:
        out += '\n';
        break;
      case V::Up:
        append_csi_count(out, m.vertical_count, 'A');
        break;
      case V::Down:
        append_csi_count(out, m.vertical_count, 'B');
        break;
      case V::ToRow:
        append_csi_count(out, m.row + 1, 'd');
        break;
    }
    switch (m.horizontal) {
      case H::None:
        break;
      case H::Return:
        out += '\r';
        break;
      case H::Backspaces:
        out.append(static_cast<std::size_t>(m.horizontal_count), '\b');
        break;
      case H::Right:
        append_csi_count(out, m.horizontal_count, 'C');
        break;
      case H::Left:
        append_csi_count(out, m.horizontal_count, 'D');
        break;
      case H::ToColumn:
        append_csi_count(out, m.col + 1, 'G');
        break;
    }
  }
  cursor = CursorState{m.row, m.col, true, false};
}

void append_move(std::string& out, CursorState& cursor, int row, int col) {
  append_move(out, cursor, plan_move(cursor, row, col));
}

}  // namespace tk::term
