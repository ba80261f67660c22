#pragma once
#include "toolkit/control.h"

namespace tk {

// One of a group: the option buttons with the same container. Choosing one clears the others;
// only the chosen one is a tab stop; the arrow keys choose within the group and fire click.
class OptionButton : public Control {
 public:
  OptionButton(Form& form, const ControlDef& def);
  // -1 chosen, 0 not.
  int value() const { return value_; }
  // Setting -1 chooses this button (clearing the others) and fires click when it was not chosen.
  void set_value(int value);
  void draw(Painter& painter, const DrawContext& context) const override;
  bool handle_key(const KeyEvent& key) override;
  void handle_mouse(const MouseInput& mouse) override;
  void access_key_pressed() override;

 private:
  void choose_and_click();
  int value_;
};

}  // namespace tk
