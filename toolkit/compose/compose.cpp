// Drawing the screen into the frame: desktop, windows bottom to top with their controls, open
// drop-down lists, the control-box menu and the caret. Only the damaged parts of the screen are
// drawn again, each through the whole z-order, so that what lies above a change is drawn over it.

#include <algorithm>

#include "toolkit/application/application_impl.h"
#include "toolkit/controls/combo_box.h"
#include "toolkit/windows/window_chrome.h"
#include "toolkit/windows/window_frame.h"

namespace tk {

namespace {

// Pre: containers holds every control that contains another, so that the others, most of a
// window, are not searched for children of their own.
void append_with_children(std::vector<Control*>& order, const Form& form, const Control* container,
                          const std::vector<const Control*>& containers) {
  for (const auto& c : form.controls()) {
    if (c->container() != container) continue;
    order.push_back(c.get());
    if (std::find(containers.begin(), containers.end(), c.get()) != containers.end())
      append_with_children(order, form, c.get(), containers);
  }
}

}  // namespace

std::vector<Control*> Application::Impl::paint_order(const Form& form) {
  std::vector<Control*> order;
  order.reserve(form.controls().size());
  std::vector<const Control*> containers;
  for (const auto& c : form.controls()) {
    const Control* holder = c->container();
    if (holder != nullptr &&
        std::find(containers.begin(), containers.end(), holder) == containers.end())
      containers.push_back(holder);
  }
  append_with_children(order, form, nullptr, containers);
  return order;
}

void Application::Impl::draw_form(CellGrid& grid, const Form& form, const Rect& area) const {
  const ScreenElements& elements = app.elements_;
  const bool is_active = active == &form;
  if (form.window_state() == WindowState::Minimized) {
    const int slot = icon_slot(form);
    if (!icon_rect(slot).intersect(area).empty())
      draw_icon(grid, form, slot, elements, is_active, area);
    return;
  }
  const Rect window = window_rect(form);
  const Rect with_shadow{window.top, window.left, window.height + kShadowRows,
                         window.width + kShadowCols};
  if (with_shadow.intersect(area).empty()) return;
  draw_window(grid, form, elements, is_active, area);
  for (Control* c : paint_order(form)) {
    if (!c->effectively_visible()) continue;
    const Rect clip = c->visible_screen_rect().intersect(area);
    if (clip.empty()) continue;
    const Rect r = c->screen_rect();
    Painter painter(grid, r.top, r.left, clip);
    const DrawContext context{elements, is_active && form.active_control() == c, is_active};
    c->draw(painter, context);
  }
}

void Application::Impl::place_caret(Frame& frame) const {
  // A hidden caret has no place: frames that show the same compare equal.
  frame.cursor_visible = false;
  frame.cursor_row = 0;
  frame.cursor_col = 0;
  if (menu.is_open() || move_size.active()) return;
  const Form* form = active;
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

void Application::Impl::draw_windows(CellGrid& grid, const Rect& area) const {
  const std::vector<Form*> forms = app.z_order();
  for (const Form* f : forms) draw_form(grid, *f, area);
  // Open drop-down lists lie above every window.
  for (const Form* f : forms) {
    if (f->window_state() == WindowState::Minimized) continue;
    for (const auto& c : f->controls()) {
      if (c->kind() != ControlKind::ComboBox) continue;
      const auto* combo = dynamic_cast<const ComboBox*>(c.get());
      if (combo == nullptr || !combo->is_open() || !combo->effectively_visible()) continue;
      Painter screen(grid, 0, 0, area);
      const bool is_active = active == f;
      const DrawContext context{app.elements_, is_active && f->active_control() == combo,
                                is_active};
      combo->draw_drop_down(screen, context);
    }
  }
  if (menu.is_open()) menu.draw(grid, app.elements_, area);
}

void Application::Impl::repaint(CellGrid& grid, const Rect& area) const {
  // The desktop changes only with the element table or its screen copy, and either repaints
  // everything: the one drawn last is still the desktop.
  for (int row = area.top; row < area.bottom(); ++row) {
    std::copy_n(shown_desktop.row_cells(row) + area.left, area.width,
                grid.row_cells(row) + area.left);
  }
  draw_windows(grid, area);
}

const Frame& Application::compose() {
  CellGrid& grid = frame_.grid;
  if (damage_.everything()) {
    draw_desktop(grid, elements_, impl_->desktop_copy ? &*impl_->desktop_copy : nullptr);
    impl_->shown_desktop = grid;
    impl_->draw_windows(grid, kWholeScreen);
    frame_.touched = RowSet::first(kScreenRows);
  } else {
    for (const Rect& area : damage_) {
      impl_->repaint(grid, area);
      frame_.touched.add_rows(area.top, area.bottom());
    }
  }
  damage_.clear();
  impl_->place_caret(frame_);
  return frame_;
}

Frame Application::compose_from_scratch() const {
  Frame frame;
  draw_desktop(frame.grid, elements_, impl_->desktop_copy ? &*impl_->desktop_copy : nullptr);
  impl_->draw_windows(frame.grid, kWholeScreen);
  impl_->place_caret(frame);
  return frame;
}

void Application::present() {
  terminal_.present(compose());
  // The terminal has been told of every row changed so far.
  frame_.touched.clear();
}

}  // namespace tk
