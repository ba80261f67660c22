/*
 * Checks how a 25 by 80 screen is placed in a terminal of another size: centred where there is
 * room, replaced by a notice where there is not. Each test starts from place_screen, whose
 * Placement goes on to to_screen for the mouse, to enlarge_notice_bytes for the notice and to
 * screen_offset for the renderer.
 */
#include "toolkit/terminal/screen_placement.h"

#include <gtest/gtest.h>

#include "tests/support/vt_screen.h"

namespace tk {
namespace {

TEST(ScreenPlacement, CentresTheScreenInALargerTerminal) {
  const Placement p = place_screen(30, 100);
  EXPECT_FALSE(p.too_small);
  // Half the spare space goes before the screen, rounded down: (30 - 25) / 2 = 2 rows and (100 -
  // 80) / 2 = 10 columns.
  EXPECT_EQ(p.row_offset, 2);
  EXPECT_EQ(p.col_offset, 10);
  EXPECT_EQ(place_screen(25, 80), (Placement{25, 80, false, 0, 0}));
  EXPECT_EQ(place_screen(26, 81).row_offset, 0) << "an odd spare line goes below";
  EXPECT_EQ(place_screen(0, 0), (Placement{25, 80, false, 0, 0})) << "size not told";
}

TEST(ScreenPlacement, MapsMouseIntoTheScreenAndDropsTheRest) {
  const Placement p = place_screen(30, 100);
  struct Case {
    int row, col;
    bool inside;
    int screen_row, screen_col;
  };
  // The screen covers rows 2 to 26 and columns 10 to 89 here: first its two opposite corners, then
  // one cell just beyond each edge.
  for (const Case& c : std::vector<Case>{{2, 10, true, 0, 0},
                                         {26, 89, true, 24, 79},
                                         {1, 10, false, 0, 0},
                                         {2, 9, false, 0, 0},
                                         {27, 50, false, 0, 0},
                                         {10, 90, false, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
    MouseEvent ev{MouseAction::Press, 0, c.row, c.col, {}, 5};
    const auto mapped = to_screen(p, ev);
    ASSERT_EQ(mapped.has_value(), c.inside);
    if (c.inside) {
      EXPECT_EQ(mapped->row, c.screen_row);
      EXPECT_EQ(mapped->col, c.screen_col);
      EXPECT_EQ(mapped->time_ms, 5u);
    }
  }
}

TEST(ScreenPlacement, TooSmallTerminalShowsOnlyTheNotice) {
  // The first two sizes fall short by a single row or column.
  for (const auto& [rows, cols] :
       std::vector<std::pair<int, int>>{{24, 80}, {25, 79}, {10, 40}, {5, 12}}) {
    SCOPED_TRACE(std::to_string(cols) + " x " + std::to_string(rows));
    const Placement p = place_screen(rows, cols);
    EXPECT_TRUE(p.too_small);
    EXPECT_EQ(to_screen(p, MouseEvent{MouseAction::Press, 0, 0, 0, {}, 0}), std::nullopt);

    testing_support::VtScreen vt(rows, cols);
    ASSERT_TRUE(vt.apply(enlarge_notice_bytes(p))) << vt.error();
    EXPECT_FALSE(vt.cursor_visible());
    // Read the terminal back: the notice, word-wrapped, and nothing else.
    std::string shown;
    for (int r = 0; r < rows; ++r) {
      std::string line;
      for (int c = 0; c < cols; ++c) line += static_cast<char>(vt.glyph(r, c));
      const auto first = line.find_first_not_of(' ');
      if (first == std::string::npos) continue;
      if (!shown.empty()) shown += ' ';
      // Trimming the padding and joining the lines with one space undoes the word wrap, so the
      // comparison holds at each width.
      shown += line.substr(first, line.find_last_not_of(' ') - first + 1);
    }
    EXPECT_EQ(shown, kEnlargeNotice);
  }
}

TEST(ScreenPlacement, RendererOffsetFollowsThePlacement) {
  const ScreenOffset o = screen_offset(place_screen(30, 100));
  EXPECT_EQ(o.row, 2);
  EXPECT_EQ(o.col, 10);
  EXPECT_EQ(o.terminal_cols, 100);
}

}  // namespace
}  // namespace tk
