#pragma once
// Where a form's window lies on the screen: its frame's cells by its state, and the slots of the
// icons that minimised windows show as. The chrome draws there, and menus open beside it.

#include "toolkit/draw/painter.h"
#include "toolkit/terminal/cell_grid.h"

namespace tk {

class Form;

// The cells the window's frame occupies: the whole screen when maximised, screen_rect()
// otherwise. Minimised windows show as icons instead (icon_rect).
Rect window_rect(const Form& form);

// Minimised windows show as small labelled icons along the bottom of the desktop, one per slot.
inline constexpr int kIconRows = 3, kIconCols = 12, kIconGap = 1;
Rect icon_rect(int slot);

}  // namespace tk
