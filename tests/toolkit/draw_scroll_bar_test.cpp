// A scroll bar drawn through any clip writes exactly the cells of the whole bar that lie inside
// the clip, and nothing beside them: a repaint of a few lines of a list draws part of its bar.

#include <gtest/gtest.h>

#include <string>

#include "toolkit/controls/scroll_bar.h"
#include "toolkit/draw/screen_elements.h"

namespace tk {
namespace {

const Cell kUntouched{'#', 0x70};
constexpr int kOriginRow = 4;
constexpr int kOriginCol = 10;

CellGrid drawn(const VScrollBar& bar, const Rect& clip, bool enabled) {
  CellGrid grid;
  grid.fill(kUntouched);
  Painter painter(grid, kOriginRow, kOriginCol, clip);
  bar.draw(painter, ScreenElements(), enabled);
  return grid;
}

std::string column(const CellGrid& grid, int col) {
  std::string out;
  for (int row = 0; row < kScreenRows; ++row) out += static_cast<char>(grid.at(row, col).ch);
  return out;
}

TEST(ScrollBarDrawing, AClipTakesTheWholeBarsCellsInsideItAndNoOthers) {
  for (int length : {1, 2, 3, 5, 9}) {
    for (int position : {0, 3, 20}) {
      for (bool enabled : {true, false}) {
        VScrollBar bar;
        bar.top = 1;
        bar.col = 6;
        bar.length = length;
        bar.total = 30;
        bar.page = 5;
        bar.position = position;
        const CellGrid whole = drawn(bar, Rect{0, 0, kScreenRows, kScreenCols}, enabled);
        const int col = kOriginCol + bar.col;
        const int top = kOriginRow + bar.top;
        // The bar's own cells are all written, in the bar's colours.
        for (int row = top; row < top + length; ++row) ASSERT_NE(whole.at(row, col), kUntouched);
        const Rect clips[] = {
            {top, col, length, 1},              // exactly the bar
            {top + 1, 0, 1, kScreenCols},       // one row below the up arrow
            {top + length - 1, col, 1, 1},      // the last cell
            {0, 0, top + 2, kScreenCols},       // from above down to its second row
            {top + 2, col - 3, 30, 4},          // from its third row to the screen's foot
            {top, col + 1, length, 5},          // beside it: nothing
            {top, 0, length, col},              // on its other side: nothing
            {top + length, 0, 3, kScreenCols},  // under it: nothing
        };
        for (const Rect& clip : clips) {
          CellGrid want;
          want.fill(kUntouched);
          const Rect in_screen = clip.intersect(Rect{0, 0, kScreenRows, kScreenCols});
          for (int row = in_screen.top; row < in_screen.bottom(); ++row) {
            for (int c = in_screen.left; c < in_screen.right(); ++c) {
              want.at(row, c) = whole.at(row, c);
            }
          }
          const CellGrid got = drawn(bar, clip, enabled);
          ASSERT_TRUE(got == want)
              << "length " << length << ", position " << position << (enabled ? "" : ", disabled")
              << ", clip " << clip.top << "," << clip.left << " " << clip.height << "x"
              << clip.width << "\n  got  " << column(got, col) << "\n  want " << column(want, col);
        }
      }
    }
  }
}

TEST(ScrollBarDrawing, TheThumbReachesBothEndsOfTheTrackAtTheExtremes) {
  VScrollBar bar;
  bar.top = 0;
  bar.col = 0;
  bar.length = 7;
  bar.total = 40;
  bar.page = 5;
  const int first_track_row = kOriginRow + 1;
  const int last_track_row = kOriginRow + bar.length - 2;
  const struct {
    int position;
    int thumb_row;
  } cases[] = {{0, first_track_row}, {35, last_track_row}, {99, last_track_row}};
  for (const auto& c : cases) {
    bar.position = c.position;
    const CellGrid grid = drawn(bar, Rect{0, 0, kScreenRows, kScreenCols}, true);
    for (int row = kOriginRow; row < kOriginRow + bar.length; ++row) {
      const std::uint8_t want = row == kOriginRow                    ? cp437::kArrowUp
                                : row == kOriginRow + bar.length - 1 ? cp437::kArrowDown
                                : row == c.thumb_row                 ? VScrollBar::kThumbChar
                                                                     : cp437::kLightShade;
      EXPECT_EQ(grid.at(row, kOriginCol).ch, want) << "position " << c.position << ", row " << row;
    }
    // Disabled, the track shows no thumb.
    const CellGrid disabled = drawn(bar, Rect{0, 0, kScreenRows, kScreenCols}, false);
    EXPECT_EQ(disabled.at(c.thumb_row, kOriginCol).ch, cp437::kLightShade);
  }
}

}  // namespace
}  // namespace tk
