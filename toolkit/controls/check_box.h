#pragma once
#include "toolkit/control.h"

namespace tk {

// Value 0 or 1; Space, a click or the access key toggles it and fires click.
class CheckBox : public Control {
 public:
  CheckBox(Form& form, const ControlDef& def);
  int value() const { return value_; }
  // Fires click when the value changes.
  void set_value(int value);
  void draw(Painter& painter, const DrawContext& context) const override;
  bool handle_key(const KeyEvent& key) override;
  void handle_mouse(const MouseInput& mouse) override;
  void access_key_pressed() override;

 private:
  int value_;
};

}  // namespace tk
