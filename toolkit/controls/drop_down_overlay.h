#pragma once
// A combo box's open list as an overlay: drawn above every window, it takes the mouse events
// inside it first; a press elsewhere but on its own box closes it. The keys stay with the focused
// combo box.

#include "toolkit/overlays/overlay.h"

namespace tk {

class ComboBox;

class DropDownOverlay final : public Overlay {
 public:
  explicit DropDownOverlay(ComboBox& combo) : combo_(combo) {}

  OverlayInput handle_key(const KeyEvent&) override { return OverlayInput::Passed; }
  OverlayInput handle_mouse(const MouseEvent& mouse) override;
  void draw(CellGrid& grid, const ScreenElements& elements, const Rect& clip) const override;
  Rect bounds() const override;
  const Form* owner() const override;
  bool holds_keyboard() const override { return false; }
  // The list closes with the selection as it is.
  void dismiss() override;

 private:
  // Open, and its box shows: a minimised window or a hidden box shows no list.
  bool shown() const;

  ComboBox& combo_;
};

}  // namespace tk
