// Whether a painter draws within a part of its control decides what a control may leave
// undrawn: the answer must be that of the clip's intersection with the part, whatever the
// origin, and yes for a painter that can draw nothing.

#include <gtest/gtest.h>

#include "toolkit/draw/painter.h"

namespace tk {
namespace {

TEST(PainterClip, DrawsWithinAPartExactlyWhenItsClipLiesInside) {
  CellGrid grid;
  const Rect clips[] = {
      {6, 12, 2, 32},
      {6, 12, 1, 1},
      {0, 0, kScreenRows, kScreenCols},
      {24, 79, 1, 1},
  };
  for (const Rect& clip : clips) {
    for (const int origin_row : {0, 5}) {
      for (const int origin_col : {0, 11}) {
        const Painter painter(grid, origin_row, origin_col, clip);
        for (int top = -1; top <= 8; ++top) {
          for (int left = -1; left <= 14; left += 3) {
            for (const int height : {0, 1, 2, 3, 25}) {
              for (const int width : {0, 1, 31, 32, 33, 80}) {
                const Rect local{top, left, height, width};
                const Rect screen{origin_row + top, origin_col + left, height, width};
                EXPECT_EQ(painter.draws_within(local), screen.intersect(clip) == clip)
                    << "clip " << clip.top << "," << clip.left << " " << clip.height << "x"
                    << clip.width << ", origin " << origin_row << "," << origin_col << ", part "
                    << top << "," << left << " " << height << "x" << width;
              }
            }
          }
        }
      }
    }
  }
  // A clip off the screen leaves nothing to draw: every part holds all of it.
  const Painter nowhere(grid, 0, 0, Rect{30, 0, 2, 10});
  EXPECT_TRUE(nowhere.draws_within(Rect{0, 0, 1, 1}));
}

}  // namespace
}  // namespace tk
