#pragma once
// The parts of the screen that belong to no control: the desktop, window borders, title bars,
// shadows and the icons of minimised windows.

#include "toolkit/draw/painter.h"
#include "toolkit/forms/window_geometry.h"
#include "toolkit/terminal/cell_grid.h"

namespace tk {

class Form;
class ScreenElements;

// Fills the screen with the desktop pattern (element 7 in 6 on 5), or with desktop_copy when
// element 7 is 0 and a copy exists.
void draw_desktop(CellGrid& grid, const ScreenElements& elements, const CellGrid* desktop_copy);

// Border, title bar (with control box and minimise/maximise buttons where the form has them),
// the client area filled with the form's back colour, and the shadow when active and element 3 is
// on. Controls are drawn afterwards by the caller. A minimised form draws nothing here.
// Only the cells inside clip are drawn.
void draw_window(CellGrid& grid, const Form& form, const ScreenElements& elements, bool active,
                 const Rect& clip = Rect{0, 0, kScreenRows, kScreenCols});

enum class ChromeHit {
  None,
  Client,
  Border,
  TitleBar,
  ControlBox,
  MinButton,
  MaxButton,
  SizeCorner
};
// What of a normal or maximised window lies under the screen cell.
ChromeHit hit_test_window(const Form& form, int row, int col);

// The icon of a minimised window, in its slot (icon_rect).
void draw_icon(CellGrid& grid, const Form& form, int slot, const ScreenElements& elements,
               bool active, const Rect& clip = Rect{0, 0, kScreenRows, kScreenCols});

}  // namespace tk
