#pragma once
// The three fixed pages of the help window.

#include <array>
#include <string>
#include <string_view>

namespace info {

inline constexpr int kHelpPageLines = 14;

struct HelpPage {
  std::string_view title;
  std::array<std::string_view, kHelpPageLines> lines;
};

const HelpPage& keyboard_page();
const HelpPage& mouse_page();
const HelpPage& miscellaneous_page();

// A page line as printed: blanks up to 39 characters; the 40-character lines stand as they are.
std::string printed_help_line(std::string_view line);

}  // namespace info
