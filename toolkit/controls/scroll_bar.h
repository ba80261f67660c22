#pragma once
// What the list controls draw around their content: the border of an entry field (list box, text
// box) and a vertical scroll bar of one column: an arrow at each end, a track between them and a
// thumb whose place in the track shows the first visible line. The scroll bar serves the list box
// and the open drop-down list of the combo box, which own the scrolling; it only draws and
// hit-tests.

#include <cstdint>

#include "toolkit/draw/painter.h"

namespace tk {

class ScreenElements;

// A single-line box on the edge of local in attr; with the three-dimensional look (element 15)
// it is shaded from back as a sunken field: top and left edges dark, bottom and right edges light.
void draw_field_border(Painter& painter, Rect local, std::uint8_t attr, int back,
                       const ScreenElements& elements);

enum class ScrollPart { None, ArrowUp, ArrowDown, PageUp, PageDown, Thumb };

struct VScrollBar {
  static constexpr std::uint8_t kThumbChar = 254;

  // Where the bar stands, in the owner's coordinates; length counts both arrows.
  int top = 0;
  int col = 0;
  int length = 0;
  // The scrolled content: total lines, lines shown at once, first line shown.
  int total = 0;
  int page = 1;
  int position = 0;

  int max_position() const { return total > page ? total - page : 0; }
  int track_length() const { return length > 2 ? length - 2 : 0; }
  // Offset of the thumb inside the track, 0..track_length()-1; -1 when there is no track.
  int thumb_offset() const;
  // The position that puts the thumb at offset (0..track_length()-1) of the track.
  int position_for_offset(int offset) const;

  // Arrows and track in 14 on 13 (8 on 13 when disabled, without thumb), the thumb in 13 on 14.
  void draw(Painter& painter, const ScreenElements& elements, bool enabled) const;
  // What lies under (row, col) of the owner's coordinates.
  ScrollPart hit(int row, int column) const;
  // The first line to show after a press on an arrow (one line) or on the track (one page), not
  // yet clamped; the thumb and None leave position as it is, the thumb being dragged instead.
  int position_after_press(ScrollPart part) const;
};

}  // namespace tk
