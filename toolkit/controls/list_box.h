#pragma once
#include <string>
#include <vector>

#include "toolkit/control.h"

namespace tk {

// A list of lines with a vertical scroll bar when they do not fit. A sorted list inserts with the
// core's collation. Keys: Up/Down/PgUp/PgDn/Home/End, a letter selects the next line beginning
// with it. A click selects and fires click; a double click also fires double click.
class ListBox : public Control {
 public:
  ListBox(Form& form, const ControlDef& def);
  bool sorted() const { return sorted_; }
  int list_count() const { return static_cast<int>(items_.size()); }
  const std::string& list(int index) const;  // error 381 outside 0..count-1
  int list_index() const { return selected_; }
  // -1 clears the selection; fires click only when the selection changes; error 381 outside
  // -1..count-1.
  void set_list_index(int index);
  int top_index() const { return top_; }
  void set_top_index(int index);
  void add_item(std::string_view item);
  void remove_item(int index);  // error 381 outside 0..count-1
  void clear();
  std::string text() const override;  // the selected line, or ""
  void set_text(std::string_view) override {}
  void draw(Painter& painter, const DrawContext& context) const override;
  bool handle_key(const KeyEvent& key) override;
  void handle_mouse(const MouseInput& mouse) override;

 private:
  int visible_rows() const;
  bool has_scroll_bar() const;
  void select_and_click(int index);
  void scroll_into_view();
  bool sorted_;
  std::vector<std::string> items_;
  int selected_ = -1;
  int top_ = 0;
  int caret_ = 0;  // the line with the focus rectangle when nothing is selected
  bool dragging_thumb_ = false;
};

}  // namespace tk
