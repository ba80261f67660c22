#pragma once
#include <string>

#include "toolkit/forms/control.h"

namespace tk {

// A single-line text box: caret, insertion at the caret, Backspace, Delete, Left/Right/Home/End,
// horizontal scrolling when the text is longer than the box. Enter is left to the default button.
// The text shows inside the border (when it has one) in the box's own colours.
class TextBox : public Control {
 public:
  TextBox(Form& form, const ControlDef& def);
  std::string text() const override { return text_; }
  // Puts the caret at the end of the new text.
  void set_text(std::string_view text) override;
  int sel_start() const { return caret_; }
  void set_sel_start(int position);
  bool border() const { return border_; }
  void draw(Painter& painter, const DrawContext& context) const override;
  bool fills_its_rect() const override { return true; }
  bool handle_key(const KeyEvent& key) override;
  void handle_mouse(const MouseInput& mouse) override;
  std::optional<std::pair<int, int>> caret() const override;

  // The cells the text shows in, in control coordinates, and the first text column shown.
  Rect text_area() const;
  int scroll() const { return scroll_; }

 private:
  void scroll_to_caret();
  void move_caret(int position);
  // The text changed from position from on and the caret goes to caret: marks the cells from
  // there to the end of the text row, or the whole row when the text scrolls.
  void edited(int from, int caret);
  void insert(char ch);
  void erase_at(int position);
  std::string text_;
  int caret_ = 0;
  int scroll_ = 0;
  bool border_;
};

}  // namespace tk
