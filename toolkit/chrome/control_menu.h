#pragma once
// The control-box menu of a window (Alt+- or a click on the control box).

#include <vector>

#include "toolkit/painter.h"
#include "toolkit/terminal/event.h"

namespace tk {

class Form;
class ScreenElements;

enum class MenuCommand { None, Restore, Move, Size, Minimize, Maximize, Close, NextWindow };

class ControlMenu {
 public:
  // Opens below the form's control box (or above its icon when minimised).
  void open(const Form& form);
  void close() { open_ = false; }
  bool is_open() const { return open_; }
  // Arrows move the highlight over enabled items, an access letter or Enter chooses, Esc
  // closes. Returns the chosen command (the menu is then closed) or None.
  MenuCommand handle_key(const KeyEvent& key);
  // Screen coordinates. A press outside the menu closes it.
  MenuCommand handle_mouse(const MouseEvent& mouse);
  void draw(CellGrid& grid, const ScreenElements& elements) const;
  Rect screen_rect() const;

 private:
  struct Item {
    const char* caption;  // "&Restore" ...
    MenuCommand command;
    bool enabled;
  };
  bool open_ = false;
  int top_ = 0;
  int left_ = 0;
  int highlighted_ = 0;
  std::vector<Item> items_;
};

}  // namespace tk
