#pragma once
// Where the 80 x 25 screen goes in a terminal of any size: centred, the rest left blank. A
// terminal smaller than the screen shows only a request to enlarge it.

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/terminal/cell_grid.h"
#include "toolkit/terminal/event.h"
#include "toolkit/terminal/renderer.h"

namespace tk {

inline constexpr std::string_view kEnlargeNotice = "Please enlarge the window to 80 x 25";

struct Placement {
  int terminal_rows = kScreenRows;
  int terminal_cols = kScreenCols;
  bool too_small = false;
  int row_offset = 0;  // terminal cell of the screen's top-left corner
  int col_offset = 0;
  bool operator==(const Placement&) const = default;
};

// Sizes of 0 or less (a terminal that does not tell) count as 80 x 25.
Placement place_screen(int terminal_rows, int terminal_cols);

ScreenOffset screen_offset(const Placement& placement);

// The mouse event in screen cells; nothing when it lies outside the screen or the screen is
// not shown. Inline: every mouse report is mapped.
inline std::optional<MouseEvent> to_screen(const Placement& placement, MouseEvent ev) {
  if (placement.too_small) return std::nullopt;
  ev.row -= placement.row_offset;
  ev.col -= placement.col_offset;
  if (!CellGrid::inside(ev.row, ev.col)) return std::nullopt;
  return ev;
}

// The bytes that hide the cursor, clear the terminal and show the enlarge notice centred,
// word-wrapped to the terminal's width.
std::string enlarge_notice_bytes(const Placement& placement);

}  // namespace tk
