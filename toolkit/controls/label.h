#pragma once
#include "toolkit/forms/control.h"

namespace tk {

// Shows its caption (aligned, optionally boxed). Never takes the focus; its access key moves the
// focus to the next control in tab order.
class Label : public Control {
 public:
  Label(Form& form, const ControlDef& def);
  Alignment alignment() const { return alignment_; }
  bool border() const { return border_; }
  void draw(Painter& painter, const DrawContext& context) const override;
  // Its drawing starts by filling its whole rectangle.
  bool fills_its_rect() const override { return true; }
  Rect part_drawn_with(std::uint32_t elements) const override;
  bool can_take_focus() const override { return false; }
  void access_key_pressed() override;

 private:
  Alignment alignment_;
  bool border_;
};

}  // namespace tk
