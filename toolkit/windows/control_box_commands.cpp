// The commands of the control-box menu, also reached through the title-bar buttons, the icons
// of minimised windows and Ctrl+F4.

#include <algorithm>

#include "toolkit/application/application_impl.h"

namespace tk {

void Application::Impl::open_control_menu(Form& form) {
  // The menu takes the keyboard; a drop-down list left open under it would wait for nothing.
  close_drop_downs(form);
  if (form.window_state() == WindowState::Minimized) {
    menu.open(form, icon_slot(form));
  } else {
    menu.open(form);
  }
  menu_form = &form;
  app.invalidate();
}

void Application::Impl::run_menu_command(Form& form, MenuCommand command) {
  menu.close();
  menu_form = nullptr;
  app.invalidate();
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
        move_size.begin_keyboard(form, MoveSizeMode::Kind::Move);
      }
      break;
    case MenuCommand::Size:
      if (form.window_state() == WindowState::Normal) {
        move_size.begin_keyboard(form, MoveSizeMode::Kind::Size);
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
      app.unload(form);
      break;
    case MenuCommand::NextWindow: {
      // The window at the bottom comes to the front, so that repeated use visits every window.
      auto bottom = std::find_if(stack.begin(), stack.end(),
                                 [&](const Form* f) { return f->visible() && f != &form; });
      if (bottom == stack.end()) break;
      Form& next = **bottom;
      bring_to_front(next);
      activate(&next);
      break;
    }
  }
}

}  // namespace tk
