#pragma once
#include <string>
#include <vector>

#include "toolkit/controls/list_items.h"
#include "toolkit/controls/scroll_bar.h"
#include "toolkit/forms/control.h"

namespace tk {

// A list of lines inside a single-line box, with a vertical scroll bar in the right border column
// when they do not fit. A sorted list inserts with the core's collation. Keys: Up/Down/PgUp/PgDn/
// Home/End, letters search as they are typed (LetterSearch; no match rings); each change fires
// click. A mouse click on a line selects it and always fires click; a double click also fires
// double click. Enter is left to the default button and Space to the key press hook.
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

  // Lines shown at once, and whether they need the scroll bar.
  int visible_rows() const;
  bool has_scroll_bar() const;
  // The bar in the right border column, in control coordinates (length 0 when not shown).
  VScrollBar scroll_bar() const;

 private:
  // Selects (clamped into the list), keeps it in view; returns whether the selection changed.
  bool select(int index);
  // Selects and fires click whatever the former selection (a click of the mouse).
  void select_and_click(int index);
  // Selects and fires click when the selection changed (keys).
  void move_selection(int index);
  void scroll_into_view();
  int max_top() const;
  void scroll_to(int top);
  // The line under a mouse position, or -1.
  int line_at(int row, int col) const;
  void type_letter(unsigned char letter);
  void handle_scroll_bar(const MouseInput& mouse);
  bool sorted_;
  std::vector<std::string> items_;
  int selected_ = -1;
  int top_ = 0;
  int caret_ = 0;  // the line with the focus rectangle when nothing is selected
  LetterSearch search_;
  bool dragging_thumb_ = false;
  // A press on a line is held: dragging moves the selection, past the ends it scrolls.
  bool selecting_ = false;
};

}  // namespace tk
