/*
 * Works out the screen cells of a window's frame and of the icons, whose slots fill rows from the
 * bottom up.
 */
#include "toolkit/forms/window_geometry.h"

#include <algorithm>

#include "toolkit/forms/form.h"

namespace tk {

namespace {

inline constexpr int kIconsPerRow = (kScreenCols - kIconGap) / (kIconCols + kIconGap);

}  // namespace

Rect window_rect(const Form& form) {
  if (form.window_state() == WindowState::Maximized) return Rect{0, 0, kScreenRows, kScreenCols};
  return Rect{form.top(), form.left(), form.height(), form.width()};
}

Rect icon_rect(int slot) {
  slot = std::max(slot, 0);
  const int rows_up = slot / kIconsPerRow;
  // Rows that would pass the top are held at row 0, so icons there share cells.
  const int top = std::max(0, kScreenRows - kIconRows * (rows_up + 1));
  const int left = kIconGap + (slot % kIconsPerRow) * (kIconCols + kIconGap);
  return Rect{top, left, kIconRows, kIconCols};
}

}  // namespace tk
