#pragma once
// The three fixed pages of the help window.

#include <array>
#include <cstddef>
#include <string_view>

namespace info {

inline constexpr int kHelpPageLines = 14;
inline constexpr std::size_t kHelpLineWidth = 40;

// A page line as printed: blanks up to 39 characters; the 40-character lines stand as they are.
// Laid out when the program is built, so opening a page builds no strings.
class PrintedHelpLine {
 public:
  constexpr explicit PrintedHelpLine(std::string_view line) {
    // A line too long for the box stops the build here rather than being cut on the screen.
    if (line.size() > kHelpLineWidth) throw "a help line is wider than its box";
    size_ = line.size() < kPaddedWidth ? kPaddedWidth : line.size();
    for (std::size_t i = 0; i < kHelpLineWidth; ++i) text_[i] = i < line.size() ? line[i] : ' ';
  }
  constexpr std::string_view text() const { return {text_.data(), size_}; }

 private:
  static constexpr std::size_t kPaddedWidth = 39;
  std::array<char, kHelpLineWidth> text_{};
  std::size_t size_ = 0;
};

struct HelpPage {
  std::string_view title;
  std::array<std::string_view, kHelpPageLines> lines;
  std::array<PrintedHelpLine, kHelpPageLines> printed;
};

const HelpPage& keyboard_page();
const HelpPage& mouse_page();
const HelpPage& miscellaneous_page();

}  // namespace info
