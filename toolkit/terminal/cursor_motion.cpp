#include "toolkit/terminal/cursor_motion.h"

namespace tk::term {

void append_move(std::string& out, CursorState& cursor, const Move& move) {
  char buf[kMaxMoveBytes];
  out.append(buf, put_move(buf, cursor, move));
}

void append_move(std::string& out, CursorState& cursor, int row, int col) {
  append_move(out, cursor, plan_move(cursor, row, col));
}

}  // namespace tk::term
