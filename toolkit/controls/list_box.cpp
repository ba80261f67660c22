#include "toolkit/controls/list_box.h"

#include <algorithm>

#include "core/collation.h"
#include "toolkit/application/application.h"
#include "toolkit/draw/screen_elements.h"
#include "toolkit/errors.h"

namespace tk {

namespace {

// Marks the caret line in the left border while the list has the focus and nothing is selected.
constexpr std::uint8_t kFocusMark = 16;
constexpr int kWheelLines = 3;

}  // namespace

ListBox::ListBox(Form& form, const ControlDef& def) : Control(form, def), sorted_(def.sorted) {}

const std::string& ListBox::list(int index) const {
  if (index < 0 || index >= list_count()) raise(err::kInvalidArrayIndex);
  return items_[static_cast<std::size_t>(index)];
}

void ListBox::set_list_index(int index) {
  if (index < -1 || index >= list_count()) raise(err::kInvalidArrayIndex);
  if (select(index)) fire_click();
}

void ListBox::set_top_index(int index) {
  scroll_to(index);
}

void ListBox::add_item(std::string_view item) {
  const std::size_t at = sorted_ ? core::sorted_insert_position(items_, item) : items_.size();
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::string(item));
  const int pos = static_cast<int>(at);
  // The selected line stays the same line, so no click.
  if (selected_ >= pos) ++selected_;
  if (selected_ >= 0) caret_ = selected_;
  invalidate();
}

void ListBox::remove_item(int index) {
  if (index < 0 || index >= list_count()) raise(err::kInvalidArrayIndex);
  items_.erase(items_.begin() + index);
  selected_ = selection_after_removal(selected_, index);
  if (caret_ > index || caret_ >= list_count()) caret_ = std::max(0, caret_ - 1);
  scroll_to(top_);  // back within the list when its end has gone
  invalidate();
}

void ListBox::clear() {
  items_.clear();
  search_.reset();
  selected_ = -1;
  top_ = 0;
  caret_ = 0;
  dragging_thumb_ = false;
  selecting_ = false;
  invalidate();
}

std::string ListBox::text() const {
  return selected_ >= 0 ? items_[static_cast<std::size_t>(selected_)] : std::string();
}

int ListBox::visible_rows() const {
  return std::max(0, height() - 2);
}

bool ListBox::has_scroll_bar() const {
  return list_count() > visible_rows() && height() >= 4;
}

VScrollBar ListBox::scroll_bar() const {
  VScrollBar bar;
  bar.col = width() - 1;
  bar.top = 1;
  bar.length = has_scroll_bar() ? visible_rows() : 0;
  bar.total = list_count();
  bar.page = std::max(1, visible_rows());
  bar.position = top_;
  return bar;
}

int ListBox::max_top() const {
  return std::max(0, list_count() - visible_rows());
}

void ListBox::scroll_to(int top) {
  const int clamped = std::clamp(top, 0, max_top());
  if (clamped == top_) return;
  top_ = clamped;
  invalidate();
}

void ListBox::scroll_into_view() {
  const int rows = std::max(1, visible_rows());
  if (selected_ < 0) return;
  if (selected_ < top_) {
    scroll_to(selected_);
  } else if (selected_ >= top_ + rows) {
    scroll_to(selected_ - rows + 1);
  }
}

bool ListBox::select(int index) {
  const int clamped = list_count() == 0 ? -1 : std::clamp(index, -1, list_count() - 1);
  if (clamped >= 0) caret_ = clamped;
  const bool changed = clamped != selected_;
  selected_ = clamped;
  scroll_into_view();
  invalidate();
  return changed;
}

void ListBox::select_and_click(int index) {
  select(index);
  fire_click();
}

void ListBox::move_selection(int index) {
  if (list_count() == 0) return;
  if (select(std::clamp(index, 0, list_count() - 1))) fire_click();
}

void ListBox::type_letter(unsigned char letter) {
  const int line = search_.type(items_, selected_, caret_, letter, app().terminal().now_ms());
  if (line < 0) {
    app().beep();
  } else {
    move_selection(line);
  }
}

