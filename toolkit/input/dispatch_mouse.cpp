// Mouse events: the modes that hold the mouse first (move/size drag, menu, open drop-down, the
// control that took the press), then the topmost window under the pointer: a press activates
// it, its chrome starts menus and drags, its client area goes to the control under the pointer.

#include <algorithm>

#include "toolkit/application/application_impl.h"
#include "toolkit/controls/combo_box.h"
#include "toolkit/windows/window_chrome.h"

namespace tk {

namespace {

// A second press on the same cell within this time is a double click.
constexpr std::uint64_t kDoubleClickMs = 500;

MouseInput local_input(const Control& c, MouseKind kind, const MouseEvent& mouse) {
  const Rect r = c.screen_rect();
  return MouseInput{kind, mouse.row - r.top, mouse.col - r.left, mouse.button};
}

ComboBox* open_combo(const Application& app) {
  for (Form* f : app.z_order()) {
    for (const auto& c : f->controls()) {
      auto* combo = dynamic_cast<ComboBox*>(c.get());
      if (combo != nullptr && combo->is_open()) return combo;
    }
  }
  return nullptr;
}

}  // namespace

ComboBox* Application::Impl::open_drop_down() const {
  return open_combo(app);
}

Control* Application::Impl::control_at(const Form& form, int row, int col) {
  const std::vector<Control*> order = paint_order(form);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Control* c = *it;
    if (c->usable() && c->visible_screen_rect().contains(row, col)) {
      return c;
    }
  }
  return nullptr;
}

Form* Application::Impl::form_at(int row, int col) const {
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    Form* f = *it;
    if (!f->visible()) continue;
    const Rect r =
        f->window_state() == WindowState::Minimized ? icon_rect(icon_slot(*f)) : window_rect(*f);
    if (r.contains(row, col)) return f;
  }
  return nullptr;
}

bool Application::Impl::dispatch_drop_down_mouse(const MouseEvent& mouse) {
  ComboBox* combo = open_combo(app);
  if (combo == nullptr) return false;
  const Rect list = combo->drop_down_screen_rect();
  if (list.contains(mouse.row, mouse.col)) {
    MouseKind kind = MouseKind::Down;
    switch (mouse.action) {
      case MouseAction::Press:
        kind = MouseKind::Down;
        break;
      case MouseAction::Release:
        kind = MouseKind::Up;
        break;
      case MouseAction::Drag:
        kind = MouseKind::Drag;
        break;
      case MouseAction::WheelUp:
        kind = MouseKind::WheelUp;
        break;
      case MouseAction::WheelDown:
        kind = MouseKind::WheelDown;
        break;
    }
    if (kind == MouseKind::Up) capture = nullptr;
    combo->handle_drop_down_mouse(
        MouseInput{kind, mouse.row - list.top, mouse.col - list.left, mouse.button});
    app.invalidate();
    return true;
  }
  // A press anywhere but on the list or its own box closes the list; the press then goes on to
  // whatever lies under it.
  if (mouse.action == MouseAction::Press &&
      !combo->visible_screen_rect().contains(mouse.row, mouse.col)) {
    combo->close_list();
    app.invalidate();
  }
  return false;
}

