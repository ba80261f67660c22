/*
 * Passes mouse events and drawing on to one combo box, which keeps the state: the overlay holds
 * just a reference and asks again at each call whether the list is open and where it lies.
 */
#include "toolkit/controls/drop_down_overlay.h"

#include "toolkit/controls/combo_box.h"
#include "toolkit/forms/form.h"

namespace tk {

// What the list changes, the combo box marks; a pointer that changes nothing draws nothing.
OverlayInput DropDownOverlay::handle_mouse(const MouseEvent& mouse) {
  const Rect list = combo_.drop_down_screen_rect();
  // While the combo box holds the mouse, a drag or release reaches it even from outside the list,
  // so the row and column passed on can be negative: with the list's top at 10, screen row 8
  // becomes -2.
  const bool opening_press = combo_.holds_mouse() && (mouse.action == MouseAction::Drag ||
                                                      mouse.action == MouseAction::Release);
  if (opening_press || list.contains(mouse.row, mouse.col)) {
    combo_.handle_drop_down_mouse(MouseInput{mouse_kind_of(mouse.action), mouse.row - list.top,
                                             mouse.col - list.left, mouse.button});
    return OverlayInput::Taken;
  }
  // The press then goes on to whatever lies under it.
  if (mouse.action == MouseAction::Press &&
      !combo_.visible_screen_rect().contains(mouse.row, mouse.col)) {
    combo_.close_list();
  }
  return OverlayInput::Passed;
}

bool DropDownOverlay::shown() const {
  return combo_.is_open() && combo_.form().window_state() != WindowState::Minimized &&
         combo_.effectively_visible();
}

void DropDownOverlay::draw(CellGrid& grid, const ScreenElements& elements, const Rect& clip) const {
  if (!shown()) return;
  Painter screen(grid, 0, 0, clip);
  const Form& form = combo_.form();
  const bool form_active = form.is_active();
  combo_.draw_drop_down(screen,
                        DrawContext{elements, form_active && combo_.has_focus(), form_active});
}

Rect DropDownOverlay::bounds() const {
  // Empty while hidden, by the same test that stops draw, so the two agree.
  return shown() ? combo_.drop_down_screen_rect() : Rect{};
}

const Form* DropDownOverlay::owner() const {
  return &combo_.form();
}

void DropDownOverlay::dismiss() {
  combo_.close_list();
}

}  // namespace tk
