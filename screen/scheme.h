#pragma once
// The program's own use of the screen element table: the nine element groups that the control
// panel colours, the wallpaper patterns it offers, and the recolouring of the main window.

#include <array>
#include <cstdint>
#include <string_view>

#include "forms/elements.h"
#include "toolkit/application/application.h"

namespace screen {

inline constexpr int kGroupCount = 9;

// The texts of the element list, by list entry.
inline constexpr std::array<std::string_view, kGroupCount> kGroupTexts = {
    "AccessKey",  "Active Border",     "Command Button", "Desktop Colors", "Disabled Items",
    "Units List", "Help & About Text", "Labels",         "Title Bar"};

// The element map: the fore element of each list entry. A group's back element, where it has one,
// is the element just below its fore element.
inline constexpr std::array<std::int16_t, kGroupCount> kElementMap = {
    tk::ScreenElements::kAccessKey,    tk::ScreenElements::kActiveBorderFore,
    tk::ScreenElements::kButtonText,   tk::ScreenElements::kDesktopFore,
    tk::ScreenElements::kDisabledText, forms::elements::kUnitsListText,
    forms::elements::kHelpAboutText,   forms::elements::kLabelsText,
    tk::ScreenElements::kTitleBarText};

// "AccessKey", "Command Button" and "Disabled Items" colour text on whatever lies behind it.
constexpr bool has_back_element(int entry) {
  return entry != 0 && entry != 2 && entry != 4;
}

struct Wallpaper {
  std::string_view text;
  std::int16_t character;  // the code-page-437 character that the desktop pattern element takes
};

// In list order; the list index is what the settings file keeps.
inline constexpr std::array<Wallpaper, 8> kWallpapers = {{
    {"Default", 176},
    {"Shading 1", 177},
    {"Shading 2", 178},
    {"Faces", 2},
    {"Dots", 254},
    {"Plain", 219},
    {"Notes", 13},
    {"Hearts", 3},
}};

// Copies the units list and labels elements into the main window's list, labels, option buttons
// and input box, addressing each control by its name; each element is read afresh for each
// assignment. Error 423 when the main window lacks one of the names.
void recolour_main_window(tk::Application& app);

}  // namespace screen
