/*
 * Holds the text of the three help pages as constants finished at compile time. Each page goes
 * through page_of(), which stores the title, the lines as written and a padded copy of every line
 * ready for printing. The accessors at the end hand out references to these constants, so showing
 * a page involves no formatting.
 */
#include "info/help_pages.h"

#include <utility>

namespace info {
namespace {

using Lines = std::array<std::string_view, kHelpPageLines>;

// PrintedHelpLine has no default constructor, so the array cannot be created empty and filled in a
// loop. The index pack, 0 to 13, constructs every element in place instead.
template <std::size_t... I>
constexpr HelpPage page_of(std::string_view title, const Lines& lines, std::index_sequence<I...>) {
  // An 11-character line such as "conversion." gains 28 blanks to reach 39, and an empty line
  // becomes 39 blanks. A 40-character line keeps its length.
  return HelpPage{title, lines, {PrintedHelpLine(lines[I])...}};
}

// Supplies the index pack so that pages give only a title and lines. More than 14 lines do not
// compile, while fewer leave the remaining ones empty and they print as blanks.
constexpr HelpPage page_of(std::string_view title, const Lines& lines) {
  return page_of(title, lines, std::make_index_sequence<kHelpPageLines>{});
}

constexpr HelpPage kKeyboard =
    page_of("Keyboard Help", {
                                 "Tab & Shift + Tab to move between Units",
                                 "List, Input Box, Convert Button and the",
                                 "Metric - Imperial Buttons.  Up-Down",
                                 "Arrow keys to switch Metric - Imperial.",
                                 "",
                                 "Alt + Access Key (highlighted) to move",
                                 "directly to desired option.",
                                 "",
                                 "Cursor keys to move among Units List",
                                 "options. Spacebar to select.",
                                 "",
                                 "Enter to calculate the Input entry.",
                                 "Alt + - to activate window control boxes",
                                 "on Help, Screen, About & Calculator.",
                             });

constexpr HelpPage kMouse = page_of("Mouse Help", {
                                                      "Click Mouse on appropriate button to",
                                                      "perform desired task or change.",
                                                      "",
                                                      "Click on scrollbars in Units List to",
                                                      "browse through the list. Double click",
                                                      "on a set of units to select them for",
                                                      "conversion.",
                                                      "",
                                                      "Click on Convert Button to calculate",
                                                      "conversion.",
                                                      "",
                                                      "Click on Window Control Box to activate.",
                                                      "",
                                                      "Click on up/down arrow keys to size.",
                                                  });

// Eight entries carry the page, counting the blank third one, and six empty ones fill it up to 14.
constexpr HelpPage kMiscellaneous =
    page_of("Miscellaneous Help", {
                                      "Alt + C or click to show the calculator.",
                                      "Click or Ctrl + F4 to hide calculator.",
                                      "",
                                      "Alt + S or click for Screen options.",
                                      "Press OK to save new settings. Press",
                                      "Default for standard mono settings.",
                                      "Press Cancel to return to the previously",
                                      "saved settings.",
                                      "",
                                      "",
                                      "",
                                      "",
                                      "",
                                      "",
                                  });

}  // namespace

// The constants last for the whole program, so callers may keep the reference.
const HelpPage& keyboard_page() {
  return kKeyboard;
}
// The middle page is requested from both directions, by more() and by back().
const HelpPage& mouse_page() {
  return kMouse;
}
const HelpPage& miscellaneous_page() {
  return kMiscellaneous;
}

}  // namespace info
