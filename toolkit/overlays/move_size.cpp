/*
 * Changes a window's position or size in steps while remembering the rectangle it started with.
 * Both ways of starting store the form and that rectangle, and a drag also stores the grab point.
 * Keys and mouse movement both go through apply, which limits the result and moves the form.
 * Ending only forgets the form, so the window stays as last applied; cancelling restores the
 * stored rectangle first.
 */
#include "toolkit/overlays/move_size.h"

#include <algorithm>

#include "toolkit/forms/form.h"
#include "toolkit/terminal/cell_grid.h"

namespace tk {

namespace {

Rect rect_of(const Form& form) {
  return Rect{form.top(), form.left(), form.height(), form.width()};
}

// A size that already lies outside the limits is left as it is rather than forced in, so that
// one step never makes a window jump.
int limit_size(int wanted, int current, int minimum, int maximum) {
  // The range is widened to include the current size: with current 2, minimum 3 and wanted 1, low
  // is 2 and the result stays 2. This also keeps low <= high, which std::clamp requires.
  const int low = std::min(minimum, current), high = std::max(maximum, current);
  return std::clamp(wanted, low, high);
}

}  // namespace

void MoveSizeMode::begin(Form& form, Kind kind) {
  form_ = &form;
  kind_ = kind;
  original_ = rect_of(form);
  dragging_ = false;
}

void MoveSizeMode::begin_keyboard(Form& form, Kind kind) {
  begin(form, kind);
}

void MoveSizeMode::begin_drag(Form& form, Kind kind, int row, int col) {
  begin(form, kind);
  grab_row_ = row;
  grab_col_ = col;
  dragging_ = true;
}

void MoveSizeMode::apply(Rect from, int rows, int cols) {
  const Rect now = rect_of(*form_);
  Rect rect = now;
  if (kind_ == Kind::Move) {
    rect.top = std::clamp(from.top + rows, 0, kScreenRows - 1);
    rect.left = std::clamp(from.left + cols, 0, kScreenCols - 1);
  } else {
    rect.height = limit_size(from.height + rows, now.height, kMinHeight, kScreenRows - now.top);
    rect.width = limit_size(from.width + cols, now.width, kMinWidth, kScreenCols - now.left);
  }
  if (rect != now) form_->move(rect.top, rect.left, rect.height, rect.width);
}

bool MoveSizeMode::handle_key(const KeyEvent& key) {
  if (form_ == nullptr) return false;
  int rows = 0, cols = 0;
  switch (key.key) {
    case Key::Enter:
      end();
      return true;
    case Key::Escape:
      cancel();
      return true;
    case Key::Up:
      rows = -1;
      break;
    case Key::Down:
      rows = 1;
      break;
    case Key::Left:
      cols = -1;
      break;
    case Key::Right:
      cols = 1;
      break;
    default:
      return false;
  }
  // Each arrow key starts from the present rectangle, so steps add up.
  apply(rect_of(*form_), rows, cols);
  return false;
}

bool MoveSizeMode::handle_mouse(const MouseEvent& mouse) {
  if (form_ == nullptr || !dragging_) return false;
  if (mouse.action != MouseAction::Drag && mouse.action != MouseAction::Release) return false;
  // Relative to where the drag began, so the grab point stays under the pointer.
  const int rows = mouse.row - grab_row_, cols = mouse.col - grab_col_;
  // The offsets are totals since the grab, hence original_: with the grab at column 10 and the
  // pointer at 12, then 13, the window is shifted by 2, then 3, not 5.
  apply(original_, rows, cols);
  if (mouse.action == MouseAction::Release) {
    end();
    return true;
  }
  return false;
}

void MoveSizeMode::cancel() {
  if (form_ == nullptr) return;
  // The form must be moved before end(), which clears form_.
  if (rect_of(*form_) != original_)
    form_->move(original_.top, original_.left, original_.height, original_.width);
  end();
}

}  // namespace tk
