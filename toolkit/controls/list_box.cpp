#include "toolkit/controls/list_box.h"

#include <algorithm>

#include "toolkit/draw/screen_elements.h"

namespace tk {

namespace {

// Marks the caret line in the left border while the list has the focus and nothing is selected.
constexpr std::uint8_t kFocusMark = 16;

}  // namespace

ListBox::ListBox(Form& form, const ControlDef& def)
    : ListControl(form, def, def.sorted, ListView::Unselected::FromCaret), sorted_(def.sorted) {}

bool ListBox::handle_key(const KeyEvent& key) {
  return handle_list_key(key, true);
}

void ListBox::handle_mouse(const MouseInput& mouse) {
  // A press on the bar scrolls and selects nothing, and the drag after it is the bar's too.
  if (view_.scroll_by_mouse(mouse)) return;
  handle_line_mouse(mouse);
}

void ListBox::handle_line_mouse(const MouseInput& mouse) {
  switch (mouse.kind) {
    case MouseKind::Down:
    case MouseKind::DoubleClick: {
      const int line = view_.line_at(mouse.row, mouse.col);
      if (line < 0) return;
      selecting_ = true;
      // A click fires click whatever the former selection; a double click as the keys do.
      const bool changed = view_.select(line);
      if (mouse.kind == MouseKind::Down || changed) fire_click();
      if (mouse.kind == MouseKind::DoubleClick) fire_dbl_click();
      return;
    }
    case MouseKind::Drag: {
      if (!selecting_ || list_count() == 0) return;
      // Above or below the lines the selection moves one line past the edge, scrolling.
      const int rows = std::max(1, visible_rows());
      const int top = view_.top();
      int line = top + std::clamp(mouse.row - 1, 0, rows - 1);
      if (mouse.row < 1) line = top - 1;
      if (mouse.row > rows) line = top + rows;
      move_selection(line);
      return;
    }
    case MouseKind::Up:
      selecting_ = false;
      return;
    default:
      return;
  }
}

void ListBox::selection_moved(int from, int to) const {
  // The two lines alone: next to each other (an arrow key, the common case) they are one part,
  // composed in one pass; further apart, the lines between them are left as they are.
  const int first = std::min(from, to) - view_.top();
  const int last = std::max(from, to) - view_.top();
  if (last - first <= 1) {
    invalidate(Rect{1 + first, 1, last - first + 1, width() - 2});
    return;
  }
  invalidate(Rect{1 + first, 1, 1, width() - 2});
  invalidate(Rect{1 + last, 1, 1, width() - 2});
}

ListBox::BarShape ListBox::bar_shape() const {
  const VScrollBar bar = view_.scroll_bar_in(Rect{0, 0, height(), width()});
  return BarShape{bar.col, bar.length, bar.thumb_offset()};
}

void ListBox::list_changed() const {
  ListControl::list_changed();
  bar_marked_ = BarShape{};
}

void ListBox::view_moved() const {
  // The lines, and the scroll bar beside them when its thumb moved; the caret's mark in the
  // left border too while nothing is selected.
  const BarShape bar = bar_shape();
  const int right = bar == bar_marked_ ? width() - 1 : width();
  bar_marked_ = bar;
  const int left = list_index() < 0 ? 0 : 1;
  invalidate(Rect{1, left, visible_rows(), right - left});
}

void ListBox::draw(Painter& painter, const DrawContext& context) const {
  const bool active = effectively_enabled();
  const std::uint8_t normal = make_attr(fore_color(), back_color());
  const std::uint8_t inverse = make_attr(back_color(), fore_color());
  const std::uint8_t text_attr =
      active ? normal
             : make_attr(context.elements.byte(ScreenElements::kDisabledText), back_color());
  const Rect whole{0, 0, height(), width()};
  const int rows = ListView::rows_in(whole);
  const int top = view_.top();
  // A change of the lines alone, the usual one, leaves the border as it is; the scroll bar,
  // where there is one, covers the right border beside the lines. The lines fill their rows.
  const bool lines_only = painter.draws_within(Rect{1, 1, rows, width() - 1}) &&
                          (painter.draws_within(Rect{1, 1, rows, width() - 2}) ||
                           view_.scroll_bar_in(whole).length > 0);
  if (lines_only) {
    // Below the last line, when the lines end before the box does.
    const int lines = std::clamp(list_count() - top, 0, rows);
    if (lines < rows) painter.fill(Rect{1 + lines, 1, rows - lines, width() - 2}, ' ', normal);
  } else {
    painter.fill(whole, ' ', normal);
    draw_field_border(painter, whole, normal, back_color(), context.elements);
  }
  view_.draw(painter, whole, {text_attr, inverse, active ? view_.selected() : -1}, context.elements,
             active);
  const int caret = view_.caret();
  if (context.focused && list_index() < 0 && list_count() > 0 && caret >= top &&
      caret < top + rows) {
    painter.put(1 + caret - top, 0, kFocusMark, normal);
  }
}

}  // namespace tk
