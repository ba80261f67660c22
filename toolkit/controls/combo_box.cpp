/*
 * Shows the selected line in a box and, while open_ is set, the lines in an overlay. Box and list
 * share view_, so a line picked in one shows in the other. The press that opens the list captures
 * the mouse, and handle_mouse shifts its drags and release into the list's coordinates for
 * handle_drop_down_mouse. open_list() and close_list() keep open_, the overlay stack and the
 * repaint marks in step.
 */
#include "toolkit/controls/combo_box.h"

#include <algorithm>

#include "toolkit/draw/screen_elements.h"
#include "toolkit/errors.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/mouse_capture.h"
#include "toolkit/forms/screen_service.h"
#include "toolkit/overlays/overlay_stack.h"
#include "toolkit/terminal/cell_grid.h"

namespace tk {

ComboBox::ComboBox(Form& form, const ControlDef& def)
    : ListControl(form, def, false, ListView::Unselected::BeforeFirstLine) {}

ComboBox::~ComboBox() {
  // drop_down_ is a member, so it has to leave the stack before it is destroyed with the box.
  services().overlays.remove(drop_down_);
}

void ComboBox::open_list() {
  if (open_) return;
  open_ = true;
  services().overlays.push(drop_down_);
  view_.highlight_selection();
  view_.scroll_to(0);
  view_.scroll_into_view(list_index());
  invalidate();
  enter_moved();
}

void ComboBox::enter_moved() const {
  // An open list takes Enter, so the default button shows that it does not while it is open.
  if (Control* button = form().default_button()) services().screen.mark(*button);
}

void ComboBox::toggle_list() {
  if (open_) {
    close_list();
  } else {
    open_list();
  }
}

void ComboBox::close_list() {
  // The press that opened the list, or that took its thumb, ends its hold on the mouse with the
  // list.
  if (holds_mouse()) services().capture.release();
  // A drag may have moved the highlight without selecting; closing puts it back on the selected
  // line.
  view_.highlight_selection();
  if (!open_) return;
  open_ = false;
  services().overlays.remove(drop_down_);
  // The box's button shows the list closed; the cells the list covered the composer knows.
  invalidate();
  services().screen.mark_overlay(drop_down_);
  enter_moved();
}

void ComboBox::marked_beyond_itself() const {
  if (open_) services().screen.mark_overlay(drop_down_);
}

Rect ComboBox::drop_down_screen_rect() const {
  const Rect box = screen_rect();
  // The 2 are the border rows: 3 lines ask for 5 rows, 20 lines for 10, and an empty list for 3.
  const int wanted = std::clamp(list_count(), 1, kMaxDropDownLines) + 2;
  const int below = kScreenRows - box.bottom();
  const int above = box.top;
  Rect r{0, box.left, wanted, std::max(3, box.width)};
  if (wanted <= below) {
    r.top = box.bottom();
  } else if (wanted <= above) {
    r.top = box.top - wanted;
  } else if (below >= above) {
    // Neither side has room for the list, so the roomier one takes it, cut to that room but not
    // below 3 rows: with 6 rows below and 4 above, a list that wants 10 gets 6.
    r.top = box.bottom();
    r.height = std::max(3, below);
  } else {
    r.height = std::max(3, above);
    r.top = box.top - r.height;
  }
  // Moves a list that would pass the right edge to the left; the inner max keeps the upper bound
  // from going below 0 when the list is wider than the screen.
  r.left = std::clamp(r.left, 0, std::max(0, kScreenCols - r.width));
  return r;
}

void ComboBox::pick(int line) {
  const bool changed = view_.select(line);
  // The line is selected before this call, which resets the highlight to the selection, and click
  // fires after it, so its handler runs with the list closed.
  close_list();
  if (changed) fire_click();
}

bool ComboBox::handle_key(const KeyEvent& key) {
  if ((key.key == Key::Down || key.key == Key::Up) && key.mods.alt) {
    toggle_list();
    return true;
  }
  switch (key.key) {
    case Key::F4:
      toggle_list();
      return true;
    case Key::Enter:
    case Key::Escape:
      if (!open_) return false;
      close_list();
      return true;
    case Key::Tab:
      close_list();
      return false;
    default:
      return handle_list_key(key, open_);
  }
}

bool ComboBox::holds_mouse() const {
  return services().capture.holder() == this;
}

// The press that opens the list holds the mouse for it: its drags and its release are the
// list's, wherever the pointer goes. The overlay passes them on in the list's coordinates; here
// they arrive in the box's.
void ComboBox::handle_mouse(const MouseInput& mouse) {
  switch (mouse.kind) {
    case MouseKind::Down:
    case MouseKind::DoubleClick:
      if (open_) {
        close_list();
      } else {
        open_list();
        services().capture.grant(*this);
      }
      return;
    case MouseKind::Drag:
    case MouseKind::Up: {
      if (!open_) return;
      const Rect box = screen_rect();
      const Rect list = drop_down_screen_rect();
      // From the box's coordinates through the screen's to the list's: with the box at row 5 and
      // the list at row 6, mouse row 3 is screen row 8 and list row 2.
      handle_drop_down_mouse(MouseInput{mouse.kind, box.top + mouse.row - list.top,
                                        box.left + mouse.col - list.left, mouse.button});
      return;
    }
    case MouseKind::WheelUp:
    case MouseKind::WheelDown:
      if (open_) handle_drop_down_mouse(mouse);
      return;
  }
}

void ComboBox::handle_drop_down_mouse(const MouseInput& mouse) {
  if (!open_) return;
  if (mouse.kind == MouseKind::Up) {
    // The release of the press that opened the list, dragged onto a line, picks it.
    const int line =
        holds_mouse() && !view_.dragging_thumb() ? view_.line_at(mouse.row, mouse.col) : -1;
    // The line is worked out before this because it depends on the hold that ends here; a release
    // without the hold, or one that ends a thumb drag, picks nothing.
    if (holds_mouse()) services().capture.release();
    if (line >= 0) pick(line);
    return;
  }
  if (view_.scroll_by_mouse(mouse)) return;
  const int line = view_.line_at(mouse.row, mouse.col);
  if (line < 0) return;
  if (mouse.kind == MouseKind::Drag) {
    view_.highlight(line);
  } else {
    pick(line);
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
  // The last column is the button's. The max matters for substr below: a negative width would turn
  // into a huge count when cast.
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
  view_.draw(p, r, {normal, inverse, view_.highlighted()}, context.elements, true);
}

}  // namespace tk
