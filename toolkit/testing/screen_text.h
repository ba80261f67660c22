#pragma once
// Reading the composed screen back as text, for tests of every window: text rows and attribute
// rows are compared separately, so that a failure prints readable text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/draw/painter.h"
#include "toolkit/terminal/cell_grid.h"

namespace tk::testing {

// The characters of len cells from (row, col), as code-page-437 bytes, clipped to the screen.
std::string row_text(const CellGrid& grid, int row, int col = 0, int len = kScreenCols);
std::string row_text(const Frame& frame, int row, int col = 0, int len = kScreenCols);

// One string per row of the rectangle.
std::vector<std::string> region_text(const CellGrid& grid, Rect rect);
std::vector<std::string> region_text(const Frame& frame, Rect rect);
// The same joined with line breaks, for failure messages.
std::string region_dump(const Frame& frame, Rect rect);

// Attributes as two hexadecimal digits per cell ("70701F"): back colour, then fore colour.
std::string attr_row(const CellGrid& grid, int row, int col = 0, int len = kScreenCols);
std::string attr_row(const Frame& frame, int row, int col = 0, int len = kScreenCols);
// n cells of one attribute, in the form attr_row gives.
std::string attr_run(std::uint8_t attr, int n);

// The first place (row, col), reading row by row, where text stands; nullopt when nowhere.
std::optional<std::pair<int, int>> find_text(const CellGrid& grid, std::string_view text);
std::optional<std::pair<int, int>> find_text(const Frame& frame, std::string_view text);

}  // namespace tk::testing
