// Only the damaged parts of the screen are drawn again, each through the whole z-order, so that
// what lies above a change is drawn over it.

#include "toolkit/compose/composer.h"

#include <algorithm>

#include "toolkit/forms/paint_order.h"
#include "toolkit/overlays/overlay_stack.h"
#include "toolkit/windows/window_chrome.h"
#include "toolkit/windows/window_frame.h"
#include "toolkit/windows/window_manager.h"

namespace tk {

void Composer::draw_form(CellGrid& grid, const Form& form, const Rect& area) const {
  const bool is_active = windows_.active() == &form;
  if (form.window_state() == WindowState::Minimized) {
    const int slot = windows_.icon_slot(form);
    if (!icon_rect(slot).intersect(area).empty())
      draw_icon(grid, form, slot, elements_, is_active, area);
    return;
  }
  const Rect window = window_rect(form);
  const Rect with_shadow{window.top, window.left, window.height + kShadowRows,
                         window.width + kShadowCols};
  if (with_shadow.intersect(area).empty()) return;
  draw_window(grid, form, elements_, is_active, area);
  if (!form.client_screen_rect().overlaps(area)) return;
  const auto draw = [&](Control* c) {
    // Most controls lie outside a small change: the cheapest test goes first.
    const Rect r = c->screen_rect();
    if (!r.overlaps(area) || !c->effectively_visible()) return;
    const Rect clip = c->visible_screen_rect().intersect(area);
    if (clip.empty()) return;
    Painter painter(grid, r.top, r.left, clip);
    const DrawContext context{elements_, is_active && form.active_control() == c, is_active};
    c->draw(painter, context);
  };
  // Without containers the paint order is the control list itself, and need not be built.
  const auto& controls = form.controls();
  if (std::none_of(controls.begin(), controls.end(),
                   [](const auto& c) { return c->container() != nullptr; })) {
    for (const auto& c : controls) draw(c.get());
  } else {
    for (Control* c : paint_order(form)) draw(c);
  }
}

void Composer::place_caret(Frame& frame) const {
  // A hidden caret has no place: frames that show the same compare equal.
  frame.cursor_visible = false;
  frame.cursor_row = 0;
  frame.cursor_col = 0;
  if (overlays_.hides_caret()) return;
  const Form* form = windows_.active();
  if (form == nullptr || form->window_state() == WindowState::Minimized) return;
  const Control* c = form->active_control();
  if (c == nullptr || !c->effectively_visible()) return;
  const auto caret = c->caret();
  if (!caret) return;
  const Rect r = c->screen_rect();
  const int row = r.top + caret->first;
  const int col = r.left + caret->second;
  // A window may reach past the screen's edge, and its caret with it.
  if (!CellGrid::inside(row, col) || !c->visible_screen_rect().contains(row, col)) return;
  frame.cursor_visible = true;
  frame.cursor_row = row;
  frame.cursor_col = col;
}

namespace {

// A window's client area is filled in full before its controls are drawn: a change inside it
// hides everything beneath, which need not be drawn first.
bool client_covers(const Form& form, const Rect& area) {
  if (form.window_state() == WindowState::Minimized) return false;
  const Rect r = window_rect(form);
  const Rect client{r.top + 1, r.left + 1, r.height - 2, r.width - 2};
  return r.height >= 2 && r.width >= 2 && client.intersect(area) == area;
}

}  // namespace

void Composer::draw_windows(CellGrid& grid, const Rect& area) const {
  const std::vector<Form*> forms = windows_.z_order();
  // The bottom window is drawn anyway: only the ones above it are asked.
  std::size_t bottom = forms.empty() ? 0 : forms.size() - 1;
  while (bottom > 0 && !client_covers(*forms[bottom], area)) --bottom;
  for (std::size_t i = bottom; i < forms.size(); ++i) draw_form(grid, *forms[i], area);
  overlays_.draw(grid, elements_, area);
}

void Composer::repaint(CellGrid& grid, const Rect& area) const {
  // The desktop changes only with the element table or its screen copy, and either repaints
  // everything: the one drawn last is still the desktop.
  for (int row = area.top; row < area.bottom(); ++row) {
    std::copy_n(shown_desktop_.row_cells(row) + area.left, area.width,
                grid.row_cells(row) + area.left);
  }
  draw_windows(grid, area);
}

void Composer::take_desktop_copy() {
  CellGrid screen = shown_desktop_;
  draw_windows(screen, kWholeScreen);
  desktop_copy_ = screen;
}

void Composer::compose(Frame& frame, const DamageRegion& damage) {
  CellGrid& grid = frame.grid;
  if (damage.everything()) {
    draw_desktop(grid, elements_, desktop_copy_ ? &*desktop_copy_ : nullptr);
    shown_desktop_ = grid;
    draw_windows(grid, kWholeScreen);
    frame.touched = RowSet::first(kScreenRows);
  } else {
    for (const Rect& area : damage) {
      repaint(grid, area);
      frame.touched.add_rows(area.top, area.bottom());
    }
  }
  place_caret(frame);
}

Frame Composer::compose_from_scratch() const {
  Frame frame;
  draw_desktop(frame.grid, elements_, desktop_copy_ ? &*desktop_copy_ : nullptr);
  draw_windows(frame.grid, kWholeScreen);
  place_caret(frame);
  return frame;
}

}  // namespace tk
