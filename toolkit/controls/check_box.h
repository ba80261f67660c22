#pragma once
#include "toolkit/forms/control.h"

namespace tk {

// Value 0 or 1; Space, a click or the access key toggles it and fires click.
class CheckBox : public Control {
 public:
  CheckBox(Form& form, const ControlDef& def);
  int value() const { return value_; }
  // Fires click when the value changes.
  void set_value(int value);
  void draw(Painter& painter, const DrawContext& context) const override;
  // Its drawing starts by filling its whole rectangle.
  bool fills_its_rect() const override { return true; }
  Rect part_drawn_with(std::uint32_t elements) const override;
  bool handle_key(const KeyEvent& key) override;
  void handle_mouse(const MouseInput& mouse) override;
  void access_key_pressed() override;
  // The caret stands in the box while it has the focus.
  std::optional<std::pair<int, int>> caret() const override { return std::pair{0, 1}; }

 private:
  void toggle() { set_value(value_ == 0 ? 1 : 0); }
  int value_;
};

}  // namespace tk
