/*
 * Turns cells of the composed screen into strings that tests can compare. The Frame overloads pass
 * their grid to the CellGrid versions, and the readers of whole rectangles and the search build on
 * row_text. Cells off the screen are dropped without an error, so a result may be shorter than the
 * length asked for.
 */
#include "toolkit/testing/screen_text.h"

#include <algorithm>

namespace tk::testing {

namespace {

// The cells of the row that lie on the screen, as a column range.
std::pair<int, int> clipped(int col, int len) {
  // Column -2 with length 5 gives the range 0 to 3: the two cells off the left edge are lost, not
  // shifted. A start beyond the right edge gives an empty range, because the end is raised to the
  // start.
  const int first = std::max(col, 0);
  const int last = std::min(col + std::max(len, 0), kScreenCols);
  return {first, std::max(first, last)};
}

}  // namespace

std::string row_text(const CellGrid& grid, int row, int col, int len) {
  std::string out;
  if (row < 0 || row >= kScreenRows) return out;
  const auto [first, last] = clipped(col, len);
  for (int c = first; c < last; ++c) out += static_cast<char>(grid.at(row, c).ch);
  return out;
}

std::string row_text(const Frame& frame, int row, int col, int len) {
  return row_text(frame.grid, row, col, len);
}

std::vector<std::string> region_text(const CellGrid& grid, Rect rect) {
  std::vector<std::string> rows;
  for (int row = rect.top; row < rect.bottom(); ++row) {
    // A row off the screen adds an empty string, so entry i still belongs to row rect.top + i.
    rows.push_back(row_text(grid, row, rect.left, rect.width));
  }
  return rows;
}

std::vector<std::string> region_text(const Frame& frame, Rect rect) {
  return region_text(frame.grid, rect);
}

std::string region_dump(const Frame& frame, Rect rect) {
  std::string out;
  for (const std::string& row : region_text(frame, rect)) out += row + "\n";
  return out;
}

std::string attr_run(std::uint8_t attr, int n) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (int i = 0; i < n; ++i) {
    out += kHex[attr >> 4];
    out += kHex[attr & 15];
  }
  return out;
}

std::string attr_row(const CellGrid& grid, int row, int col, int len) {
  std::string out;
  if (row < 0 || row >= kScreenRows) return out;
  const auto [first, last] = clipped(col, len);
  for (int c = first; c < last; ++c) out += attr_run(grid.at(row, c).attr, 1);
  return out;
}

std::string attr_row(const Frame& frame, int row, int col, int len) {
  return attr_row(frame.grid, row, col, len);
}

std::optional<std::pair<int, int>> find_text(const CellGrid& grid, std::string_view text) {
  // An empty string would otherwise match at column 0 of the first row.
  if (text.empty()) return std::nullopt;
  for (int row = 0; row < kScreenRows; ++row) {
    // The whole row is read from column 0, so an index in the string is also the screen column.
    // Text that runs over from one row to the next is not found.
    const std::string line = row_text(grid, row);
    const std::size_t at = line.find(text);
    if (at != std::string::npos) return std::pair{row, static_cast<int>(at)};
  }
  return std::nullopt;
}

std::optional<std::pair<int, int>> find_text(const Frame& frame, std::string_view text) {
  return find_text(frame.grid, text);
}

}  // namespace tk::testing
