/*
 * Checks how a window frame is drawn into the cell grid and how a screen position maps back to a
 * part of that frame. The fixture paints a desktop and describes one window; a test alters the
 * description, calls draw_frame or hit_test_frame, and compares characters and attributes with
 * literal values. Drawing and hit testing take the same WindowFrame, so a glyph and its hit area
 * have to agree. The grid keeps whatever was drawn before, so tests that look outside the window
 * repaint the desktop between drawings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/chrome_grid_checks.h"
#include "toolkit/draw/screen_elements.h"
#include "toolkit/windows/window_chrome.h"
#include "toolkit/windows/window_frame.h"

namespace tk {
namespace {

using chrome_test::all_attr;
using chrome_test::all_cells;
using chrome_test::row_text;

// A 6 x 20 window at row 5, column 10, in colours that tell every element apart.
class ChromeFrame : public ::testing::Test {
 protected:
  // The rectangle covers rows 5 to 10 and columns 10 to 29, as bottom() and right() lie one past
  // the last cell. Elements not set here keep the initial scheme, which is where kDesktop gets its
  // values.
  ChromeFrame() {
    elements.set(ScreenElements::kActiveBorderBack, 1);
    elements.set(ScreenElements::kActiveBorderFore, 14);
    elements.set(ScreenElements::kTitleBarBack, 4);
    elements.set(ScreenElements::kTitleBarText, 15);
    frame.rect = Rect{5, 10, 6, 20};
    frame.caption = "Calc";
    frame.control_box = false;
    frame.fore = 1;
    frame.back = 3;
    draw_desktop(grid, elements, nullptr);
  }
  // Back colour times 16 plus fore colour: 1 and 14 give 0x1E, 4 and 15 give 0x4F, and the
  // window's own 3 and 1 give 0x31.
  static constexpr std::uint8_t kBorderAttr = 0x1E, kTitleAttr = 0x4F, kOwnAttr = 0x31;
  static constexpr Cell kDesktop{176, 0x07};

  ScreenElements elements;
  WindowFrame frame;
  CellGrid grid;
};

TEST_F(ChromeFrame, BorderKindsInActiveAndInactiveColours) {
  struct Case {
    const char* name;
    FormBorder border;
    WindowState state;
    bool active;
    std::string corners;  // top-left, top-right, bottom-left, bottom-right
    std::uint8_t horizontal, vertical;
  };
  const std::string single = "\xDA\xBF\xC0\xD9";
  const std::vector<Case> cases = {
      {"solid active", FormBorder::Solid, WindowState::Normal, true, "    ", ' ', ' '},
      {"solid inactive", FormBorder::Solid, WindowState::Normal, false, "    ", ' ', ' '},
      {"fixed active", FormBorder::SingleFixed, WindowState::Normal, true, single, 196, 179},
      {"fixed inactive", FormBorder::SingleFixed, WindowState::Normal, false, single, 196, 179},
      {"sizable active", FormBorder::SingleSizable, WindowState::Normal, true, "\xDA\xBF\xC0\xFE",
       196, 179},
      {"sizable inactive", FormBorder::SingleSizable, WindowState::Normal, false,
       "\xDA\xBF\xC0\xFE", 196, 179},
      {"sizable maximised has no grip", FormBorder::SingleSizable, WindowState::Maximized, true,
       single, 196, 179},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frame.border = c.border;
    frame.state = c.state;
    // Cases are drawn over one another with no fresh desktop, so a frame must replace the whole
    // earlier border. The maximised case, for example, has to overwrite the grip 0xFE that the
    // case before it left at (10, 29).
    draw_frame(grid, frame, elements, c.active);
    const std::uint8_t border_attr = c.active ? kBorderAttr : kOwnAttr;
    const std::uint8_t title_attr = c.active ? kTitleAttr : kOwnAttr;
    // The casts to char make codes such as 0xDA compare equal to the bytes in the literals,
    // whether char is signed or not.
    const std::string corners = {
        static_cast<char>(grid.at(5, 10).ch), static_cast<char>(grid.at(5, 29).ch),
        static_cast<char>(grid.at(10, 10).ch), static_cast<char>(grid.at(10, 29).ch)};
    EXPECT_EQ(corners, c.corners);
    EXPECT_EQ(row_text(grid, 10, 11, 18), std::string(18, static_cast<char>(c.horizontal)));
    for (int row = 6; row < 10; ++row) {
      EXPECT_EQ(grid.at(row, 10).ch, c.vertical) << "row " << row;
      EXPECT_EQ(grid.at(row, 29).ch, c.vertical) << "row " << row;
    }
    EXPECT_TRUE(all_attr(grid, Rect{5, 10, 1, 1}, border_attr));
    EXPECT_TRUE(all_attr(grid, Rect{5, 29, 1, 1}, border_attr));
    EXPECT_TRUE(all_attr(grid, Rect{6, 10, 5, 1}, border_attr));
    EXPECT_TRUE(all_attr(grid, Rect{6, 29, 5, 1}, border_attr));
    EXPECT_TRUE(all_attr(grid, Rect{10, 10, 1, 20}, border_attr));
    EXPECT_TRUE(all_attr(grid, Rect{5, 11, 1, 18}, title_attr));
    EXPECT_TRUE(all_cells(grid, Rect{6, 11, 4, 18}, Cell{' ', kOwnAttr}));
  }
}

TEST_F(ChromeFrame, TitleBarLayout) {
  struct Case {
    const char* name;
    FormBorder border;
    bool control_box, min_button, max_button;
    WindowState state;
    const char* caption;
    std::string top_row;
  };
  // The caption is centred over the 18 cells between the corners, not over the space the buttons
  // leave: "Calc" starts (18 - 4) / 2 = 7 cells in, with or without them. "Conversion Test" would
  // start 1 cell in, inside the three-cell control box, so it moves to cell 3 and just fits. With
  // the box and one button, 18 - 3 - 1 = 14 cells remain, and the long caption is cut to "A very
  // long ca".
  const std::vector<Case> cases = {
      {"caption centred", FormBorder::SingleFixed, false, false, false, WindowState::Normal, "Calc",
       "\xDA       Calc       \xBF"},
      {"solid border", FormBorder::Solid, false, false, false, WindowState::Normal, "Calc",
       "        Calc        "},
      {"control box, minimise and maximise", FormBorder::SingleSizable, true, true, true,
       WindowState::Normal, "Calc", "\xDA[\xF0]    Calc     \x19\x18\xBF"},
      {"maximised shows the restore glyph", FormBorder::SingleSizable, true, true, true,
       WindowState::Maximized, "Calc", "\xDA[\xF0]    Calc     \x19\x12\xBF"},
      {"pushed clear of the control box", FormBorder::SingleFixed, true, false, false,
       WindowState::Normal, "Conversion Test", "\xDA[\xF0]Conversion Test\xBF"},
      {"cut where it meets the buttons", FormBorder::SingleFixed, true, true, false,
       WindowState::Normal, "A very long caption text", "\xDA[\xF0]A very long ca\x19\xBF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frame.border = c.border;
    frame.control_box = c.control_box;
    frame.min_button = c.min_button;
    frame.max_button = c.max_button;
    frame.state = c.state;
    frame.caption = c.caption;
    draw_frame(grid, frame, elements, true);
    EXPECT_EQ(row_text(grid, 5, 10, 20), c.top_row);
    EXPECT_TRUE(all_attr(grid, Rect{5, 11, 1, 18}, kTitleAttr));
  }
}

TEST_F(ChromeFrame, ANarrowWindowLeavesOutWhatDoesNotFitInItsTitleBar) {
  frame.control_box = frame.min_button = frame.max_button = true;
  // Six columns leave four cells between the corners. The control box takes three and maximise the
  // last, so minimise is dropped first. Four columns leave two cells, too few for the box but
  // enough for both buttons.
  frame.rect = Rect{5, 10, 3, 6};
  draw_frame(grid, frame, elements, true);
  EXPECT_EQ(row_text(grid, 5, 10, 8), "\xDA[\xF0]\x18\xBF\xB0\xB0") << "no room for minimise";
  frame.rect = Rect{5, 10, 3, 4};
  // The wider frame still occupies columns 14 and 15 of the title row; without a repaint they
  // would show its button and corner instead of the desktop.
  draw_desktop(grid, elements, nullptr);
  draw_frame(grid, frame, elements, true);
  EXPECT_EQ(row_text(grid, 5, 10, 6), "\xDA\x19\x18\xBF\xB0\xB0") << "no room for the control box";
  // Column 11 belongs to the control box in a wider window, so this shows that hit testing drops
  // the same parts as drawing.
  EXPECT_EQ(hit_test_frame(frame, 5, 11), ChromeHit::MinButton);
}

TEST_F(ChromeFrame, ActiveWindowCastsAShadowThatKeepsTheCharacters) {
  // A character unlike the desktop pattern is placed in the shadow's path before drawing, to show
  // that the shadow changes the attribute to 0x08 and leaves the character.
  grid.put(11, 15, 'X', 0x4E);
  draw_frame(grid, frame, elements, true);
  // One row below, shifted two columns right; then two columns down the right side.
  EXPECT_TRUE(all_cells(grid, Rect{11, 12, 1, 3}, Cell{176, 0x08})) << "the band under the window";
  EXPECT_EQ(grid.at(11, 15), (Cell{'X', 0x08}));
  EXPECT_TRUE(all_cells(grid, Rect{11, 16, 1, 16}, Cell{176, 0x08}));
  EXPECT_TRUE(all_cells(grid, Rect{6, 30, 5, 2}, Cell{176, 0x08})) << "the band on the right";
  EXPECT_TRUE(all_cells(grid, Rect{11, 10, 1, 2}, kDesktop)) << "left of the shadow";
  EXPECT_TRUE(all_cells(grid, Rect{5, 30, 1, 2}, kDesktop)) << "beside the title row";
  EXPECT_TRUE(all_cells(grid, Rect{5, 32, 7, 1}, kDesktop)) << "beyond the shadow";
  EXPECT_TRUE(all_cells(grid, Rect{12, 10, 1, 23}, kDesktop)) << "below the shadow";
}

TEST_F(ChromeFrame, NoShadowWhenInactiveOrSwitchedOff) {
  struct Case {
    const char* name;
    bool shadow_on;
    bool active;
  };
  for (const Case& c :
       std::vector<Case>{{"inactive", true, false}, {"switched off", false, true}}) {
    SCOPED_TRACE(c.name);
    elements.set(ScreenElements::kShadow, c.shadow_on ? -1 : 0);
    // The repaint keeps one case from passing or failing on cells left by the other.
    draw_desktop(grid, elements, nullptr);
    draw_frame(grid, frame, elements, c.active);
    EXPECT_TRUE(all_cells(grid, Rect{11, 10, 1, 22}, kDesktop));
    EXPECT_TRUE(all_cells(grid, Rect{5, 30, 7, 2}, kDesktop));
  }
}

TEST_F(ChromeFrame, MinimisedWindowDrawsNothing) {
  frame.state = WindowState::Minimized;
  const CellGrid before = grid;
  draw_frame(grid, frame, elements, true);
  EXPECT_EQ(grid, before);
}

TEST_F(ChromeFrame, WindowReachingPastTheScreenEdgeIsClipped) {
  // This window spans rows 20 to 29 and columns 70 to 89, so its right and bottom borders fall off
  // the screen. Cell (24, 79) is therefore plain interior, not a corner.
  frame.rect = Rect{20, 70, 10, 20};
  draw_frame(grid, frame, elements, true);
  EXPECT_EQ(grid.at(20, 70).ch, cp437::kTopLeft);
  EXPECT_EQ(grid.at(24, 70).ch, cp437::kVertical);
  EXPECT_EQ(grid.at(24, 79), (Cell{' ', kOwnAttr}));
  EXPECT_EQ(grid.at(19, 79), kDesktop);
}

TEST_F(ChromeFrame, HitTest) {
  frame.border = FormBorder::SingleSizable;
  frame.control_box = frame.min_button = frame.max_button = true;
  struct Case {
    int row, col;
    ChromeHit hit;
  };
  // The points sit on both sides of each boundary in the title row: the box covers columns 11 to
  // 13, the title 14 to 26, and the buttons 27 and 28. The last ones lie just past the window,
  // where row 11 and column 30 are already outside.
  const std::vector<Case> cases = {
      {5, 10, ChromeHit::Border},      {5, 11, ChromeHit::ControlBox},
      {5, 13, ChromeHit::ControlBox},  {5, 14, ChromeHit::TitleBar},
      {5, 26, ChromeHit::TitleBar},    {5, 27, ChromeHit::MinButton},
      {5, 28, ChromeHit::MaxButton},   {5, 29, ChromeHit::Border},
      {6, 11, ChromeHit::Client},      {9, 28, ChromeHit::Client},
      {7, 10, ChromeHit::Border},      {7, 29, ChromeHit::Border},
      {10, 10, ChromeHit::Border},     {10, 28, ChromeHit::Border},
      {10, 29, ChromeHit::SizeCorner}, {4, 15, ChromeHit::None},
      {11, 29, ChromeHit::None},       {7, 30, ChromeHit::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.row << "," << c.col << ")");
    EXPECT_EQ(hit_test_frame(frame, c.row, c.col), c.hit);
  }
}

TEST_F(ChromeFrame, HitTestFollowsTheWindowsKindAndState) {
  EXPECT_EQ(hit_test_frame(frame, 5, 11), ChromeHit::TitleBar) << "no control box";
  EXPECT_EQ(hit_test_frame(frame, 5, 28), ChromeHit::TitleBar) << "no buttons";
  EXPECT_EQ(hit_test_frame(frame, 10, 29), ChromeHit::Border) << "fixed border";
  frame.border = FormBorder::SingleSizable;
  // The border is still sizable here, so the state alone turns the corner from a size grip into
  // plain border.
  frame.state = WindowState::Maximized;
  EXPECT_EQ(hit_test_frame(frame, 10, 29), ChromeHit::Border) << "maximised";
  frame.state = WindowState::Minimized;
  EXPECT_EQ(hit_test_frame(frame, 7, 15), ChromeHit::None) << "minimised";
}

}  // namespace
}  // namespace tk
