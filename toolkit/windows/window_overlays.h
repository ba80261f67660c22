#pragma once
// The window manager's two overlays: the control-box menu, whose chosen command the window
// manager runs, and moving or sizing a window, which hold all input until they end.

#include "toolkit/overlays/control_menu.h"
#include "toolkit/overlays/move_size.h"
#include "toolkit/overlays/overlay_stack.h"

namespace tk {

class ScreenService;
class WindowManager;

class ControlMenuOverlay final : public Overlay {
 public:
  ControlMenuOverlay(ScreenService& screen, WindowManager& windows, OverlayStack& overlays)
      : screen_(screen), windows_(windows), overlays_(overlays) {}

  // Below the form's control box, or above its icon when icon_slot >= 0.
  void open(Form& form, int icon_slot);
  bool is_open() const { return form_ != nullptr; }
  const ControlMenu& menu() const { return menu_; }

  OverlayInput handle_key(const KeyEvent& key) override;
  // A press outside closes the menu and then goes on to where it lands, so that the second
  // press of a double click on a control box or an icon is seen.
  OverlayInput handle_mouse(const MouseEvent& mouse) override;
  void draw(CellGrid& grid, const ScreenElements& elements, const Rect& clip) const override;
  Rect bounds() const override { return menu_.is_open() ? menu_.screen_rect() : Rect{}; }
  const Form* owner() const override { return form_; }
  bool hides_caret() const override { return true; }
  void dismiss() override;

 private:
  // After a key or a mouse event: what changed in the menu is drawn again; once the menu has
  // closed itself (Esc, a choice, a press outside) the command, if any, runs.
  void after_input(MenuCommand command, bool changed);

  ScreenService& screen_;
  WindowManager& windows_;
  OverlayStack& overlays_;
  ControlMenu menu_;
  Form* form_ = nullptr;
};

class MoveSizeOverlay final : public Overlay {
 public:
  MoveSizeOverlay(ScreenService& screen, OverlayStack& overlays)
      : screen_(screen), overlays_(overlays) {}

  void begin_keyboard(Form& form, MoveSizeMode::Kind kind);
  void begin_drag(Form& form, MoveSizeMode::Kind kind, int row, int col);

  // Keys that the mode does not use are swallowed: the window is held until Enter or Esc.
  OverlayInput handle_key(const KeyEvent& key) override;
  OverlayInput handle_mouse(const MouseEvent& mouse) override;
  // The window itself moves and sizes as the mode goes: nothing is drawn above it.
  void draw(CellGrid&, const ScreenElements&, const Rect&) const override {}
  Rect bounds() const override { return Rect{}; }
  const Form* owner() const override { return mode_.form(); }
  bool hides_caret() const override { return true; }
  // The window goes back where it was.
  void dismiss() override;

 private:
  void after_input();

  ScreenService& screen_;
  OverlayStack& overlays_;
  MoveSizeMode mode_;
};

}  // namespace tk
