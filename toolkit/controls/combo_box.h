#pragma once
#include <string>
#include <vector>

#include "toolkit/control.h"

namespace tk {

// A drop-down list (no typing): Alt+Down or F4 opens it, the arrow keys change the selection and
// each change fires click; the mouse opens the list and picks a line.
class ComboBox : public Control {
 public:
  ComboBox(Form& form, const ControlDef& def);
  int list_count() const { return static_cast<int>(items_.size()); }
  const std::string& list(int index) const;  // error 381 outside 0..count-1
  int list_index() const { return selected_; }
  // Fires click only when the selection changes; error 381 outside -1..count-1.
  void set_list_index(int index);
  void add_item(std::string_view item);
  void remove_item(int index);
  void clear();
  std::string text() const override;
  void set_text(std::string_view) override {}
  bool is_open() const { return open_; }
  void close_list();
  // The open list is drawn above every window, by the form.
  Rect drop_down_screen_rect() const;
  void draw_drop_down(Painter& screen_painter, const DrawContext& context) const;
  void draw(Painter& painter, const DrawContext& context) const override;
  bool handle_key(const KeyEvent& key) override;
  void handle_mouse(const MouseInput& mouse) override;
  // A mouse event inside the open drop-down list, in its own coordinates.
  void handle_drop_down_mouse(const MouseInput& mouse);
  bool uses_enter() const override { return open_; }

 private:
  std::vector<std::string> items_;
  int selected_ = -1;
  bool open_ = false;
  int highlighted_ = -1;
  int top_ = 0;
};

}  // namespace tk
