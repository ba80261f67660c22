/*
 * Holds the wording of the three help pages as compile-time constants and hands them out by
 * reference, valid for the whole run. The padding is not stored with the text: the help window
 * passes each line through printed_help_line() just before printing it.
 */
#include "info/help_pages.h"

namespace info {
namespace {

constexpr std::size_t kPaddedWidth = 39;

// Fills all 14 entries of HelpPage::lines. A fifteenth would not compile; a missing one would be
// an empty view and print as a blank line.
constexpr HelpPage kKeyboard{
    "Keyboard Help",
    {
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
    },
};

constexpr HelpPage kMouse{
    "Mouse Help",
    {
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
    },
};

constexpr HelpPage kMiscellaneous{
    "Miscellaneous Help",
    {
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
    },
};

}  // namespace

const HelpPage& keyboard_page() {
  return kKeyboard;
}
const HelpPage& mouse_page() {
  return kMouse;
}
const HelpPage& miscellaneous_page() {
  return kMiscellaneous;
}

std::string printed_help_line(std::string_view line) {
  std::string printed(line);
  // The test is needed because resize() would also shorten: "Press Cancel to return to the
  // previously" has 40 characters and would lose its last. An empty line becomes 39 blanks.
  if (printed.size() < kPaddedWidth) printed.resize(kPaddedWidth, ' ');
  return printed;
}

}  // namespace info
