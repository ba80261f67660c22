/*
 * Builds, places, draws and drives a window's control menu. The open overloads reduce a form to a
 * few facts and a corner, and open_at turns those into the item list, an on-screen position and a
 * first highlight. After that the item index ties things together: item i is drawn on menu row i +
 * 1, item_at maps a mouse cell back to it, and both input handlers end in choose, which closes the
 * menu and returns the command without carrying it out.
 */
#include "toolkit/overlays/control_menu.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "toolkit/draw/screen_elements.h"
#include "toolkit/forms/window_geometry.h"

namespace tk {

namespace {

constexpr std::string_view kCloseShortcut = "Ctrl+F4";

MenuWindowFacts facts_of(const Form& form) {
  return MenuWindowFacts{form.window_state(), form.border(), form.def().min_button,
                         form.def().max_button};
}

}  // namespace

void ControlMenu::open(const Form& form) {
  // The two overloads hand over to each other on opposite tests of the state, so a form lands in
  // the one that fits it. Without a given slot, a minimised form's menu opens at icon slot 0.
  if (form.window_state() == WindowState::Minimized) {
    open(form, 0);
    return;
  }
  const Rect r = window_rect(form);
  // The menu needs 9 of the 25 rows, starting under the window's top row: a window at row 15 gets
  // rows 16 to 24, one at row 16 gets the menu above it, on rows 7 to 15.
  const bool room_below = r.top + 1 + kHeight <= kScreenRows;
  open_at(facts_of(form), room_below ? r.top + 1 : r.top - kHeight, r.left);
}

void ControlMenu::open(const Form& form, int icon_slot) {
  if (form.window_state() != WindowState::Minimized) {
    open(form);
    return;
  }
  const Rect icon = icon_rect(icon_slot);
  open_at(facts_of(form), icon.top - kHeight, icon.left);
}

void ControlMenu::open_at(const MenuWindowFacts& facts, int top, int left) {
  const bool normal = facts.state == WindowState::Normal;
  // The number of entries has to equal kItemCount: the menu's height and item_at are computed from
  // that constant, and handle_mouse indexes items_ with item_at's result, checking only that it is
  // not negative.
  items_ = {
      {"&Restore", MenuCommand::Restore, !normal},
      // An icon keeps its slot, so only a window in its normal state can be moved.
      {"&Move", MenuCommand::Move, normal},
      {"&Size", MenuCommand::Size, normal && facts.border == FormBorder::SingleSizable},
      {"Mi&nimize", MenuCommand::Minimize,
       facts.min_button && facts.state != WindowState::Minimized},
      {"Ma&ximize", MenuCommand::Maximize,
       facts.max_button && facts.state != WindowState::Maximized},
      {"&Close", MenuCommand::Close, true},
      {"Next &Window", MenuCommand::NextWindow, true},
  };
  top_ = std::clamp(top, 0, kScreenRows - kHeight);
  left_ = std::clamp(left, 0, kScreenCols - kWidth);
  // Close is enabled in every state, so the search finds an item: Move (index 1) for a normal
  // window, Restore (index 0) otherwise.
  highlighted_ = static_cast<int>(
      std::find_if(items_.begin(), items_.end(), [](const Item& item) { return item.enabled; }) -
      items_.begin());
  pointer_in_menu_ = false;
  open_ = true;
}

Rect ControlMenu::screen_rect() const {
  return Rect{top_, left_, kHeight, kWidth};
}

bool ControlMenu::enabled(MenuCommand command) const {
  return std::any_of(items_.begin(), items_.end(), [command](const Item& item) {
    return item.command == command && item.enabled;
  });
}

MenuCommand ControlMenu::highlighted() const {
  if (highlighted_ < 0 || highlighted_ >= static_cast<int>(items_.size())) return MenuCommand::None;
  return items_[highlighted_].command;
}

MenuCommand ControlMenu::choose(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size()) || !items_[index].enabled)
    return MenuCommand::None;
  open_ = false;
  return items_[index].command;
}

