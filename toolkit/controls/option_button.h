#pragma once
#include <vector>

#include "toolkit/forms/control.h"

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
  // Its drawing starts by filling its whole rectangle.
  bool fills_its_rect() const override { return true; }
  Rect part_drawn_with(std::uint32_t elements) const override;
  bool handle_key(const KeyEvent& key) override;
  void handle_mouse(const MouseInput& mouse) override;
  void access_key_pressed() override;
  bool clicks_on_first_show() const override { return value_ == -1; }
  // The caret stands in the mark while it has the focus.
  std::optional<std::pair<int, int>> caret() const override { return std::pair{0, 1}; }

 private:
  // Marks this button chosen and clears the rest of its group; true when it was not chosen.
  bool choose();
  // Chooses it, gives it the focus and fires click when the choice changed: what the user does.
  void choose_and_click();
  // Every button of the group (this one included) in tab-index order.
  std::vector<OptionButton*> group() const;
  int value_;
};

}  // namespace tk
