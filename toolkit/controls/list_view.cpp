#include "toolkit/controls/list_view.h"

#include <algorithm>

#include "core/collation.h"
#include "toolkit/draw/text_field.h"
#include "toolkit/errors.h"
#include "toolkit/forms/mouse_capture.h"
#include "toolkit/forms/services.h"

namespace tk {

namespace {

constexpr int kWheelLines = 3;

// Where the selected line (or -1) stands once line removed has gone: removing the selected line
// leaves nothing selected, removing one above it shifts it up.
int selection_after_removal(int selected, int removed) {
  if (selected == removed) return -1;
  return selected > removed ? selected - 1 : selected;
}

}  // namespace

ListView::ListView(const Host& host, Control& owner, bool sorted, Unselected unselected)
    : host_(host), owner_(owner), sorted_(sorted), unselected_(unselected) {}

std::string_view ListView::line(int index) const {
  if (index < 0 || index >= count()) raise(err::kInvalidArrayIndex);
  return lines_[static_cast<std::size_t>(index)];
}

std::string ListView::selected_text() const {
  return selected_ >= 0 ? std::string(lines_[static_cast<std::size_t>(selected_)]) : std::string();
}

void ListView::add(std::string_view line) {
  const std::size_t at = sorted_ ? core::sorted_insert_position(lines_, line) : lines_.size();
  lines_.insert(at, line);
  // The selected line stays the same line, so no click.
  if (selected_ >= static_cast<int>(at)) ++selected_;
  if (selected_ >= 0) caret_ = selected_;
  host_.list_changed();
}

void ListView::remove(int index) {
  if (index < 0 || index >= count()) raise(err::kInvalidArrayIndex);
  lines_.erase(static_cast<std::size_t>(index));
  selected_ = selection_after_removal(selected_, index);
  highlighted_ = selected_;
  if (caret_ > index || caret_ >= count()) caret_ = std::max(0, caret_ - 1);
  scroll_to(top_);  // back within the lines when their end has gone
  host_.list_changed();
}

void ListView::clear() {
  lines_.clear();
  search_.reset();
  selected_ = -1;
  highlighted_ = -1;
  caret_ = 0;
  top_ = 0;
  // The thumb it was dragging has gone with the lines.
  if (dragging_thumb()) owner_.services().capture.release();
  host_.list_changed();
}

// Records the new state first, then sends the host the narrowest notice that covers what changed.
// The result speaks of the selection alone: selecting the current line again after it was scrolled
// out of sight brings it back and repaints, yet returns false, so callers fire no click.
bool ListView::select(int index) {
  const int clamped = count() == 0 ? -1 : std::clamp(index, -1, count() - 1);
  const int was_selected = selected_;
  const int was_highlighted = highlighted_;
  const int was_caret = caret_;
  // Clearing the selection leaves the caret behind, which gives the keys and the letter search a
  // place to start from.
  if (clamped >= 0) caret_ = clamped;
  const bool changed = clamped != selected_;
  selected_ = clamped;
  highlighted_ = clamped;
  // The one repaint below covers the scroll too.
  const bool scrolled = bring_into_view(clamped);
  if (!scrolled && !changed && was_highlighted == clamped && was_caret == caret_) return false;
  // Where nothing was or is selected, the caret's mark comes or goes as well.
  const bool lines_only = was_selected >= 0 && clamped >= 0 && was_highlighted == was_selected;
  if (!lines_only) {
    host_.list_changed();
  } else if (scrolled) {
    host_.view_moved();
  } else {
    host_.selection_moved(was_selected, clamped);
  }
  return changed;
}

void ListView::highlight(int line) {
  if (line == highlighted_) return;
  highlighted_ = line;
  host_.list_changed();
}

// Unlike highlight, this does not notify the host, so a caller that needs the change on screen has
// to repaint.
void ListView::highlight_selection() {
  highlighted_ = selected_;
}

int ListView::rows() const {
  return rows_in(host_.list_area());
}

bool ListView::scroll_to(int top) {
  return scroll_within(top, rows());
}

bool ListView::scroll_within(int top, int rows) {
  if (!move_top(top, rows)) return false;
  host_.view_moved();
  return true;
}

bool ListView::move_top(int top, int rows) {
  // The last page stays full: ten lines in four rows allow a top of at most 6, and lines that all
  // fit force it to 0.
  const int clamped = std::clamp(top, 0, std::max(0, count() - rows));
  if (clamped == top_) return false;
  top_ = clamped;
  return true;
}

void ListView::scroll_into_view(int line) {
  if (bring_into_view(line)) host_.view_moved();
}

bool ListView::bring_into_view(int line) {
  if (line < 0) return false;
  const int rows = this->rows();
  // Counting at least one row keeps the arithmetic below valid for an area with no room for lines.
  const int shown = std::max(1, rows);
  if (line < top_) return move_top(line, rows);
  if (line >= top_ + shown) return move_top(line - shown + 1, rows);
  return false;
}

VScrollBar ListView::scroll_bar() const {
  return scroll_bar_in(host_.list_area());
}

VScrollBar ListView::scroll_bar_in(const Rect& area) const {
  const int shown = rows_in(area);
  VScrollBar bar;
  bar.col = area.width - 1;
  bar.top = 1;
  bar.length = count() > shown && shown >= 2 ? shown : 0;
  bar.total = count();
  bar.page = std::max(1, shown);
  bar.position = top_;
  return bar;
}

int ListView::line_at(int row, int col) const {
  const Rect area = host_.list_area();
  if (row < 1 || row > rows_in(area) || col < 1 || col > area.width - 2) return -1;
  const int line = top_ + row - 1;
  return line < count() ? line : -1;
}

std::optional<int> ListView::key_target(Key key, bool by_pages) const {
  // From the caret, the first key selects the caret line itself.
  const bool at_caret = selected_ < 0 && unselected_ == Unselected::FromCaret;
  // With nothing selected and the caret on 3, Up and Down both give 3. Starting before the first
  // line, Down gives 0 and Up gives -2, which the caller must clamp.
  const int cur = at_caret ? caret_ : selected_;
  const int step = at_caret ? 0 : 1;
  switch (key) {
    case Key::Up:
      return cur - step;
    case Key::Down:
      return cur + step;
    case Key::PageUp:
      // One line of the old page stays in view for context: six rows move by five. The minimum of
      // 1 keeps the key working in a very low list.
      return cur - (by_pages ? std::max(1, rows() - 1) : 1);
    case Key::PageDown:
      return cur + (by_pages ? std::max(1, rows() - 1) : 1);
    case Key::Home:
      return 0;
    case Key::End:
      return count() - 1;
    default:
      return std::nullopt;
  }
}

int ListView::search(unsigned char letter, std::uint64_t now_ms) {
  const int from_unselected = unselected_ == Unselected::FromCaret ? caret_ : 0;
  return search_.type(lines_, selected_, from_unselected, letter, now_ms);
}

bool ListView::dragging_thumb() const {
  return owner_.services().capture.holds(owner_, MouseCapture::Grip::ScrollThumb);
}

bool ListView::scroll_by_mouse(const MouseInput& mouse) {
  // The bar is worked out only for the events that ask where it is.
  switch (mouse.kind) {
    case MouseKind::Down:
    case MouseKind::DoubleClick: {
      // The bar lies in the right border column alone: a press on a line, the usual one, is
      // passed on without the bar worked out.
      const Rect area = host_.list_area();
      if (mouse.col != area.width - 1) return false;
      const VScrollBar bar = scroll_bar_in(area);
      const ScrollPart part = bar.hit(mouse.row, mouse.col);
      if (part == ScrollPart::None) return false;
      if (part == ScrollPart::Thumb) {
        owner_.services().capture.grant(owner_, MouseCapture::Grip::ScrollThumb);
      } else {
        scroll_to(bar.position_after_press(part));
      }
      return true;
    }
    case MouseKind::Drag: {
      if (!dragging_thumb()) return false;
      const VScrollBar bar = scroll_bar();
      scroll_to(bar.position_for_offset(mouse.row - bar.top - 1));
      return true;
    }
    case MouseKind::Up:
      if (dragging_thumb()) owner_.services().capture.release();
      return false;
    case MouseKind::WheelUp:
      scroll_to(top_ - kWheelLines);
      return true;
    case MouseKind::WheelDown:
      scroll_to(top_ + kWheelLines);
      return true;
  }
  return false;
}

void ListView::draw(Painter& painter, const Rect& area, LineColours colours,
                    const ScreenElements& elements, bool enabled) const {
  const int text_width = std::max(0, area.width - 2);
  // Only the rows the painter can draw in, and the lines there are: a selection that moves
  // without scrolling draws one or two.
  const int shown = rows_in(area);
  const int first_row = std::max(0, painter.clip().top - painter.origin_row() - 1);
  const int end_row =
      std::min({shown, painter.clip().bottom() - painter.origin_row() - 1, count() - top_});
  // The lines share their columns: these are clipped once.
  const Painter::FieldColumns columns = painter.field_columns(1, text_width);
  for (int r = first_row; r < end_row; ++r) {
    const int line = top_ + r;
    const std::uint8_t a = line == colours.marked ? colours.marked_attr : colours.attr;
    put_text_field(painter, 1 + r, columns, lines_[static_cast<std::size_t>(line)], a);
  }
  // The bar in the right border column, where the painter reaches it.
  const int bar_col = painter.origin_col() + area.width - 1;
  if (bar_col < painter.clip().left || bar_col >= painter.clip().right()) return;
  const VScrollBar bar = scroll_bar_in(area);
  if (bar.length > 0) bar.draw(painter, elements, enabled);
}

}  // namespace tk
