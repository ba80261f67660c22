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
  void list_changed() const override;
  void selection_moved(int from, int to) const override;
  void view_moved() const override;
  void cleared() override { selecting_ = false; }
  void handle_line_mouse(const MouseInput& mouse);

  // What the scroll bar shows: its column, its length and the thumb's offset in the track.
  struct BarShape {
    int col = -1;
    int length = -1;
    int thumb = -2;
    bool operator==(const BarShape&) const = default;
  };
  BarShape bar_shape() const;

  bool sorted_;
  // A press on a line is held: dragging moves the selection, past the ends it scrolls.
  bool selecting_ = false;
  // The bar as the screen shows it once what has been marked is drawn, for a view that moves:
  // most moves leave the thumb where it was, and then the bar's column is not marked. Unknown
  // (matching no shape) after any other change of the lines.
  mutable BarShape bar_marked_;
};

}  // namespace tk
