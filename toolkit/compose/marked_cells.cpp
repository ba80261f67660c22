/*
 * Turns a control's mark, kept relative to the control, into screen cells by adding the window's
 * client origin and the control's place, then clipping to what shows.
 */
#include "toolkit/compose/marked_cells.h"

#include "toolkit/windows/window_frame.h"
#include "toolkit/windows/window_manager.h"

namespace tk {

Rect marked_cells(const DamageMarks::ControlMark& mark) {
  const Control& c = *mark.control;
  const Form& form = c.form();
  if (!form.visible() || form.window_state() == WindowState::Minimized) return Rect{};
  const Rect client = form.client_screen_rect();
  const Rect visible = c.client_visible_rect();
  // The visible part is relative to the client area: a client at row 5 and a visible part at row 2
  // give screen row 7.
  const Rect shown{client.top + visible.top, client.left + visible.left, visible.height,
                   visible.width};
  if (mark.whole) return shown.intersect(client);
  const Rect at = c.client_rect();
  const Rect part{client.top + at.top + mark.part.top, client.left + at.left + mark.part.left,
                  mark.part.height, mark.part.width};
  return part.intersect(shown).intersect(client);
}

void add_frame_cells(const WindowManager& windows, const Form& form, DamageRegion& damage) {
  visit_frame_cells(windows, form, [&](const Rect& r, const Control* by) { damage.add(r, by); });
}

}  // namespace tk
