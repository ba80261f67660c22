#pragma once
// toolkit/windows/: the window manager, window chrome, control-box commands and their overlays.
// Uses forms/, draw/, overlays/ and the application (unload, redraw).

// The windows on the screen: their z-order, which one is active, the icons of minimised windows,
// presses on a window's own parts and the commands of its control box.

#include <vector>

#include "toolkit/forms/form.h"
#include "toolkit/overlays/overlay_stack.h"
#include "toolkit/windows/window_chrome.h"
#include "toolkit/windows/window_overlays.h"

namespace tk {

class Application;

class WindowManager {
 public:
  WindowManager(Application& app, OverlayStack& overlays)
      : app_(app), overlays_(overlays), menu_(app, *this, overlays), move_size_(app, overlays) {}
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
  // The overlays that do not hold the activation close when it moves.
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

 private:
  Application& app_;
  OverlayStack& overlays_;
  std::vector<Form*> stack_;
  Form* active_ = nullptr;
  // Minimised forms in the order of their icon slots.
  std::vector<Form*> minimized_;
  std::vector<Form*> on_top_;
  ControlMenuOverlay menu_;
  MoveSizeOverlay move_size_;
};

}  // namespace tk
