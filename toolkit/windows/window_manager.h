#pragma once
// The windows on the screen: their z-order, which one is active, the icons of minimised windows,
// presses on a window's own parts and the commands of its control box.

#include <vector>

#include "toolkit/forms/form.h"
#include "toolkit/overlays/control_menu.h"
#include "toolkit/overlays/move_size.h"
#include "toolkit/windows/window_chrome.h"

namespace tk {

class Application;

class WindowManager {
 public:
  explicit WindowManager(Application& app) : app_(app) {}
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  // The form joins the z-order on top, hidden; from then on it can be shown.
  void add(Form& form) { stack_.push_back(&form); }
  bool holds(const Form& form) const;
  // Removes every reference to a form that leaves the screen for good; the activation moves on
  // when it had it.
  void forget(Form& form);
  // The same for a window that hands the activation straight to back (or, when back is gone, to
  // the topmost window), without passing through another window.
  void forget_giving_back(Form& form, Form* back);
  // The form's window was hidden: what worked on it ends and the activation moves on.
  void hidden(Form& form);
  // Drops every window at the application's end, without events.
  void clear() { stack_.clear(); }

  // Every form that can be shown, bottom to top, hidden ones included.
  const std::vector<Form*>& stack() const { return stack_; }
  // Visible forms, bottom to top.
  std::vector<Form*> z_order() const;
  Form* active() const { return active_; }
  void activate(Form* form);
  // The same for a window that may already be the active one, as a restored or maximised window
  // is: its focus is set up as at an activation.
  void reactivate(Form& form);
  // The topmost visible form other than leaving, preferring windows that are not minimised.
  Form* next_visible(const Form* leaving) const;
  void bring_to_front(Form& form);
  // The form was minimised, maximised or restored: activation and icons follow.
  void window_state_changed(Form& form);
  int icon_slot(const Form& form) const;
  // The form whose window or icon lies under the cell, topmost first.
  Form* form_at(int row, int col) const;

  // Forms that stay above every ordinary window while they are open (message boxes).
  void keep_on_top(Form& form) { on_top_.push_back(&form); }

  // A left press on the window's own parts (title bar, control box, buttons, size corner) or on
  // an icon. confined: input is held by this window (a message box), which neither moves nor
  // sizes then.
  void press_on_window(Form& form, ChromeHit hit, const MouseEvent& mouse, bool double_click,
                       bool confined);
  void open_control_menu(Form& form);
  void run_menu_command(Form& form, MenuCommand command);

  // The control-box menu and the move/size mode hold the input while they are open.
  ControlMenu& menu() { return menu_; }
  const ControlMenu& menu() const { return menu_; }
  Form* menu_form() const { return menu_form_; }
  void menu_closed() { menu_form_ = nullptr; }
  MoveSizeMode& move_size() { return move_size_; }
  const MoveSizeMode& move_size() const { return move_size_; }
  static void close_drop_downs(const Form& form);

 private:
  // What works on the form (menu, move/size) ends with it.
  void end_modes_of(const Form& form);

  Application& app_;
  std::vector<Form*> stack_;
  Form* active_ = nullptr;
  // Minimised forms in the order of their icon slots.
  std::vector<Form*> minimized_;
  std::vector<Form*> on_top_;
  ControlMenu menu_;
  Form* menu_form_ = nullptr;
  MoveSizeMode move_size_;
};

}  // namespace tk