bool ListBox::handle_key(const KeyEvent& key) {
  const int page = std::max(1, visible_rows() - 1);
  // Without a selection the first move selects the caret line itself.
  const bool none = selected_ < 0;
  const int cur = none ? caret_ : selected_;
  switch (key.key) {
    case Key::Up:
      move_selection(none ? cur : cur - 1);
      return true;
    case Key::Down:
      move_selection(none ? cur : cur + 1);
      return true;
    case Key::PageUp:
      move_selection(cur - page);
      return true;
    case Key::PageDown:
      move_selection(cur + page);
      return true;
    case Key::Home:
      move_selection(0);
      return true;
    case Key::End:
      move_selection(list_count() - 1);
      return true;
    case Key::Char: {
      if (key.mods.alt || key.mods.ctrl || key.ch <= ' ' || key.ch == 127) return false;
      type_letter(key.ch);
      return true;
    }
    default:
      return false;
  }
}

int ListBox::line_at(int row, int col) const {
  if (row < 1 || row > visible_rows() || col < 1 || col > width() - 2) return -1;
  const int line = top_ + row - 1;
  return line < list_count() ? line : -1;
}

void ListBox::handle_scroll_bar(const MouseInput& mouse) {
  const VScrollBar bar = scroll_bar();
  const ScrollPart part = bar.hit(mouse.row, mouse.col);
  if (part == ScrollPart::Thumb) {
    dragging_thumb_ = true;
  } else if (part != ScrollPart::None) {
    scroll_to(bar.position_after_press(part));
  }
}

void ListBox::handle_mouse(const MouseInput& mouse) {
  switch (mouse.kind) {
    case MouseKind::Down:
    case MouseKind::DoubleClick: {
      if (has_scroll_bar() && scroll_bar().hit(mouse.row, mouse.col) != ScrollPart::None) {
        handle_scroll_bar(mouse);
        return;
      }
      const int line = line_at(mouse.row, mouse.col);
      if (line < 0) return;
      selecting_ = true;
      if (mouse.kind == MouseKind::Down) {
        select_and_click(line);
      } else {
        if (select(line)) fire_click();
        fire_dbl_click();
      }
      return;
    }
    case MouseKind::Drag: {
      if (dragging_thumb_) {
        const VScrollBar bar = scroll_bar();
        scroll_to(bar.position_for_offset(mouse.row - bar.top - 1));
        return;
      }
      if (!selecting_ || list_count() == 0) return;
      // Above or below the lines the selection moves one line past the edge, scrolling.
      const int rows = std::max(1, visible_rows());
      int line = top_ + std::clamp(mouse.row - 1, 0, rows - 1);
      if (mouse.row < 1) line = top_ - 1;
      if (mouse.row > rows) line = top_ + rows;
      move_selection(std::clamp(line, 0, list_count() - 1));
      return;
    }
    case MouseKind::Up:
      dragging_thumb_ = false;
      selecting_ = false;
      return;
    case MouseKind::WheelUp:
      scroll_to(top_ - kWheelLines);
      return;
    case MouseKind::WheelDown:
      scroll_to(top_ + kWheelLines);
      return;
  }
}

void ListBox::draw(Painter& painter, const DrawContext& context) const {
  const bool active = effectively_enabled();
  const std::uint8_t normal = make_attr(fore_color(), back_color());
  const std::uint8_t inverse = make_attr(back_color(), fore_color());
  const std::uint8_t text_attr =
      active ? normal
             : make_attr(context.elements.byte(ScreenElements::kDisabledText), back_color());
  const Rect whole{0, 0, height(), width()};
  painter.fill(whole, ' ', normal);
  draw_field_border(painter, whole, normal, back_color(), context.elements);

  const int rows = visible_rows();
  const int text_width = std::max(0, width() - 2);
  for (int r = 0; r < rows; ++r) {
    const int line = top_ + r;
    if (line >= list_count()) break;
    const bool selected = line == selected_;
    const std::uint8_t attr = selected && active ? inverse : text_attr;
    painter.fill(Rect{1 + r, 1, 1, text_width}, ' ', attr);
    const std::string& s = items_[static_cast<std::size_t>(line)];
    painter.text(1 + r, 1, std::string_view(s).substr(0, static_cast<std::size_t>(text_width)),
                 attr);
  }
  if (context.focused && selected_ < 0 && list_count() > 0 && caret_ >= top_ &&
      caret_ < top_ + rows) {
    painter.put(1 + caret_ - top_, 0, kFocusMark, normal);
  }
  if (has_scroll_bar()) scroll_bar().draw(painter, context.elements, active);
}

}  // namespace tk
