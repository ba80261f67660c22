#pragma once
#include <string>
#include <vector>

#include "toolkit/controls/list_items.h"
#include "toolkit/controls/scroll_bar.h"
#include "toolkit/forms/control.h"

namespace tk {

// A drop-down list (no typing): the box shows the selected line and a drop-down button at its
// right end. Alt+Down or F4 opens and closes the list; the arrow keys change the selection, open
// or closed, and each change fires click; letters search as they are typed (LetterSearch; no
// match rings); Enter, Esc or Tab close the open list, keeping the selection. The mouse opens the
// list on the box and picks a line in it. The open list (up to kMaxDropDownLines lines in a
// border) goes below the box, or above it when it does not fit.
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
  // The open list lies outside the box, and its place and size follow the box and the lines.
  bool draws_outside_itself() const override { return open_; }

  static constexpr int kMaxDropDownLines = 8;
  void open_list();
  // Lines the open list shows at once, its first shown line and its scroll bar (in the open
  // list's own coordinates; length 0 when every line fits).
  int drop_down_lines() const;
  int drop_down_top() const { return top_; }
  VScrollBar drop_down_scroll_bar() const;
  // The line under the pointer while the mouse is over the open list, else the selected line.
  int highlighted() const { return highlighted_; }

 private:
  // Selects (clamped), keeps it in the open list's view; returns whether it changed.
  bool select(int index);
  // Selects and fires click when the selection changed.
  void move_selection(int index);
  void toggle_list();
  void scroll_drop_down(int top);
  void scroll_into_view(int line);
  // The line of the open list under (row, col) of its own coordinates, or -1.
  int drop_down_line_at(int row, int col) const;
  void type_letter(unsigned char letter);
  void pick(int line);

  std::vector<std::string> items_;
  int selected_ = -1;
  bool open_ = false;
  int highlighted_ = -1;
  int top_ = 0;
  LetterSearch search_;
  bool dragging_thumb_ = false;
  // The list was opened by a press on the box that is still held: releasing it on a line picks.
  bool press_from_box_ = false;
};

}  // namespace tk
