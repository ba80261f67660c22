#pragma once
#include "toolkit/controls/drop_down_overlay.h"
#include "toolkit/controls/list_control.h"

namespace tk {

// A drop-down list (no typing): the box shows the selected line and a drop-down button at its
// right end. Alt+Down or F4 opens and closes the list; the arrow keys change the selection, open
// or closed, and each change fires click; letters search as they are typed (no match rings);
// Enter, Esc or Tab close the open list, keeping the selection. The mouse opens the list on the
// box and picks a line in it. The open list (up to kMaxDropDownLines lines in a border) goes
// below the box, or above it when it does not fit.
class ComboBox : public ListControl {
 public:
  ComboBox(Form& form, const ControlDef& def);
  ~ComboBox() override;
  bool is_open() const { return open_; }
  void close_list();
  // The open list is an overlay above every window.
  Rect drop_down_screen_rect() const;
  void draw_drop_down(Painter& screen_painter, const DrawContext& context) const;
  void draw(Painter& painter, const DrawContext& context) const override;
  bool handle_key(const KeyEvent& key) override;
  void handle_mouse(const MouseInput& mouse) override;
  // A mouse event for the open drop-down list, in its own coordinates: inside it, or anywhere
  // while the press that opened it is held.
  void handle_drop_down_mouse(const MouseInput& mouse);
  // The box holds the mouse: the press that opened the list has not been released.
  bool holds_mouse() const;
  // Enter closes the open list; a closed one leaves it to the default button.
  bool claims_key(const KeyEvent& key) const override { return key.key != Key::Enter || open_; }
  // A drop-down list does not stay open behind a focus that has moved on.
  void focus_moved_away() override { close_list(); }

  static constexpr int kMaxDropDownLines = 8;
  void open_list();
  // Lines the open list shows at once, its first shown line and its scroll bar (in the open
  // list's own coordinates; length 0 when every line fits).
  int drop_down_lines() const { return view_.rows(); }
  int drop_down_top() const { return view_.top(); }
  VScrollBar drop_down_scroll_bar() const { return view_.scroll_bar(); }
  // The line under the pointer while the mouse is over the open list, else the selected line.
  int highlighted() const { return view_.highlighted(); }

 protected:
  // The open list shows the lines and the selection too.
  void marked_beyond_itself() const override;

 private:
  Rect list_area() const override { return drop_down_screen_rect(); }
  void cleared() override { close_list(); }
  void toggle_list();
  void pick(int line);
  void enter_moved() const;

  DropDownOverlay drop_down_{*this};
  bool open_ = false;
};

}  // namespace tk
