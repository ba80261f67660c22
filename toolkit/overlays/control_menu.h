#pragma once
// The control-box menu of a window (Alt+- or a click on the control box).

#include <vector>

#include "toolkit/draw/painter.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/form_def.h"
#include "toolkit/terminal/event.h"

namespace tk {

class Form;
class ScreenElements;

enum class MenuCommand { None, Restore, Move, Size, Minimize, Maximize, Close, NextWindow };

// What decides which items of the menu are enabled.
struct MenuWindowFacts {
  WindowState state = WindowState::Normal;
  FormBorder border = FormBorder::SingleFixed;
  bool min_button = false;
  bool max_button = false;
};

class ControlMenu {
 public:
  static constexpr int kWidth = 18;  // border included
  static constexpr int kItemCount = 7;
  static constexpr int kHeight = kItemCount + 2;

  // Opens below the form's control box, or above it when there is no room below (or above its
  // icon when minimised).
  void open(const Form& form);
  // The same for a minimised form whose icon stands in icon slot icon_slot.
  void open(const Form& form, int icon_slot);
  // Opens with its top-left corner at (top, left), moved as needed to lie on the screen.
  void open_at(const MenuWindowFacts& facts, int top, int left);
  void close() { open_ = false; }
  bool is_open() const { return open_; }
  // Arrows move the highlight over enabled items, an access letter or Enter chooses, Esc
  // closes. Returns the chosen command (the menu is then closed) or None.
  MenuCommand handle_key(const KeyEvent& key);
  // Screen coordinates. A press on an item highlights it and the release on an enabled item
  // chooses it; a press outside the menu closes it. A release chooses only after a press or a
  // drag inside the menu, so the release of the click that opened the menu never does.
  MenuCommand handle_mouse(const MouseEvent& mouse);
  // Only the cells inside clip are drawn.
  void draw(CellGrid& grid, const ScreenElements& elements,
            const Rect& clip = Rect{0, 0, kScreenRows, kScreenCols}) const;
  Rect screen_rect() const;

  // For drawing and tests: whether the item with that command is enabled, and the command of
  // the highlighted item.
  bool enabled(MenuCommand command) const;
  MenuCommand highlighted() const;

 private:
  struct Item {
    const char* caption;  // "&Restore" ...
    MenuCommand command;
    bool enabled;
  };
  MenuCommand choose(int index);
  void step_highlight(int direction);
  // The item under the screen cell, or -1.
  int item_at(int row, int col) const;

  bool open_ = false;
  int top_ = 0;
  int left_ = 0;
  int highlighted_ = 0;
  bool pointer_in_menu_ = false;  // pressed or dragged inside since opening
  std::vector<Item> items_;
};

}  // namespace tk
