#pragma once
// The fixed texts of the about and licence windows, each line exactly as wide as it is printed.

#include <string>
#include <vector>

namespace info {

// 15 lines: the first 41 characters wide, the second 39, the rest 40.
const std::vector<std::string>& about_text();
// 18 lines of 42 characters.
const std::vector<std::string>& disclaimer_text();

}  // namespace info
