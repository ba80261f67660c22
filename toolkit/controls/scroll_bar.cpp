/*
 * Draws a field's border and a scroll bar, and converts between scroll positions and cells of the
 * track. draw and hit both place the thumb through thumb_offset, so they agree on its row while
 * the bar is enabled. Nothing here changes the bar's fields: a new position is returned for the
 * owner to apply.
 */
#include "toolkit/controls/scroll_bar.h"

#include <algorithm>

#include "toolkit/draw/screen_elements.h"
#include "toolkit/draw/shades.h"

namespace tk {

namespace {}  // namespace

void draw_field_border(Painter& painter, Rect local, std::uint8_t attr, int back,
                       const ScreenElements& elements) {
  if (local.height < 2 || local.width < 2) return;
  if (!elements.three_d()) {
    painter.box(local, attr);
    return;
  }
  // The whole box goes down dark first, then the bottom and right edges are overwritten. The
  // top-right corner stays dark; both bottom corners turn light.
  painter.box(local, dark_shade_attr(back));
  const std::uint8_t light = light_shade_attr(back);
  const int last_row = local.bottom() - 1;
  const int last_col = local.right() - 1;
  painter.put(last_row, local.left, cp437::kBottomLeft, light);
  painter.fill_row(last_row, local.left + 1, local.width - 2, cp437::kHorizontal, light);
  painter.put(last_row, last_col, cp437::kBottomRight, light);
  for (int r = local.top + 1; r < last_row; ++r) painter.put(r, last_col, cp437::kVertical, light);
}

// With 30 lines, 10 shown and a track of 10, max is 20: position 7 gives (63 + 10) / 20 = 3, and
// position 20 gives 190 / 20 = 9, the last cell.
int VScrollBar::thumb_offset() const {
  const int track = track_length();
  if (track <= 0) return -1;
  const int max = max_position();
  if (max == 0 || track == 1) return 0;
  const int pos = std::clamp(position, 0, max);
  // Rounded so that the thumb reaches both ends of the track exactly at the two extremes.
  return (pos * (track - 1) + max / 2) / max;
}

// Rounds to the nearest position: with max 20 and a track of 10, offset 3 gives (60 + 4) / 9 = 7.
// Positions can share a track cell, so a round trip may lose some: 1 goes to offset 0 and back to
// 0.
int VScrollBar::position_for_offset(int offset) const {
  const int track = track_length();
  const int max = max_position();
  if (track <= 1 || max == 0) return 0;
  const int clamped = std::clamp(offset, 0, track - 1);
  return (clamped * max + (track - 1) / 2) / (track - 1);
}

void VScrollBar::draw(Painter& painter, const ScreenElements& elements, bool enabled) const {
  if (length <= 0) return;
  const std::uint8_t bar =
      enabled ? elements.attr(ScreenElements::kScrollBarFore, ScreenElements::kScrollBarBack)
              : elements.attr(ScreenElements::kDisabledText, ScreenElements::kScrollBarBack);
  // Every scroll of a list draws its bar: the clip is asked once for the column, and each row
  // it holds is written once.
  const Rect& clip = painter.clip();
  const int screen_col = painter.origin_col() + col;
  if (screen_col < clip.left || screen_col >= clip.right()) return;
  const int screen_top = painter.origin_row() + top;
  // The grid writes below bypass put, so the clipping happens here: a bar of 10 from screen row 5,
  // under a clip of rows 8 to 11, draws i from 3 to 6.
  const int first = std::max(0, clip.top - screen_top);
  const int end = std::min(length, clip.bottom() - screen_top);
  if (first >= end) return;
  const int track = track_length();
  // The 1 skips the up arrow; -1 matches no row, so no thumb appears.
  const int thumb_at = enabled && track > 0 ? 1 + thumb_offset() : -1;
  const Cell up{cp437::kArrowUp, bar};
  const Cell down{cp437::kArrowDown, bar};
  const Cell shade{cp437::kLightShade, bar};
  const Cell thumb{kThumbChar,
                   elements.attr(ScreenElements::kScrollBarBack, ScreenElements::kScrollBarFore)};
  CellGrid& grid = painter.grid();
  for (int i = first; i < end; ++i) {
    const Cell cell = i == 0 ? up : i == length - 1 ? down : i == thumb_at ? thumb : shade;
    grid.at(screen_top + i, screen_col) = cell;
  }
}

ScrollPart VScrollBar::hit(int row, int column) const {
  if (column != col || row < top || row >= top + length) return ScrollPart::None;
  if (row == top) return ScrollPart::ArrowUp;
  if (row == top + length - 1) return ScrollPart::ArrowDown;
  // Bars of one or two rows have returned by now, so there is a track and thumb_offset is not -1.
  const int thumb_row = top + 1 + thumb_offset();
  if (row < thumb_row) return ScrollPart::PageUp;
  if (row > thumb_row) return ScrollPart::PageDown;
  return ScrollPart::Thumb;
}

int VScrollBar::position_after_press(ScrollPart part) const {
  switch (part) {
    case ScrollPart::ArrowUp:
      return position - 1;
    case ScrollPart::ArrowDown:
      return position + 1;
    case ScrollPart::PageUp:
      return position - page;
    case ScrollPart::PageDown:
      return position + page;
    case ScrollPart::Thumb:
    case ScrollPart::None:
      break;
  }
  return position;
}

}  // namespace tk
