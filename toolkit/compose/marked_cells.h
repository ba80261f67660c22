#pragma once
// Where what a control or a window's frame marked lies on the screen, as the composer draws it.

#include "toolkit/compose/damage_marks.h"
#include "toolkit/compose/damage_region.h"
#include "toolkit/forms/form.h"
#include "toolkit/windows/window_frame.h"
#include "toolkit/windows/window_manager.h"

namespace tk {

class WindowManager;

// The screen cells of the control's mark that show: inside the control's visible part and its
// window's client area; none while its window is hidden or an icon.
Rect marked_cells(const DamageMarks::ControlMark& mark);

// A window's frame as it is now: the border, the title bar and the shadow, each strip a
// rectangle of its own, and the focused control; or its icon. visit(rect, control whose cells
// rect is, or nullptr).
template <class Visit>
void visit_frame_cells(const WindowManager& windows, const Form& form, Visit&& visit);

// The same into damage.
void add_frame_cells(const WindowManager& windows, const Form& form, DamageRegion& damage);

template <class Visit>
void visit_frame_cells(const WindowManager& windows, const Form& form, Visit&& visit) {
  if (!form.visible()) return;
  if (form.window_state() == WindowState::Minimized) {
    visit(icon_rect(windows.icon_slot(form)), nullptr);
    return;
  }
  // Four strips that touch without overlapping, so that none is merged into a rectangle over
  // the client area: the title bar; the left edge; the right edge with the shadow beside it; the
  // bottom edge with the shadow below it.
  const Rect r = window_rect(form);
  visit(Rect{r.top, r.left, 1, r.width - 1}, nullptr);
  visit(Rect{r.top + 1, r.left, r.height - 2, 1}, nullptr);
  visit(Rect{r.top, r.right() - 1, r.height - 1, 1 + kShadowCols}, nullptr);
  visit(Rect{r.bottom() - 1, r.left, 1 + kShadowRows, r.width + kShadowCols}, nullptr);
  if (const Control* focused = form.active_control())
    visit(marked_cells(DamageMarks::ControlMark{focused, Rect{}, true}), focused);
}

}  // namespace tk
