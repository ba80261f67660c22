#pragma once
// The Application's private state, shared by the files that each do one of its jobs
// (application/: registry, lifetime and the loop; windows/activation.cpp: activation, z-order and
// icons; windows/control_box_commands.cpp: the control-box commands; input/: keys and mouse;
// compose/: drawing; overlays/message_box.cpp: the modal box).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "toolkit/application/application.h"
#include "toolkit/overlays/control_menu.h"
#include "toolkit/overlays/move_size.h"

namespace tk {

class ComboBox;

// An open message box: its window and the keys it handles before the window's own dispatch.
struct ModalBox {
  Form* form = nullptr;
  std::function<bool(const KeyEvent&)> on_key;
};

struct Application::Impl {
  explicit Impl(Application& application) : app(application) {}

  Application& app;
  std::vector<WindowModule*> modules;
  // Forms made from modules, in load order; the registry that form(name) searches.
  std::vector<std::unique_ptr<Form>> loaded;
  // Every form that can be shown (loaded ones and message boxes), bottom to top.
  std::vector<Form*> stack;
  Form* active = nullptr;
  // Unloaded forms wait here until no handler runs any more.
  std::vector<std::unique_ptr<Form>> doomed;
  int scope_depth = 0;
  // Minimised forms in the order of their icon slots.
  std::vector<Form*> minimized;

  ControlMenu menu;
  Form* menu_form = nullptr;
  MoveSizeMode move_size;

  // The control that received the last mouse press gets the drags and the release.
  Control* capture = nullptr;
  // The last press, for double clicks.
  bool have_press = false;
  std::uint64_t press_time = 0;
  int press_row = -1;
  int press_col = -1;

  // The screen copy shown as the desktop while element 7 is 0.
  std::optional<CellGrid> desktop_copy;
  // The desktop as the last composition drew it, under every window.
  CellGrid shown_desktop;
  // Open message boxes, innermost last; while one is open it alone takes input.
  std::vector<ModalBox*> modal;
  // A paste is being delivered: its bells are held back, and whether one rang is kept.
  bool pasting = false;
  bool paste_refused = false;

  // --- focus.cpp ---
  void activate(Form* form);
  // The same for a window that may already be the active one, as a restored or maximised
  // window is: its focus is set up as at an activation.
  void reactivate(Form& form);
  static void close_drop_downs(const Form& form);
  // The topmost visible form other than leaving, preferring windows that are not minimised.
  Form* next_visible(const Form* leaving) const;
  void bring_to_front(Form& form);
  // Removes every reference to a form that leaves the screen for good.
  void forget(Form& form);
  int icon_slot(const Form& form) const;

  // --- dispatch_keys.cpp / dispatch_mouse.cpp ---
  void dispatch_key(const KeyEvent& key);
  void dispatch_form_key(Form& form, const KeyEvent& key);
  // The key down, key press and control stages, for a key the focused control receives.
  void deliver_key(Form& form, Control& focused, const KeyEvent& key);
  // Ctrl+Insert in a window that copies.
  void copy_from(Form& form);
  // Into the focused control, when it takes a paste, as typed characters; control
  // characters (line ends, tabs, Backspace, Esc...) are dropped.
  void dispatch_paste(std::string_view text);
  // The first usable control in paint order whose access key is letter runs it.
  void dispatch_access_key(Form& form, char letter);
  void dispatch_mouse(const MouseEvent& mouse);
  // Inside the client area of a normal or maximised form.
  void dispatch_client_mouse(Form& form, const MouseEvent& mouse, bool double_click);
  bool dispatch_drop_down_mouse(const MouseEvent& mouse);
  // The open drop-down list's combo box, or nullptr.
  ComboBox* open_drop_down() const;
  void dispatch_icon_mouse(Form& form, const MouseEvent& mouse, bool double_click);
  // The topmost visible, enabled control under the cell.
  static Control* control_at(const Form& form, int row, int col);
  // The form whose window or icon lies under the cell, topmost first.
  Form* form_at(int row, int col) const;

  // --- control_box.cpp ---
  void open_control_menu(Form& form);
  void run_menu_command(Form& form, MenuCommand command);

  // --- compose.cpp ---
  // The controls in the order they are drawn: control-list order, each container followed by
  // what it holds. The topmost control at a cell is the last one in this order.
  static std::vector<Control*> paint_order(const Form& form);
  // Each draws only the cells inside area.
  void draw_form(CellGrid& grid, const Form& form, const Rect& area) const;
  // Everything above the desktop: the visible windows bottom to top, open drop-down lists and
  // the control-box menu.
  void draw_windows(CellGrid& grid, const Rect& area) const;
  // The desktop as last drawn and everything above it, inside area.
  void repaint(CellGrid& grid, const Rect& area) const;
  void place_caret(Frame& frame) const;

  void destroy_doomed();
};

}  // namespace tk