void Application::Impl::dispatch_mouse(const MouseEvent& mouse) {
  Form* only = modal.empty() ? nullptr : modal.back()->form;
  if (only == nullptr && move_size.active()) {
    move_size.handle_mouse(mouse);
    app.invalidate();
    return;
  }
  if (only == nullptr && menu.is_open()) {
    Form* form = menu_form;
    const bool outside = !menu.screen_rect().contains(mouse.row, mouse.col);
    const MenuCommand command = menu.handle_mouse(mouse);
    app.invalidate();
    if (!menu.is_open()) menu_form = nullptr;
    if (command != MenuCommand::None && form != nullptr) run_menu_command(*form, command);
    // A press outside closes the menu and then counts where it lands, so that the second press
    // of a double click on a control box or an icon is seen.
    if (!(outside && mouse.action == MouseAction::Press && !menu.is_open())) return;
  }
  if (only == nullptr && dispatch_drop_down_mouse(mouse)) return;

  if (mouse.action == MouseAction::Drag || mouse.action == MouseAction::Release) {
    Control* target = capture;
    if (target == nullptr) return;
    if (mouse.action == MouseAction::Release) capture = nullptr;
    if (target->form().building()) return;
    const MouseKind kind = mouse.action == MouseAction::Drag ? MouseKind::Drag : MouseKind::Up;
    target->handle_mouse(local_input(*target, kind, mouse));
    app.invalidate();
    return;
  }

  Form* form = form_at(mouse.row, mouse.col);
  // While a message box is open, every other window is deaf.
  if (form == nullptr || (only != nullptr && form != only)) return;

  if (mouse.action == MouseAction::WheelUp || mouse.action == MouseAction::WheelDown) {
    if (form->window_state() == WindowState::Minimized) return;
    if (Control* c = control_at(*form, mouse.row, mouse.col)) {
      const MouseKind kind =
          mouse.action == MouseAction::WheelUp ? MouseKind::WheelUp : MouseKind::WheelDown;
      c->handle_mouse(local_input(*c, kind, mouse));
      app.invalidate();
    }
    return;
  }

  // A press: a second one on the same cell soon after the first is a double click; a third
  // starts counting again.
  const std::uint64_t now = mouse.time_ms != 0 ? mouse.time_ms : app.terminal().now_ms();
  const bool double_click = have_press && mouse.row == press_row && mouse.col == press_col &&
                            now >= press_time && now - press_time <= kDoubleClickMs;
  have_press = !double_click;
  press_time = now;
  press_row = mouse.row;
  press_col = mouse.col;

  if (only == nullptr) {
    bring_to_front(*form);
    activate(form);
  }
  // The window's own parts answer to the left button only; controls get every button.
  const ChromeHit hit = form->window_state() == WindowState::Minimized
                            ? ChromeHit::None
                            : hit_test_window(*form, mouse.row, mouse.col);
  if (mouse.button != 0 && hit != ChromeHit::Client) return;
  if (form->window_state() == WindowState::Minimized) {
    dispatch_icon_mouse(*form, mouse, double_click);
    return;
  }
  switch (hit) {
    case ChromeHit::Client:
      dispatch_client_mouse(*form, mouse, double_click);
      break;
    case ChromeHit::ControlBox:
      if (!form->has_control_box()) break;
      if (double_click) {
        app.unload(*form);
      } else {
        open_control_menu(*form);
      }
      break;
    case ChromeHit::MinButton:
      if (form->def().min_button) run_menu_command(*form, MenuCommand::Minimize);
      break;
    case ChromeHit::MaxButton:
      if (form->def().max_button) {
        run_menu_command(*form, form->window_state() == WindowState::Maximized
                                    ? MenuCommand::Restore
                                    : MenuCommand::Maximize);
      }
      break;
    case ChromeHit::TitleBar:
      if (only != nullptr) break;
      if (double_click && form->def().max_button) {
        run_menu_command(*form, form->window_state() == WindowState::Maximized
                                    ? MenuCommand::Restore
                                    : MenuCommand::Maximize);
      } else if (form->window_state() == WindowState::Normal) {
        move_size.begin_drag(*form, MoveSizeMode::Kind::Move, mouse.row, mouse.col);
      }
      break;
    case ChromeHit::SizeCorner:
      if (only == nullptr && form->window_state() == WindowState::Normal &&
          form->border() == FormBorder::SingleSizable) {
        move_size.begin_drag(*form, MoveSizeMode::Kind::Size, mouse.row, mouse.col);
      }
      break;
    case ChromeHit::Border:
    case ChromeHit::None:
      break;
  }
  app.invalidate();
}

void Application::Impl::dispatch_client_mouse(Form& form, const MouseEvent& mouse,
                                              bool double_click) {
  Control* c = control_at(form, mouse.row, mouse.col);
  if (c == nullptr) return;
  if (c->can_take_focus()) c->set_focus();
  // The got-focus handler may have hidden the control or unloaded its window.
  if (form.building() || !c->effectively_visible() || !c->effectively_enabled()) return;
  capture = c;
  c->handle_mouse(local_input(*c, double_click ? MouseKind::DoubleClick : MouseKind::Down, mouse));
}

void Application::Impl::dispatch_icon_mouse(Form& form, const MouseEvent& mouse,
                                            bool double_click) {
  (void)mouse;
  if (double_click) {
    menu.close();
    menu_form = nullptr;
    run_menu_command(form, MenuCommand::Restore);
  } else {
    open_control_menu(form);
  }
}

}  // namespace tk
