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

namespace {

// The cells of c that its containers let show, and the screen cell of its (0, 0). A control
// placed straight on the form, as most are, is worked out from the client area at hand.
struct Placement {
  Rect shown;
  int top;
  int left;
};
Placement placement(const Control& c, const Rect& client) {
  if (c.container() == nullptr) {
    const Rect r{client.top + c.top(), client.left + c.left(), c.height(), c.width()};
    return {r.intersect(client), r.top, r.left};
  }
  const Rect r = c.screen_rect();
  return {c.visible_screen_rect(), r.top, r.left};
}

bool shown_on(const Control& c) {
  return c.container() == nullptr ? c.visible() : c.effectively_visible();
}

// Calls each(control) in paint order. Without containers the paint order is the control list
// itself, and need not be built.
template <class Each>
void for_each_painted(const Form& form, Each each) {
  const auto& controls = form.controls();
  if (std::none_of(controls.begin(), controls.end(),
                   [](const auto& c) { return c->container() != nullptr; })) {
    for (const auto& c : controls) each(c.get());
  } else {
    for (Control* c : paint_order(form)) each(c);
  }
}

}  // namespace

void Composer::draw_form(CellGrid& grid, const Form& form, const Rect& area,
                         const Control* first) const {
  const bool is_active = windows_.active() == &form;
  if (form.window_state() == WindowState::Minimized) {
    const int slot = windows_.icon_slot(form);
    if (!icon_rect(slot).intersect(area).empty())
      draw_icon(grid, form, slot, elements_, is_active, area);
    return;
  }
  if (first == nullptr) {
    const Rect window = window_rect(form);
    const Rect with_shadow{window.top, window.left, window.height + kShadowRows,
                           window.width + kShadowCols};
    if (with_shadow.intersect(area).empty()) return;
    draw_window(grid, form, elements_, is_active, area);
  }
  const Rect client = form.client_screen_rect();
  if (!client.overlaps(area)) return;
  bool reached = first == nullptr;
  for_each_painted(form, [&](Control* c) {
    // The controls beneath first are hidden by it.
    if (!reached) {
      if (c != first) return;
      reached = true;
    }
    // Most controls lie outside a small change: the cheapest test goes first.
    const Placement at = placement(*c, client);
    if (!at.shown.overlaps(area) || !shown_on(*c)) return;
    Painter painter(grid, at.top, at.left, at.shown.intersect(area));
    const DrawContext context{elements_, is_active && form.active_control() == c, is_active};
    c->draw(painter, context);
  });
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

Composer::Cover Composer::cover_of(const Rect& area) const {
  const std::vector<Form*>& stack = windows_.stack();
  for (std::size_t i = stack.size(); i-- > 0;) {
    const Form& form = *stack[i];
    if (!form.visible() || form.window_state() == WindowState::Minimized) continue;
    const Rect r = window_rect(form);
    const Rect client{r.top + 1, r.left + 1, r.height - 2, r.width - 2};
    if (r.height < 2 || r.width < 2 || client.intersect(area) != area) continue;
    // The topmost control that fills the area hides the client area and the controls beneath.
    const Control* top = nullptr;
    const Rect form_client = form.client_screen_rect();
    for_each_painted(form, [&](const Control* c) {
      if (!c->fills_its_rect()) return;
      if (placement(*c, form_client).shown.intersect(area) == area && shown_on(*c)) top = c;
    });
    return Cover{i, top, true};
  }
  return Cover{};
}

void Composer::draw_windows(CellGrid& grid, const Rect& area, const Cover& cover) const {
  const std::vector<Form*>& stack = windows_.stack();
  for (std::size_t i = cover.window; i < stack.size(); ++i) {
    if (!stack[i]->visible()) continue;
    draw_form(grid, *stack[i], area, i == cover.window ? cover.control : nullptr);
  }
  overlays_.draw(grid, elements_, area);
}

void Composer::draw_windows(CellGrid& grid, const Rect& area) const {
  draw_windows(grid, area, cover_of(area));
}

void Composer::repaint(CellGrid& grid, const Rect& area) const {
  const Cover cover = cover_of(area);
  // The desktop changes only with the element table or its screen copy, and either repaints
  // everything: the one drawn last is still the desktop.
  if (!cover.hides_desktop) {
    for (int row = area.top; row < area.bottom(); ++row) {
      std::copy_n(shown_desktop_.row_cells(row) + area.left, area.width,
                  grid.row_cells(row) + area.left);
    }
  }
  draw_windows(grid, area, cover);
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
