#pragma once
// toolkit/input/: the dispatcher, the key codes that key hooks see, and the terminal service with
// its paste bell rule. Uses windows/, overlays/, forms/ and the terminal layer.

// Where input goes: first to the overlays above the windows (topmost first), then keys to the
// active window in phases (its own keys, the focused control, the default button for what is left)
// and mouse events to the control that took the press or to the window under the pointer, whose
// own parts go to the window manager and whose client area goes to the control under it.

#include <cstdint>
#include <functional>
#include <string_view>

#include "toolkit/forms/form.h"
#include "toolkit/input/terminal_port.h"
#include "toolkit/terminal/event.h"

namespace tk {

class OverlayStack;
class ScreenService;
class WindowManager;

class Dispatcher {
 public:
  // help_key: what F1 does (unset: F1 goes to the active window as any other key); ended: the
  // program is ending, and a paste stops.
  Dispatcher(WindowManager& windows, OverlayStack& overlays, TerminalPort& terminal,
             ScreenService& screen, const std::function<void()>& help_key, const bool& ended)
      : windows_(windows),
        overlays_(overlays),
        terminal_(terminal),
        screen_(screen),
        help_key_(help_key),
        ended_(ended) {}
  Dispatcher(const Dispatcher&) = delete;
  Dispatcher& operator=(const Dispatcher&) = delete;

  void dispatch_key(const KeyEvent& key);
  void dispatch_mouse(const MouseEvent& mouse);
  // Into the focused control, when it takes a paste, as typed characters; control characters
  // (line ends, tabs, Backspace, Esc...) are dropped.
  void dispatch_paste(std::string_view text);

 private:
  void dispatch_form_key(Form& form, const KeyEvent& key);
  // The window's own keys, before any control sees them; returns whether the key was one.
  bool window_key(Form& form, const KeyEvent& key);
  // A key the focused control (if any) did not claim.
  void left_over_key(Form& form, Control* focused, const KeyEvent& key);
  // The key down, key press and control stages, for a key the focused control receives.
  void deliver_key(Form& form, Control& focused, const KeyEvent& key);
  // Ctrl+Insert in a window that copies.
  void copy_from(Form& form);
  // The first usable control in paint order whose access key is letter runs it.
  void dispatch_access_key(Form& form, char letter);
  // Drags and the release go to the control that took the press.
  void dispatch_captured_mouse(const MouseEvent& mouse);
  // A press on a form: a second one on the same cell soon after the first is a double click.
  bool count_press(const MouseEvent& mouse);
  // Inside the client area of a normal or maximised form.
  void dispatch_client_mouse(Form& form, const MouseEvent& mouse, bool double_click);

  WindowManager& windows_;
  OverlayStack& overlays_;
  TerminalPort& terminal_;
  ScreenService& screen_;
  const std::function<void()>& help_key_;
  const bool& ended_;
  // The last press, for double clicks.
  bool have_press_ = false;
  std::uint64_t press_time_ = 0;
  int press_row_ = -1;
  int press_col_ = -1;
};

}  // namespace tk
