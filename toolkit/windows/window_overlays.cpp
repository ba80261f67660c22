/*
 * Runs the control-box menu and the move/size mode as overlays. Each pushes itself on the overlay
 * stack when it starts, hands input to its inner menu or mode, and then lets after_input see
 * whether that has ended and the overlay must come off the stack. A chosen menu command goes to
 * the window manager last, while dismiss ends either overlay without running one.
 */
#include "toolkit/windows/window_overlays.h"

#include "toolkit/forms/screen_service.h"
#include "toolkit/windows/window_manager.h"

namespace tk {

void ControlMenuOverlay::open(Form& form, int icon_slot) {
  if (icon_slot >= 0) {
    menu_.open(form, icon_slot);
  } else {
    menu_.open(form);
  }
  form_ = &form;
  overlays_.push(*this);
  screen_.mark_overlay(*this);
}

void ControlMenuOverlay::dismiss() {
  menu_.close();
  form_ = nullptr;
  overlays_.remove(*this);
  screen_.mark_overlay(*this);
}

namespace {

// What the menu shows: a key or a pointer move that leaves it as it is draws nothing.
struct MenuLook {
  bool open;
  MenuCommand highlighted;
  bool operator==(const MenuLook&) const = default;
};
MenuLook look_of(const ControlMenu& menu) {
  return MenuLook{menu.is_open(), menu.highlighted()};
}

}  // namespace

void ControlMenuOverlay::after_input(MenuCommand command, bool changed) {
  // Kept in a local because form_ is cleared below, before the command that needs the form runs.
  Form* form = form_;
  if (changed) screen_.mark_overlay(*this);
  if (!menu_.is_open()) {
    form_ = nullptr;
    overlays_.remove(*this);
  }
  // Runs last, so the command meets a stack without this menu and is_open() already answers false.
  if (command != MenuCommand::None && form != nullptr) windows_.run_menu_command(*form, command);
}

OverlayInput ControlMenuOverlay::handle_key(const KeyEvent& key) {
  const MenuLook before = look_of(menu_);
  const MenuCommand command = menu_.handle_key(key);
  // Closing turns open from true to false, so it counts as a change even when the highlight stays
  // put.
  after_input(command, look_of(menu_) != before);
  return OverlayInput::Taken;
}

OverlayInput ControlMenuOverlay::handle_mouse(const MouseEvent& mouse) {
  // Measured before the menu handles the event, which may close it.
  const bool outside = !menu_.screen_rect().contains(mouse.row, mouse.col);
  const MenuLook before = look_of(menu_);
  const MenuCommand command = menu_.handle_mouse(mouse);
  const bool closed = !menu_.is_open();
  after_input(command, look_of(menu_) != before);
  // A press outside that closes the menu is Passed. A press inside that closes it by a choice is
  // Taken, and so is a release outside.
  return outside && mouse.action == MouseAction::Press && closed ? OverlayInput::Passed
                                                                 : OverlayInput::Taken;
}

void ControlMenuOverlay::draw(CellGrid& grid, const ScreenElements& elements,
                              const Rect& clip) const {
  menu_.draw(grid, elements, clip);
}

void MoveSizeOverlay::begin_keyboard(Form& form, MoveSizeMode::Kind kind) {
  mode_.begin_keyboard(form, kind);
  overlays_.push(*this);
  screen_.mark_overlay(*this);
}

void MoveSizeOverlay::begin_drag(Form& form, MoveSizeMode::Kind kind, int row, int col) {
  mode_.begin_drag(form, kind, row, col);
  overlays_.push(*this);
  // The caret hides while a window is moved or sized; nothing else has changed yet.
  screen_.mark_overlay(*this);
}

void MoveSizeOverlay::after_input() {
  // The window marks its own moves; the caret comes back once the mode ends.
  if (mode_.active()) return;
  overlays_.remove(*this);
  screen_.mark_overlay(*this);
}

OverlayInput MoveSizeOverlay::handle_key(const KeyEvent& key) {
  mode_.handle_key(key);
  after_input();
  return OverlayInput::Taken;
}

OverlayInput MoveSizeOverlay::handle_mouse(const MouseEvent& mouse) {
  mode_.handle_mouse(mouse);
  after_input();
  return OverlayInput::Taken;
}

void MoveSizeOverlay::dismiss() {
  // Only a mode still running is cancelled; the overlay leaves the stack either way.
  if (mode_.active()) mode_.cancel();
  overlays_.remove(*this);
  screen_.mark_overlay(*this);
}

}  // namespace tk
