#pragma once
#include "toolkit/controls/list_control.h"

namespace tk {

// A list of lines inside a single-line box, with a vertical scroll bar in the right border column
// when they do not fit. A sorted list inserts with the core's collation. Keys: Up/Down/PgUp/PgDn/
// Home/End, letters search as they are typed (no match rings); each change fires click. A mouse
// click on a line selects it and always fires click; a double click also fires double click.
// Enter is left to the default button and Space to the key press hook.
class ListBox : public ListControl {
 public:
  ListBox(Form& form, const ControlDef& def);
  bool sorted() const { return sorted_; }
  int top_index() const { return view_.top(); }
  void set_top_index(int index) { view_.scroll_to(index); }
  void draw(Painter& painter, const DrawContext& context) const override;
  bool fills_its_rect() const override { return true; }
  bool handle_key(const KeyEvent& key) override;
  void handle_mouse(const MouseInput& mouse) override;

  // Lines shown at once, and whether they need the scroll bar.
  int visible_rows() const { return view_.rows(); }
  bool has_scroll_bar() const { return scroll_bar().length > 0; }
  // The bar in the right border column, in control coordinates (length 0 when not shown).
  VScrollBar scroll_bar() const { return view_.scroll_bar(); }

 private:
  Rect list_area() const override { return Rect{0, 0, height(), width()}; }
  void selection_moved(int from, int to) const override;
  void view_moved() const override;
  void cleared() override { selecting_ = false; }
  void handle_line_mouse(const MouseInput& mouse);

  bool sorted_;
  // A press on a line is held: dragging moves the selection, past the ends it scrolls.
  bool selecting_ = false;
};

}  // namespace tk
