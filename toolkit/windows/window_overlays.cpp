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
}

void ControlMenuOverlay::dismiss() {
  menu_.close();
  form_ = nullptr;
  overlays_.remove(*this);
}

void ControlMenuOverlay::after_input(MenuCommand command) {
  Form* form = form_;
  screen_.invalidate();
  if (!menu_.is_open()) {
    form_ = nullptr;
    overlays_.remove(*this);
  }
  if (command != MenuCommand::None && form != nullptr) windows_.run_menu_command(*form, command);
}

OverlayInput ControlMenuOverlay::handle_key(const KeyEvent& key) {
  const Rect before = menu_.screen_rect();
  const MenuCommand command = menu_.handle_key(key);
  // A key that only moves the highlight within the open menu changes the menu's cells alone.
  if (command == MenuCommand::None && menu_.is_open() && menu_.screen_rect() == before) {
    screen_.invalidate(before);
    return OverlayInput::Taken;
  }
  after_input(command);
  return OverlayInput::Taken;
}

OverlayInput ControlMenuOverlay::handle_mouse(const MouseEvent& mouse) {
  const bool outside = !menu_.screen_rect().contains(mouse.row, mouse.col);
  const MenuCommand command = menu_.handle_mouse(mouse);
  const bool closed = !menu_.is_open();
  after_input(command);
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
}

void MoveSizeOverlay::begin_drag(Form& form, MoveSizeMode::Kind kind, int row, int col) {
  mode_.begin_drag(form, kind, row, col);
  overlays_.push(*this);
  // The caret hides while a window is moved or sized; nothing else has changed yet.
  screen_.invalidate();
}

void MoveSizeOverlay::after_input() {
  screen_.invalidate();
  if (!mode_.active()) overlays_.remove(*this);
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
  if (mode_.active()) mode_.cancel();
  overlays_.remove(*this);
}

}  // namespace tk
