/*
 * Checks desktop painting, icon placement and edge shading cell by cell, with no form or terminal
 * involved. Screen elements supply the two colours and the pattern character, and draw_desktop
 * turns them into a full grid that is compared with one expected cell or with a saved copy. An
 * attribute byte holds the back colour in its high four bits and the fore colour in the low four,
 * so back 1 and fore 14 give 0x1E.
 */
#include <gtest/gtest.h>

#include "tests/toolkit/chrome_grid_checks.h"
#include "toolkit/draw/screen_elements.h"
#include "toolkit/draw/shades.h"
#include "toolkit/windows/window_chrome.h"

namespace tk {
namespace {

using chrome_test::all_cells;
constexpr Rect kWholeScreen{0, 0, kScreenRows, kScreenCols};

TEST(ChromeDesktop, FillsTheScreenWithThePatternInElementSixOnFive) {
  ScreenElements elements;
  elements.set(ScreenElements::kDesktopBack, 1);
  elements.set(ScreenElements::kDesktopFore, 14);
  elements.set(ScreenElements::kDesktopPattern, 3);
  CellGrid grid;
  draw_desktop(grid, elements, nullptr);
  EXPECT_TRUE(all_cells(grid, kWholeScreen, Cell{3, 0x1E}));
}

TEST(ChromeDesktop, InitialSchemeIsLightShadeWhiteOnBlack) {
  ScreenElements elements;
  CellGrid grid;
  draw_desktop(grid, elements, nullptr);
  EXPECT_TRUE(all_cells(grid, kWholeScreen, Cell{176, 0x07}));
}

TEST(ChromeDesktop, PatternZeroShowsTheDesktopCopy) {
  ScreenElements elements;
  elements.set(ScreenElements::kDesktopPattern, 0);
  CellGrid copy;
  copy.fill(Cell{'x', 0x4E});
  // The two odd cells sit in opposite corners, so a copy that is shifted or stops short of the
  // last row or column fails the comparison.
  copy.put(0, 0, 'A', 0x12);
  copy.put(24, 79, 'Z', 0x34);
  CellGrid grid;
  draw_desktop(grid, elements, &copy);
  EXPECT_EQ(grid, copy);
}

TEST(ChromeDesktop, PatternZeroWithoutACopyIsBlankInTheDesktopColours) {
  ScreenElements elements;
  elements.set(ScreenElements::kDesktopBack, 2);
  elements.set(ScreenElements::kDesktopFore, 5);
  elements.set(ScreenElements::kDesktopPattern, 0);
  CellGrid grid;
  // Stale cells go in first, because the blank has to overwrite them: back 2 and fore 5 give 0x25,
  // and no 'q' or 0x11 may survive.
  grid.fill(Cell{'q', 0x11});
  draw_desktop(grid, elements, nullptr);
  EXPECT_TRUE(all_cells(grid, kWholeScreen, Cell{' ', 0x25}));
}

TEST(ChromeDesktop, ACopyIsIgnoredWhileAPatternCharacterIsSet) {
  ScreenElements elements;  // pattern 176
  CellGrid copy;
  copy.fill(Cell{'x', 0x4E});
  CellGrid grid;
  draw_desktop(grid, elements, &copy);
  EXPECT_TRUE(all_cells(grid, kWholeScreen, Cell{176, 0x07}));
}

TEST(ChromeIcons, SlotsLieSideBySideAlongTheBottomThenStackUpwards) {
  const Rect first = icon_rect(0);
  EXPECT_EQ(first.bottom(), kScreenRows);
  EXPECT_EQ(first.height, 3);
  EXPECT_EQ(first.width, 12);
  Rect previous = first;
  int slot = 1;
  // The loop ends at the first slot on a higher row, so slot then equals the number of icons in
  // the bottom row. At 12 columns an icon, seven would need 84 of the 80 columns.
  for (; icon_rect(slot).top == first.top; ++slot) {
    const Rect r = icon_rect(slot);
    EXPECT_GT(r.left, previous.right() - 1) << "slot " << slot << " overlaps its neighbour";
    EXPECT_LE(r.right(), kScreenCols) << "slot " << slot;
    previous = r;
  }
  EXPECT_GE(slot, 6) << "the bottom row holds at least six icons";
  const Rect above = icon_rect(slot);
  EXPECT_EQ(above.bottom(), first.top);
  EXPECT_EQ(above.left, first.left);
}

TEST(ChromeShading, EdgesKeepTheBackColourAndStayVisibleOnIt) {
  for (int back = 0; back < 16; ++back) {
    SCOPED_TRACE(back);
    const std::uint8_t light = light_shade_attr(back), dark = dark_shade_attr(back);
    EXPECT_EQ(light >> 4, back);
    EXPECT_EQ(dark >> 4, back);
    EXPECT_NE(light & 15, dark & 15);
    // Only the dark edge is compared with the back colour; the light one just has to differ from
    // the dark one.
    EXPECT_NE(dark & 15, back) << "the dark edge vanishes into the back colour";
  }
  EXPECT_EQ(light_shade_attr(7), make_attr(15, 7));
  EXPECT_EQ(dark_shade_attr(7), make_attr(0, 7));
}

}  // namespace
}  // namespace tk
