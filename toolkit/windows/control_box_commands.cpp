// The commands of the control-box menu, also reached through the title-bar buttons, the icons
// of minimised windows, a drag on the title bar or the size corner, and Ctrl+F4.

#include <algorithm>

#include "toolkit/windows/window_manager.h"

namespace tk {

void WindowManager::press_on_window(Form& form, ChromeHit hit, const MouseEvent& mouse,
                                    bool double_click, bool confined) {
  if (form.window_state() == WindowState::Minimized) {
    if (double_click) {
      if (menu_.is_open()) menu_.dismiss();
      run_menu_command(form, MenuCommand::Restore);
    } else {
      open_control_menu(form);
    }
    return;
  }
  const MenuCommand restore_or_maximize =
      form.window_state() == WindowState::Maximized ? MenuCommand::Restore : MenuCommand::Maximize;
  switch (hit) {
    case ChromeHit::ControlBox:
      if (!form.has_control_box()) break;
      if (double_click) {
        unload(form);
      } else {
        open_control_menu(form);
      }
      break;
    case ChromeHit::MinButton:
      if (form.def().min_button) run_menu_command(form, MenuCommand::Minimize);
      break;
    case ChromeHit::MaxButton:
      if (form.def().max_button) run_menu_command(form, restore_or_maximize);
      break;
    case ChromeHit::TitleBar:
      if (confined) break;
      if (double_click && form.def().max_button) {
        run_menu_command(form, restore_or_maximize);
      } else if (form.window_state() == WindowState::Normal) {
        move_size_.begin_drag(form, MoveSizeMode::Kind::Move, mouse.row, mouse.col);
      }
      break;
    case ChromeHit::SizeCorner:
      if (!confined && form.window_state() == WindowState::Normal &&
          form.border() == FormBorder::SingleSizable) {
        move_size_.begin_drag(form, MoveSizeMode::Kind::Size, mouse.row, mouse.col);
      }
      break;
    case ChromeHit::Client:
    case ChromeHit::Border:
    case ChromeHit::None:
      break;
  }
}

void WindowManager::open_control_menu(Form& form) {
  // The menu takes the keyboard; a drop-down list left open under it would wait for nothing.
  overlays_.dismiss_transient();
  menu_.open(form, form.window_state() == WindowState::Minimized ? icon_slot(form) : -1);
}

void WindowManager::run_menu_command(Form& form, MenuCommand command) {
  if (menu_.is_open()) menu_.dismiss();
  switch (command) {
    case MenuCommand::None:
      break;
    case MenuCommand::Restore:
      form.set_window_state(WindowState::Normal);
      bring_to_front(form);
      // Restoring a window makes it the active one, with the focus it had.
      reactivate(form);
      break;
    case MenuCommand::Move:
      if (form.window_state() == WindowState::Normal) {
        move_size_.begin_keyboard(form, MoveSizeMode::Kind::Move);
      }
      break;
    case MenuCommand::Size:
      if (form.window_state() == WindowState::Normal) {
        move_size_.begin_keyboard(form, MoveSizeMode::Kind::Size);
      }
      break;
    case MenuCommand::Minimize:
      form.set_window_state(WindowState::Minimized);
      break;
    case MenuCommand::Maximize:
      form.set_window_state(WindowState::Maximized);
      bring_to_front(form);
      reactivate(form);
      break;
    case MenuCommand::Close:
      unload(form);
      break;
    case MenuCommand::NextWindow: {
      // The window at the bottom comes to the front, so that repeated use visits every window.
      auto bottom = std::find_if(order_.begin(), order_.end(),
                                 [&](const Form* f) { return f->visible() && f != &form; });
      if (bottom == order_.end()) break;
      Form& next = **bottom;
      bring_to_front(next);
      activate(&next);
      break;
    }
  }
}

}  // namespace tk