void ControlMenu::step_highlight(int direction) {
  const int count = static_cast<int>(items_.size());
  for (int step = 1; step <= count; ++step) {
    // The result of % keeps the sign of its left operand, hence the second one: going up from item
    // 0, -1 % 7 is -1, and adding 7 gives 6, the last item. The last step comes back to the
    // current item.
    const int candidate = ((highlighted_ + direction * step) % count + count) % count;
    if (items_[candidate].enabled) {
      highlighted_ = candidate;
      return;
    }
  }
}

MenuCommand ControlMenu::handle_key(const KeyEvent& key) {
  if (!open_) return MenuCommand::None;
  switch (key.key) {
    case Key::Escape:
      open_ = false;
      return MenuCommand::None;
    case Key::Up:
      step_highlight(-1);
      return MenuCommand::None;
    case Key::Down:
      step_highlight(+1);
      return MenuCommand::None;
    case Key::Enter:
      return choose(highlighted_);
    case Key::F4:
      if (!key.mods.ctrl) return MenuCommand::None;
      for (int i = 0; i < static_cast<int>(items_.size()); ++i)
        if (items_[i].command == MenuCommand::Close) return choose(i);
      return MenuCommand::None;
    case Key::Char: {
      const char letter = static_cast<char>(std::tolower(key.ch));
      // The first caption with this letter settles it: when that item is disabled, choose returns
      // None and the menu stays open.
      for (int i = 0; i < static_cast<int>(items_.size()); ++i)
        if (access_key_of(items_[i].caption) == letter) return choose(i);
      return MenuCommand::None;
    }
    default:
      return MenuCommand::None;
  }
}

int ControlMenu::item_at(int row, int col) const {
  const Rect items{top_ + 1, left_ + 1, kItemCount, kWidth - 2};
  return items.contains(row, col) ? row - items.top : -1;
}

MenuCommand ControlMenu::handle_mouse(const MouseEvent& mouse) {
  if (!open_) return MenuCommand::None;
  const int index = item_at(mouse.row, mouse.col);
  const bool on_enabled_item = index >= 0 && items_[index].enabled;
  const bool inside = screen_rect().contains(mouse.row, mouse.col);
  switch (mouse.action) {
    case MouseAction::Press:
      if (!inside) {
        open_ = false;
        return MenuCommand::None;
      }
      [[fallthrough]];
    case MouseAction::Drag:
      // Once set, this holds until the next open_at, so the pointer may leave the menu and come
      // back before the release.
      pointer_in_menu_ = pointer_in_menu_ || inside;
      if (on_enabled_item) highlighted_ = index;
      return MenuCommand::None;
    case MouseAction::Release:
      return on_enabled_item && pointer_in_menu_ ? choose(index) : MenuCommand::None;
    default:
      return MenuCommand::None;
  }
}

void ControlMenu::draw(CellGrid& grid, const ScreenElements& elements, const Rect& clip) const {
  if (!open_) return;
  using E = ScreenElements;
  Painter painter(grid, top_, left_, clip);
  const std::uint8_t text = elements.attr(E::kMenuText, E::kMenuBack);
  painter.fill(Rect{0, 0, kHeight, kWidth}, ' ', text);
  painter.box(Rect{0, 0, kHeight, kWidth}, text);
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    const Item& item = items_[i];
    std::uint8_t attr = text, key_attr = elements.attr(E::kAccessKey, E::kMenuBack);
    if (!item.enabled) {
      attr = key_attr = elements.attr(E::kDisabledText, E::kMenuBack);
    } else if (i == highlighted_) {
      attr = elements.attr(E::kMenuSelectedText, E::kMenuSelectedBack);
      key_attr = elements.attr(E::kAccessKey, E::kMenuSelectedBack);
    }
    const int row = i + 1;
    painter.fill(Rect{row, 1, 1, kWidth - 2}, ' ', attr);
    painter.caption(row, 2, item.caption, attr, key_attr);
    // The seven characters of the shortcut start at column 9 and end at 15, which leaves one blank
    // before the border.
    if (item.command == MenuCommand::Close)
      painter.text(row, kWidth - 2 - static_cast<int>(kCloseShortcut.size()), kCloseShortcut, attr);
  }
}

}  // namespace tk
