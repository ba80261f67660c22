#pragma once
// The shadow of a window drawn into a test frame: the column right of it and the row below it
// turn grey on black over whatever they hold, as the toolkit's windows cast it. The window's rows
// and the shadow's are named as touched.

#include "toolkit/terminal/cell_grid.h"

namespace tk {

inline void cast_shadow(Frame& frame, int top, int left, int height, int width) {
  for (int row = top; row < top + height; ++row) {
    if (left + width < kScreenCols) frame.grid.at(row, left + width).attr = 0x08;
    frame.touched.add(row);
  }
  if (top + height < kScreenRows) {
    for (int c = left + 1; c <= left + width && c < kScreenCols; ++c)
      frame.grid.at(top + height, c).attr = 0x08;
    frame.touched.add(top + height);
  }
}

}  // namespace tk
