#include "toolkit/terminal/cursor_motion.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "toolkit/terminal/decimal_text.h"

namespace tk::term {
namespace {

// "ESC [ n X" with n left out when it is 1 (the default).
std::size_t csi_count_cost(int n) {
  return 3 + (n == 1 ? 0 : decimal_digits(n));
}

// Sequences are built in a buffer and appended at once: a frame is made of many small ones.
// Pre: 0 <= n < 100000.
char* put_decimal(char* at, int n) {
  return std::to_chars(at, at + 5, n).ptr;
}

void append_csi_count(std::string& out, int n, char final_byte) {
  char buf[8];
  char* end = buf;
  *end++ = '\x1b';
  *end++ = '[';
  if (n != 1) end = put_decimal(end, n);
  *end++ = final_byte;
  out.append(buf, end);
}

std::size_t cup_cost(int row, int col) {
  return 3 + (row > 0 ? decimal_digits(row + 1) : 0) + (col > 0 ? 1 + decimal_digits(col + 1) : 0);
}

// What plan_horizontal and plan_vertical add, without recording the choice.
std::size_t horizontal_cost(int from, int to) {
  if (from == to) return 0;
  if (to == 0) return 1;
  const int distance = std::abs(to - from);
  const std::size_t relative = csi_count_cost(distance);
  if (to < from && static_cast<std::size_t>(distance) < relative)
    return static_cast<std::size_t>(distance);
  return std::min(relative, csi_count_cost(to + 1));
}

std::size_t vertical_cost(int from, int to) {
  if (from == to) return 0;
  if (to == from + 1) return 1;
  return std::min(csi_count_cost(std::abs(to - from)), csi_count_cost(to + 1));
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
  const std::size_t cup = cup_cost(row, col);
  // The ways are weighed by their costs alone and only the cheapest is built; on a tie the
  // earlier one (CUP, then CR) is kept.
  enum class Way { Cup, ViaReturn, Direct } way = Way::Cup;
  if (cursor.known) {
    const std::size_t vertical = vertical_cost(cursor.row, row);
    std::size_t cost = cup;
    const std::size_t via_return = 1 + vertical + horizontal_cost(0, col);
    if (via_return < cost) {
      way = Way::ViaReturn;
      cost = via_return;
    }
    // A pending wrap makes relative moves unreliable; the CR above settles it.
    if (!cursor.wrap_pending && vertical + horizontal_cost(cursor.col, col) < cost)
      way = Way::Direct;
  }
  switch (way) {
    case Way::Cup:
      best.cup = true;
      best.cost = cup;
      break;
    case Way::ViaReturn:
      best.carriage_return = true;
      best.cost = 1;
      plan_vertical(best, cursor.row, row);
      plan_horizontal(best, 0, col);
      break;
    case Way::Direct:
      plan_vertical(best, cursor.row, row);
      plan_horizontal(best, cursor.col, col);
      break;
  }
  return best;
}

std::size_t move_cost(const CursorState& cursor, int row, int col) {
  std::size_t best = cup_cost(row, col);
  if (!cursor.known) return best;
  const std::size_t vertical = vertical_cost(cursor.row, row);
  best = std::min(best, 1 + vertical + horizontal_cost(0, col));
  if (!cursor.wrap_pending) best = std::min(best, vertical + horizontal_cost(cursor.col, col));
  return best;
}

void append_move(std::string& out, CursorState& cursor, const Move& m) {
  using H = Move::Horizontal;
  using V = Move::Vertical;
  if (m.cup) {
    char buf[16];
    char* end = buf;
    *end++ = '\x1b';
    *end++ = '[';
    if (m.row > 0) end = put_decimal(end, m.row + 1);
    if (m.col > 0) {
      *end++ = ';';
      end = put_decimal(end, m.col + 1);
    }
    *end++ = 'H';
    out.append(buf, end);
  } else {
    if (m.carriage_return) out.push_back('\r');
    switch (m.vertical) {
      case V::None:
        break;
      case V::LineFeed:
        out.push_back('\n');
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
        out.push_back('\r');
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
