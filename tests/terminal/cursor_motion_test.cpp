// The cost that a move is weighed by must be what it sends: the renderer picks the order of rows
// and every move by these costs alone.

#include "toolkit/terminal/cursor_motion.h"

#include <gtest/gtest.h>

#include <string>

namespace tk::term {
namespace {

TEST(CursorMotion, EveryMoveCostsWhatItSendsAndMoveCostAgreesWithThePlan) {
  // Rows and columns near the edges of a 300 x 100 terminal, where the decimal counts change
  // length, and the cells next to the start.
  const int places[] = {0, 1, 2, 8, 9, 10, 11, 40, 79, 98, 99, 100, 101, 298, 299};
  for (const bool known : {false, true}) {
    for (const bool wrap_pending : {false, true}) {
      for (const int from_row : places) {
        for (const int from_col : places) {
          const CursorState cursor{from_row, from_col, known, wrap_pending && known};
          for (const int row : places) {
            for (const int col : places) {
              const Move move = plan_move(cursor, row, col);
              std::string out;
              CursorState after = cursor;
              append_move(out, after, move);
              // Built only when a check fails.
              const auto where = [&] {
                return testing::Message()
                       << "from " << from_row << "," << from_col << (known ? "" : " unknown")
                       << (cursor.wrap_pending ? " wrap pending" : "") << " to " << row << ","
                       << col;
              };
              ASSERT_EQ(out.size(), move.cost) << where();
              ASSERT_LE(move.cost, kMaxMoveBytes) << where();
              ASSERT_EQ(move_cost(cursor, row, col), move.cost) << where();
              ASSERT_TRUE(after.known && !after.wrap_pending && after.row == row &&
                          after.col == col)
                  << where();
            }
          }
        }
      }
    }
  }
}

TEST(CursorMotion, ShortestFormsAreChosen) {
  struct Case {
    CursorState from;
    int row, col;
    std::string bytes;
  };
  const Case cases[] = {
      {{5, 5, false, false}, 0, 0, "\x1b[H"},
      {{5, 5, false, false}, 9, 19, "\x1b[10;20H"},
      {{5, 5, true, false}, 5, 5, ""},
      {{5, 5, true, true}, 5, 5, "\r\x1b[5C"},  // a pending wrap is settled even in place
      {{5, 5, true, false}, 6, 5, "\n"},
      {{5, 5, true, false}, 6, 0, "\r\n"},
      {{5, 5, true, false}, 5, 3, "\b\b"},
      {{5, 5, true, false}, 5, 40, "\x1b[35C"},
      {{5, 50, true, false}, 5, 1, "\r\x1b[C"},  // as short as "ESC [ 2 G": the first found
      {{5, 99, true, false}, 5, 5, "\x1b[6G"},
      {{20, 5, true, false}, 2, 5, "\x1b[3d"},
      {{2, 5, true, false}, 12, 5, "\x1b[10B"},
  };
  for (const Case& c : cases) {
    std::string out;
    CursorState cursor = c.from;
    append_move(out, cursor, c.row, c.col);
    EXPECT_EQ(out, c.bytes) << "to " << c.row << "," << c.col;
  }
}

}  // namespace
}  // namespace tk::term
