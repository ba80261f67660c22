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
  const Rect shown{client.top + visible.top, client.left + visible.left, visible.height,
                   visible.width};
  if (mark.whole) return shown.intersect(client);
  const Rect at = c.client_rect();
  const Rect part{client.top + at.top + mark.part.top, client.left + at.left + mark.part.left,
                  mark.part.height, mark.part.width};
  return part.intersect(shown).intersect(client);
}

void add_frame_cells(const WindowManager& windows, const Form& form, DamageRegion& damage) {
  if (!form.visible()) return;
  if (form.window_state() == WindowState::Minimized) {
    damage.add(icon_rect(windows.icon_slot(form)));
    return;
  }
  // Four strips that touch without overlapping, so that none is merged into a rectangle over
  // the client area: the title bar; the left edge; the right edge with the shadow beside it; the
  // bottom edge with the shadow below it.
  const Rect r = window_rect(form);
  damage.add(Rect{r.top, r.left, 1, r.width - 1});
  damage.add(Rect{r.top + 1, r.left, r.height - 2, 1});
  damage.add(Rect{r.top, r.right() - 1, r.height - 1, 1 + kShadowCols});
  damage.add(Rect{r.bottom() - 1, r.left, 1 + kShadowRows, r.width + kShadowCols});
  if (const Control* focused = form.active_control()) {
    damage.add(marked_cells(DamageMarks::ControlMark{focused, Rect{}, true}), focused);
  }
}

}  // namespace tk
