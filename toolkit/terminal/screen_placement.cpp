/*
 * Centres the fixed-size screen in a terminal and composes the notice shown when it does not fit.
 * The placement is worked out first; the offsets and the notice are then derived from it alone, so
 * no state is kept between calls.
 */
#include "toolkit/terminal/screen_placement.h"

#include <vector>

namespace tk {
namespace {

std::vector<std::string_view> wrap_words(std::string_view text, int width) {
  std::vector<std::string_view> lines;
  const auto w = static_cast<std::size_t>(width < 1 ? 1 : width);
  while (!text.empty()) {
    std::size_t len = text.size();
    if (len > w) {
      // Searching from index w, not w - 1, lets a word that ends exactly at the width stay whole.
      // With no usable space the word is cut at w, so each pass takes at least one character and
      // the loop ends.
      const std::size_t space = text.rfind(' ', w);
      len = space == std::string_view::npos || space == 0 ? w : space;
    }
    lines.push_back(text.substr(0, len));
    text.remove_prefix(len);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  return lines;
}

}  // namespace

Placement place_screen(int terminal_rows, int terminal_cols) {
  Placement p;
  if (terminal_rows <= 0 || terminal_cols <= 0) return p;
  p.terminal_rows = terminal_rows;
  p.terminal_cols = terminal_cols;
  p.too_small = terminal_rows < kScreenRows || terminal_cols < kScreenCols;
  if (!p.too_small) {
    // An odd spare row goes below: 30 rows give (30 - 25) / 2 = 2 above and 3 below.
    p.row_offset = (terminal_rows - kScreenRows) / 2;
    p.col_offset = (terminal_cols - kScreenCols) / 2;
  }
  return p;
}

ScreenOffset screen_offset(const Placement& placement) {
  return ScreenOffset{placement.row_offset, placement.col_offset, placement.terminal_cols};
}

std::string enlarge_notice_bytes(const Placement& placement) {
  std::string out = "\x1b[?25l\x1b[0m\x1b[2J";
  const auto lines = wrap_words(kEnlargeNotice, placement.terminal_cols);
  const int rows = static_cast<int>(lines.size());
  int row = placement.terminal_rows > rows ? (placement.terminal_rows - rows) / 2 : 0;
  for (const std::string_view line : lines) {
    // Lines that do not fit below are dropped, as writing them would pile them up on the bottom
    // row.
    if (row >= placement.terminal_rows) break;
    const int col = (placement.terminal_cols - static_cast<int>(line.size())) / 2;
    out += "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H";
    out += line;
    ++row;
  }
  return out;
}

}  // namespace tk
