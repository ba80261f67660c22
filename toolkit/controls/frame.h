#pragma once
#include "toolkit/forms/control.h"

namespace tk {

// A captioned box that holds other controls; hiding it hides them. Its access key moves the focus
// to the first control inside it that can take the focus.
// Named FrameControl because tk::Frame is the screen frame that the terminal presents.
class FrameControl : public Control {
 public:
  FrameControl(Form& form, const ControlDef& def);
  Rect interior() const override { return Rect{1, 1, height() - 2, width() - 2}; }
  void draw(Painter& painter, const DrawContext& context) const override;
  Rect part_drawn_with(std::uint32_t elements) const override;
  // Its drawing starts by filling its whole rectangle; what it holds is drawn over it.
  bool fills_its_rect() const override { return true; }
  bool can_take_focus() const override { return false; }
  void access_key_pressed() override;
};

}  // namespace tk
