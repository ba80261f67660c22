/*
 * Paints a fixed screen cell by cell, with a patterned desktop, a shadowed window, a list, a text
 * box and two buttons, and can then move the list's selection bar. Later puts overwrite earlier
 * ones, so the painting runs from the background to the details. The full frame gives a renderer a
 * whole screen to send, and moving the bar gives it a small change of two list lines. An attribute
 * byte holds the background in its high four bits and the foreground in its low four.
 */
#pragma once
// Representative frames for the renderer tests and benchmark: the patterned desktop with a
// window of controls. Header-only so that the benchmark can use it too.

#include <string_view>

#include "toolkit/terminal/cell_grid.h"

namespace tk::testing_support {

// The window covers rows 3 to 19 and columns 8 to 70. Its shadow reaches row 20 and column 72,
// which still fits a screen of 25 by 80; larger values have to leave room for it.
inline constexpr int kWindowTop = 3, kWindowLeft = 8, kWindowHeight = 17, kWindowWidth = 63;
// The list covers columns 11 to 44, clear of the text box, which starts at column 50.
inline constexpr int kListTop = kWindowTop + 3, kListLeft = kWindowLeft + 3, kListWidth = 34;
inline constexpr std::uint8_t kListAttr = 0x70, kListSelectedAttr = 0x1F;
inline constexpr int kTextBoxRow = kWindowTop + 3, kTextBoxLeft = kWindowLeft + 42;

namespace detail {

// Writes one cell per byte without wrapping or clipping, so the string has to fit the row from col
// on. Bytes are character codes of the grid, not UTF-8.
inline void text(CellGrid& g, int row, int col, std::string_view s, std::uint8_t attr) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    g.put(row, col + static_cast<int>(i), static_cast<std::uint8_t>(s[i]), attr);
  }
}

// line must be 0 to 11, an index into the twelve items.
inline void paint_list_line(CellGrid& g, int line, std::uint8_t attr) {
  static constexpr std::string_view kItems[] = {"kilometres - miles",
                                                "litres - gallons, Imperial",
                                                "metres - feet",
                                                "grams - ounces",
                                                "kilograms - pounds",
                                                "hectares - acres",
                                                "centimetres - inches",
                                                "litres - pints",
                                                "tonnes - tons",
                                                "Celsius - Fahrenheit",
                                                "square metres - square feet",
                                                "metres - yards"};
  const int row = kListTop + line;
  // The full width is blanked first, so that the bar's colour covers all 34 cells and not just
  // those under the text.
  for (int c = 0; c < kListWidth; ++c) g.put(row, kListLeft + c, ' ', attr);
  detail::text(g, row, kListLeft + 1, kItems[line], attr);
}

}  // namespace detail

inline Frame desktop_with_window() {
  Frame f;
  CellGrid& g = f.grid;
  g.fill(Cell{176, 0x07});
  const std::uint8_t body = 0x70, border = 0x7F;
  for (int r = 0; r < kWindowHeight; ++r) {
    for (int c = 0; c < kWindowWidth; ++c) g.put(kWindowTop + r, kWindowLeft + c, ' ', body);
  }
  for (int c = 0; c < kWindowWidth; ++c) {
    g.put(kWindowTop, kWindowLeft + c, ' ', 0x1F);  // title bar
    g.put(kWindowTop + kWindowHeight - 1, kWindowLeft + c, 196, border);
  }
  detail::text(g, kWindowTop, kWindowLeft + 24, "Conversions", 0x1F);
  for (int r = 1; r < kWindowHeight - 1; ++r) {
    g.put(kWindowTop + r, kWindowLeft, 179, border);
    g.put(kWindowTop + r, kWindowLeft + kWindowWidth - 1, 179, border);
  }
  // The corners come after the bottom line, which has already put its own character in both end
  // cells.
  g.put(kWindowTop + kWindowHeight - 1, kWindowLeft, 192, border);
  g.put(kWindowTop + kWindowHeight - 1, kWindowLeft + kWindowWidth - 1, 217, border);
  // Shadow: the desktop character in dark grey on black, right and below.
  for (int r = 1; r <= kWindowHeight; ++r) {
    g.put(kWindowTop + r, kWindowLeft + kWindowWidth, 176, 0x08);
    g.put(kWindowTop + r, kWindowLeft + kWindowWidth + 1, 176, 0x08);
  }
  // Starting two columns in, and one row down at the side, makes the shadow look cast to the lower
  // right.
  for (int c = 2; c < kWindowWidth + 2; ++c)
    g.put(kWindowTop + kWindowHeight, kWindowLeft + c, 176, 0x08);
  detail::text(g, kWindowTop + 2, kListLeft, "Units", 0x70);
  for (int line = 0; line < 12; ++line)
    detail::paint_list_line(g, line, line == 0 ? kListSelectedAttr : kListAttr);
  detail::text(g, kTextBoxRow - 1, kTextBoxLeft, "Input", 0x70);
  for (int c = 0; c < 16; ++c) g.put(kTextBoxRow, kTextBoxLeft + c, ' ', 0x1E);
  detail::text(g, kWindowTop + 10, kTextBoxLeft, " Convert ", 0x2F);
  detail::text(g, kWindowTop + 12, kTextBoxLeft, "  Exit   ", 0x2F);
  f.cursor_visible = true;
  f.cursor_row = kTextBoxRow;
  f.cursor_col = kTextBoxLeft;
  return f;
}

// from has to be the line now selected, 0 in a new frame, or two bars remain. The old line is
// repainted first, so with from equal to to the line ends up selected.
inline void move_list_selection(Frame& frame, int from, int to) {
  detail::paint_list_line(frame.grid, from, kListAttr);
  detail::paint_list_line(frame.grid, to, kListSelectedAttr);
}

}  // namespace tk::testing_support
