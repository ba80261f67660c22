#include "toolkit/controls/combo_box.h"

#include <algorithm>

#include "toolkit/application/application.h"
#include "toolkit/draw/screen_elements.h"
#include "toolkit/errors.h"
#include "toolkit/terminal/cell_grid.h"

namespace tk {

namespace {

constexpr int kWheelLines = 3;

}  // namespace

ComboBox::ComboBox(Form& form, const ControlDef& def) : Control(form, def) {}

const std::string& ComboBox::list(int index) const {
  if (index < 0 || index >= list_count()) raise(err::kInvalidArrayIndex);
  return items_[static_cast<std::size_t>(index)];
}

void ComboBox::set_list_index(int index) {
  if (index < -1 || index >= list_count()) raise(err::kInvalidArrayIndex);
  if (select(index)) fire_click();
}

void ComboBox::add_item(std::string_view item) {
  items_.emplace_back(item);
  invalidate();
}

void ComboBox::remove_item(int index) {
  if (index < 0 || index >= list_count()) raise(err::kInvalidArrayIndex);
  items_.erase(items_.begin() + index);
  selected_ = selection_after_removal(selected_, index);
  highlighted_ = selected_;
  scroll_drop_down(top_);  // back within the list when its end has gone
  invalidate();
}

void ComboBox::clear() {
  items_.clear();
  search_.reset();
  selected_ = -1;
  highlighted_ = -1;
  top_ = 0;
  close_list();
  invalidate();
}

std::string ComboBox::text() const {
  return selected_ >= 0 ? items_[static_cast<std::size_t>(selected_)] : std::string();
}

void ComboBox::open_list() {
  if (open_) return;
  open_ = true;
  highlighted_ = selected_;
  top_ = 0;
  scroll_into_view(selected_);
  invalidate();
}

void ComboBox::toggle_list() {
  if (open_) {
    close_list();
  } else {
    open_list();
  }
}

void ComboBox::close_list() {
  dragging_thumb_ = false;
  press_from_box_ = false;
  highlighted_ = selected_;
  if (!open_) return;
  open_ = false;
  // The list that closes covered cells outside the box.
  app().invalidate();
}

Rect ComboBox::drop_down_screen_rect() const {
  const Rect box = screen_rect();
  const int wanted = std::clamp(list_count(), 1, kMaxDropDownLines) + 2;
  const int below = kScreenRows - box.bottom();
  const int above = box.top;
  Rect r{0, box.left, wanted, std::max(3, box.width)};
  if (wanted <= below) {
    r.top = box.bottom();
  } else if (wanted <= above) {
    r.top = box.top - wanted;
  } else if (below >= above) {
    r.top = box.bottom();
    r.height = std::max(3, below);
  } else {
    r.height = std::max(3, above);
    r.top = box.top - r.height;
  }
  r.left = std::clamp(r.left, 0, std::max(0, kScreenCols - r.width));
  return r;
}

int ComboBox::drop_down_lines() const {
  return drop_down_screen_rect().height - 2;
}

VScrollBar ComboBox::drop_down_scroll_bar() const {
  const Rect r = drop_down_screen_rect();
  VScrollBar bar;
  bar.top = 1;
  bar.col = r.width - 1;
  bar.total = list_count();
  bar.page = r.height - 2;
  bar.length = list_count() > bar.page && bar.page >= 2 ? bar.page : 0;
  bar.position = top_;
  return bar;
}

void ComboBox::scroll_drop_down(int top) {
  const int clamped = std::clamp(top, 0, std::max(0, list_count() - drop_down_lines()));
  if (clamped == top_) return;
  top_ = clamped;
  invalidate();
}

void ComboBox::scroll_into_view(int line) {
  if (line < 0) return;
  const int lines = drop_down_lines();
  if (line < top_) {
    scroll_drop_down(line);
  } else if (line >= top_ + lines) {
    scroll_drop_down(line - lines + 1);
  }
}

bool ComboBox::select(int index) {
  const int clamped = list_count() == 0 ? -1 : std::clamp(index, -1, list_count() - 1);
  const bool changed = clamped != selected_;
  selected_ = clamped;
  highlighted_ = clamped;
  scroll_into_view(clamped);
  invalidate();
  return changed;
}

void ComboBox::move_selection(int index) {
  if (list_count() == 0) return;
  if (select(std::clamp(index, 0, list_count() - 1))) fire_click();
}

void ComboBox::pick(int line) {
  const bool changed = select(line);
  close_list();
  if (changed) fire_click();
}

void ComboBox::type_letter(unsigned char letter) {
  const int line = search_.type(items_, selected_, 0, letter, app().terminal().now_ms());
  if (line < 0) {
    app().beep();
  } else {
    move_selection(line);
  }
}

bool ComboBox::handle_key(const KeyEvent& key) {
  const int page = open_ ? std::max(1, drop_down_lines() - 1) : 1;
  const int cur = selected_;
  if ((key.key == Key::Down || key.key == Key::Up) && key.mods.alt) {
    toggle_list();
    return true;
  }
  switch (key.key) {
    case Key::F4:
      toggle_list();
      return true;
    case Key::Up:
      move_selection(cur < 0 ? 0 : cur - 1);
      return true;
    case Key::Down:
      move_selection(cur + 1);
      return true;
    case Key::PageUp:
      move_selection(cur - page);
      return true;
    case Key::PageDown:
      move_selection(cur < 0 ? page - 1 : cur + page);
      return true;
    case Key::Home:
      move_selection(0);
      return true;
    case Key::End:
      move_selection(list_count() - 1);
      return true;
    case Key::Enter:
    case Key::Escape:
      if (!open_) return false;
      close_list();
      return true;
    case Key::Tab:
      close_list();
      return false;
    case Key::Char: {
      if (key.mods.alt || key.mods.ctrl || key.ch <= ' ' || key.ch == 127) return false;
      type_letter(key.ch);
      return true;
    }
    default:
      return false;
  }
}

int ComboBox::drop_down_line_at(int row, int col) const {
  const Rect r = drop_down_screen_rect();
  if (row < 1 || row > r.height - 2 || col < 1 || col > r.width - 2) return -1;
  const int line = top_ + row - 1;
  return line < list_count() ? line : -1;
}

void ComboBox::handle_mouse(const MouseInput& mouse) {
  const Rect box = screen_rect();
  const Rect list = drop_down_screen_rect();
  // The pointer in the open list's coordinates: a press on the box may be dragged into the list
  // and released on a line.
  const int list_row = box.top + mouse.row - list.top;
  const int list_col = box.left + mouse.col - list.left;
  switch (mouse.kind) {
    case MouseKind::Down:
    case MouseKind::DoubleClick:
      if (open_) {
        close_list();
      } else {
        open_list();
        press_from_box_ = true;
      }
      return;
    case MouseKind::Drag:
      if (open_) {
        const int line = drop_down_line_at(list_row, list_col);
        if (line >= 0 && line != highlighted_) {
          highlighted_ = line;
          invalidate();
        }
      }
      return;
    case MouseKind::Up:
      if (open_ && press_from_box_) {
        const int line = drop_down_line_at(list_row, list_col);
        if (line >= 0) pick(line);
      }
      press_from_box_ = false;
      return;
    case MouseKind::WheelUp:
    case MouseKind::WheelDown:
      if (open_) handle_drop_down_mouse(mouse);
      return;
  }
}

void ComboBox::handle_drop_down_mouse(const MouseInput& mouse) {
  if (!open_) return;
  const VScrollBar bar = drop_down_scroll_bar();
  switch (mouse.kind) {
    case MouseKind::Down:
    case MouseKind::DoubleClick: {
      const ScrollPart part = bar.hit(mouse.row, mouse.col);
      if (part == ScrollPart::Thumb) {
        dragging_thumb_ = true;
        return;
      }
      if (part != ScrollPart::None) {
        scroll_drop_down(bar.position_after_press(part));
        return;
      }
      const int line = drop_down_line_at(mouse.row, mouse.col);
      if (line >= 0) pick(line);
      return;
    }
    case MouseKind::Drag: {
      if (dragging_thumb_) {
        scroll_drop_down(bar.position_for_offset(mouse.row - bar.top - 1));
        return;
      }
      const int line = drop_down_line_at(mouse.row, mouse.col);
      if (line >= 0 && line != highlighted_) {
        highlighted_ = line;
        invalidate();
      }
      return;
    }
    case MouseKind::Up: {
      // The release of the press that opened the list, dragged onto a line, picks it.
      const int line =
          press_from_box_ && !dragging_thumb_ ? drop_down_line_at(mouse.row, mouse.col) : -1;
      dragging_thumb_ = false;
      press_from_box_ = false;
      if (line >= 0) pick(line);
      return;
    }
    case MouseKind::WheelUp:
      scroll_drop_down(top_ - kWheelLines);
      return;
    case MouseKind::WheelDown:
      scroll_drop_down(top_ + kWheelLines);
      return;
  }
}

void ComboBox::draw(Painter& painter, const DrawContext& context) const {
  const bool active = effectively_enabled();
  const std::uint8_t normal = make_attr(fore_color(), back_color());
  std::uint8_t text_attr = normal;
  if (!active) {
    text_attr = make_attr(context.elements.byte(ScreenElements::kDisabledText), back_color());
  } else if (context.focused) {
    text_attr = make_attr(back_color(), fore_color());
  }
  const int text_width = std::max(0, width() - 1);
  painter.fill(Rect{0, 0, height(), width()}, ' ', normal);
  painter.fill(Rect{0, 0, 1, text_width}, ' ', text_attr);
  const std::string shown = text();
  painter.text(0, 0, std::string_view(shown).substr(0, static_cast<std::size_t>(text_width)),
               text_attr);
  const auto& el = context.elements;
  std::uint8_t button = el.attr(ScreenElements::kScrollBarFore, ScreenElements::kScrollBarBack);
  if (!active) {
    button = el.attr(ScreenElements::kDisabledText, ScreenElements::kScrollBarBack);
  } else if (open_) {
    button = el.attr(ScreenElements::kScrollBarBack, ScreenElements::kScrollBarFore);
  }
  painter.put(0, width() - 1, cp437::kArrowDown, button);
}

void ComboBox::draw_drop_down(Painter& screen_painter, const DrawContext& context) const {
  if (!open_) return;
  const Rect r = drop_down_screen_rect();
  Painter p = screen_painter.sub(r);
  const std::uint8_t normal = make_attr(fore_color(), back_color());
  const std::uint8_t inverse = make_attr(back_color(), fore_color());
  const Rect local{0, 0, r.height, r.width};
  p.fill(local, ' ', normal);
  p.box(local, normal);
  const int lines = r.height - 2;
  const int text_width = r.width - 2;
  for (int i = 0; i < lines; ++i) {
    const int line = top_ + i;
    if (line >= list_count()) break;
    const std::uint8_t attr = line == highlighted_ ? inverse : normal;
    p.fill(Rect{1 + i, 1, 1, text_width}, ' ', attr);
    const std::string& s = items_[static_cast<std::size_t>(line)];
    p.text(1 + i, 1, std::string_view(s).substr(0, static_cast<std::size_t>(text_width)), attr);
  }
  const VScrollBar bar = drop_down_scroll_bar();
  if (bar.length > 0) bar.draw(p, context.elements, true);
}

}  // namespace tk
