#pragma once
// Where what a control or a window's frame marked lies on the screen, as the composer draws it.

#include "toolkit/compose/damage_marks.h"
#include "toolkit/compose/damage_region.h"

namespace tk {

class WindowManager;

// The screen cells of the control's mark that show: inside the control's visible part and its
// window's client area; none while its window is hidden or an icon.
Rect marked_cells(const DamageMarks::ControlMark& mark);

// A window's frame as it is now: the border, the title bar and the shadow, each strip a
// rectangle of its own, and the focused control; or its icon.
void add_frame_cells(const WindowManager& windows, const Form& form, DamageRegion& damage);

}  // namespace tk
