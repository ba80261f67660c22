#pragma once
// Moving and sizing a window with the arrow keys (Enter keeps, Esc undoes) or by dragging the
// title bar or the size corner with the mouse.

#include "toolkit/draw/painter.h"
#include "toolkit/terminal/event.h"

namespace tk {

class Form;

class MoveSizeMode {
 public:
  enum class Kind { Move, Size };
  // Sizing never makes a window smaller than this.
  static constexpr int kMinHeight = 3, kMinWidth = 12;

  void begin_keyboard(Form& form, Kind kind);
  // Pre: the mouse went down on the title bar (Move) or the size corner (Size) at row, col.
  void begin_drag(Form& form, Kind kind, int row, int col);
  bool active() const { return form_ != nullptr; }
  Form* form() const { return form_; }
  Kind kind() const { return kind_; }
  // Returns true when the mode has ended (Enter or Esc).
  bool handle_key(const KeyEvent& key);
  // Drag moves or sizes; Release ends the mode. Returns true when it has ended.
  bool handle_mouse(const MouseEvent& mouse);
  // Puts the window back where it was when the mode began, and ends the mode.
  void cancel();

 private:
  void begin(Form& form, Kind kind);
  // Moves (top-left) or sizes (height and width) from by rows and cols, kept within the limits:
  // a moved window keeps its top-left cell on the screen, a sized one stays between the minimum
  // and the screen's right and bottom edges.
  void apply(Rect from, int rows, int cols);
  void end() {
    form_ = nullptr;
    dragging_ = false;
  }

  Form* form_ = nullptr;
  Kind kind_ = Kind::Move;
  Rect original_;
  int grab_row_ = 0;
  int grab_col_ = 0;
  bool dragging_ = false;
};

}  // namespace tk
