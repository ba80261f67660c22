#pragma once
// The screen elements by what the program uses them for. The toolkit names elements 9 to 14 for
// the menus and scroll bars it was made with; the program colours its own controls with them.

#include "toolkit/draw/screen_elements.h"

namespace forms::elements {

using E = tk::ScreenElements;

// The main window's units list.
inline constexpr E::Index kUnitsListText = E::kMenuText;
inline constexpr E::Index kUnitsListBack = E::kMenuBack;
// The text boxes of the help, about and licence windows.
inline constexpr E::Index kHelpAboutText = E::kMenuSelectedText;
inline constexpr E::Index kHelpAboutBack = E::kMenuSelectedBack;
// The main window's labels, option buttons and input box.
inline constexpr E::Index kLabelsText = E::kScrollBarFore;
inline constexpr E::Index kLabelsBack = E::kScrollBarBack;

}  // namespace forms::elements
