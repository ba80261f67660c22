// Mouse events: the overlays first (move/size, the menu, an open drop-down list, a message box),
// then the control that took the press, then the topmost window under the pointer: a press
// activates it, its own parts go to the window manager, its client area to the control under the
// pointer. Whatever a handler changes it marks itself, as for keys: an event that changes nothing
// draws nothing.

#include <algorithm>

#include "toolkit/forms/paint_order.h"
#include "toolkit/forms/screen_service.h"
#include "toolkit/input/dispatcher.h"
#include "toolkit/overlays/overlay_stack.h"
#include "toolkit/windows/window_chrome.h"
#include "toolkit/windows/window_manager.h"

namespace tk {

namespace {

// A second press on the same cell within this time is a double click.
constexpr std::uint64_t kDoubleClickMs = 500;

MouseInput local_input(const Control& c, MouseKind kind, const MouseEvent& mouse) {
  const Rect r = c.screen_rect();
  return MouseInput{kind, mouse.row - r.top, mouse.col - r.left, mouse.button};
}

}  // namespace

void Dispatcher::dispatch_mouse(const MouseEvent& mouse) {
  // Most events find no overlay open: they go to the windows without routing.
  if (!overlays_.empty() && overlays_.route_mouse(mouse) == OverlayInput::Taken) {
    // A release ends the press, wherever it went.
    if (mouse.action == MouseAction::Release) windows_.capture().release();
    return;
  }
  if (mouse.action == MouseAction::Drag || mouse.action == MouseAction::Release) {
    dispatch_captured_mouse(mouse);
    return;
  }

  // While a message box is open, every other window is deaf.
  Form* only = windows_.confining_form();
  Form* form = windows_.form_at(mouse.row, mouse.col);
  if (form == nullptr || (only != nullptr && form != only)) return;

  if (mouse.action == MouseAction::WheelUp || mouse.action == MouseAction::WheelDown) {
    if (form->window_state() == WindowState::Minimized) return;
    if (Control* c = control_at(*form, mouse.row, mouse.col)) {
      c->handle_mouse(local_input(*c, mouse_kind_of(mouse.action), mouse));
    }
    return;
  }

  const bool double_click = count_press(mouse);
  if (only == nullptr) {
    windows_.bring_to_front(*form);
    windows_.activate(form);
  }
  // The window's own parts answer to the left button only; controls get every button.
  const bool minimized = form->window_state() == WindowState::Minimized;
  const ChromeHit hit = minimized ? ChromeHit::None : hit_test_window(*form, mouse.row, mouse.col);
  if (mouse.button != 0 && hit != ChromeHit::Client) return;
  if (hit == ChromeHit::Client) {
    dispatch_client_mouse(*form, mouse, double_click);
  } else {
    windows_.press_on_window(*form, hit, mouse, double_click, only != nullptr);
  }
}

void Dispatcher::dispatch_captured_mouse(const MouseEvent& mouse) {
  Control* target = windows_.capture().holder();
  if (target == nullptr) return;
  if (mouse.action == MouseAction::Release) windows_.capture().release();
  if (target->form().building()) return;
  target->handle_mouse(local_input(*target, mouse_kind_of(mouse.action), mouse));
}

bool Dispatcher::count_press(const MouseEvent& mouse) {
  // A third press starts counting again.
  const std::uint64_t now = mouse.time_ms != 0 ? mouse.time_ms : terminal_.now_ms();
  const bool double_click = have_press_ && mouse.row == press_row_ && mouse.col == press_col_ &&
                            now >= press_time_ && now - press_time_ <= kDoubleClickMs;
  have_press_ = !double_click;
  press_time_ = now;
  press_row_ = mouse.row;
  press_col_ = mouse.col;
  return double_click;
}

void Dispatcher::dispatch_client_mouse(Form& form, const MouseEvent& mouse, bool double_click) {
  Control* c = control_at(form, mouse.row, mouse.col);
  if (c == nullptr) return;
  // A press on the focused control, the usual one, moves no focus.
  if (form.active_control() != c && c->can_take_focus()) c->set_focus();
  // The got-focus handler may have hidden the control or unloaded its window.
  if (form.building() || !c->effectively_visible() || !c->effectively_enabled()) return;
  windows_.capture().grant(*c);
  c->handle_mouse(local_input(*c, double_click ? MouseKind::DoubleClick : MouseKind::Down, mouse));
}

}  // namespace tk
