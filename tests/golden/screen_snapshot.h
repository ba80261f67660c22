#pragma once
// A whole screen as a text file that a person can read and diff: the title, the caret, the 25
// text rows in UTF-8, and the 25 attribute rows with one letter per cell and a legend naming
// each letter's attribute.

#include <string>
#include <string_view>

#include "toolkit/terminal/cell_grid.h"

namespace golden::testing {

std::string snapshot(std::string_view title, const tk::Frame& frame);

}  // namespace golden::testing
