#include "toolkit/controls/command_button.h"

#include <algorithm>

#include "toolkit/draw/screen_elements.h"
#include "toolkit/draw/shades.h"
#include "toolkit/forms/form.h"

namespace tk {

namespace {

// Double-line box characters that mark, in the flat look, the button that Enter clicks.
namespace dbl {
inline constexpr std::uint8_t kTopLeft = 201, kTopRight = 187, kBottomLeft = 200,
                              kBottomRight = 188, kHorizontal = 205, kVertical = 186;
}  // namespace dbl

inline constexpr std::uint8_t kFocusLeft = 16, kFocusRight = 17;  // the "►" and "◄" marks
inline constexpr std::uint8_t kLeftHalf = 221, kRightHalf = 222;

std::uint8_t inverse(std::uint8_t attr) {
  return static_cast<std::uint8_t>(((attr & 0x0F) << 4) | (attr >> 4));
}

void double_box(Painter& painter, Rect r, std::uint8_t attr) {
  const int bottom = r.bottom() - 1, right = r.right() - 1;
  painter.fill_row(r.top, r.left + 1, right - r.left - 1, dbl::kHorizontal, attr);
  painter.fill_row(bottom, r.left + 1, right - r.left - 1, dbl::kHorizontal, attr);
  painter.fill_column(r.top + 1, r.left, bottom - r.top - 1, dbl::kVertical, attr);
  painter.fill_column(r.top + 1, right, bottom - r.top - 1, dbl::kVertical, attr);
  painter.put(r.top, r.left, dbl::kTopLeft, attr);
  painter.put(r.top, right, dbl::kTopRight, attr);
  painter.put(bottom, r.left, dbl::kBottomLeft, attr);
  painter.put(bottom, right, dbl::kBottomRight, attr);
}

}  // namespace

CommandButton::CommandButton(Form& form, const ControlDef& def)
    : Control(form, def), is_default_(def.is_default) {}

// Enter clicks the focused button, and the default one only while the focus is on a control that
// leaves Enter alone, so the default's mark moves to whichever button Enter would click.
bool CommandButton::takes_enter(const DrawContext& context) const {
  if (context.focused) return true;
  if (!is_default_) return false;
  const Control* focus = form().active_control();
  return focus == nullptr || focus == this || !focus->uses_enter();
}

void CommandButton::set_pressed(bool pressed) {
  if (pressed_ == pressed) return;
  pressed_ = pressed;
  invalidate();
}

// Three rows or more get edges on the first and last row: a raised face lit from the top left
// when the three-dimensional look is on (sunken while pressed), else a single-line box, doubled
// for the default button.
void CommandButton::draw_edges(Painter& painter, const DrawContext& context,
                               std::uint8_t face_attr) const {
  const Rect all{0, 0, height(), width()};
  if (!context.elements.three_d()) {
    if (takes_enter(context)) {
      double_box(painter, all, face_attr);
    } else {
      painter.box(all, face_attr);
    }
    if (pressed_) painter.fill(Rect{1, 1, height() - 2, width() - 2}, ' ', inverse(face_attr));
    return;
  }
  const std::uint8_t light = light_shade_attr(back_color());
  const std::uint8_t dark = dark_shade_attr(back_color());
  const std::uint8_t top = pressed_ ? dark : light;
  const std::uint8_t bottom = pressed_ ? light : dark;
  painter.fill_row(0, 0, width(), cp437::kUpperHalf, top);
  painter.fill_row(height() - 1, 0, width(), cp437::kLowerHalf, bottom);
  if (takes_enter(context)) {
    painter.fill_column(1, 0, height() - 2, kRightHalf, dark);
    painter.fill_column(1, width() - 1, height() - 2, kLeftHalf, dark);
  }
}

void CommandButton::draw(Painter& painter, const DrawContext& context) const {
  const ScreenElements& el = context.elements;
  const int text_colour =
      enabled() ? el.byte(ScreenElements::kButtonText) : el.byte(ScreenElements::kDisabledText);
  const std::uint8_t face_attr = make_attr(text_colour, back_color());
  const std::uint8_t key_attr = enabled() && may_mark_access_key(caption())
                                    ? make_attr(el.byte(ScreenElements::kAccessKey), back_color())
                                    : face_attr;

  Rect inside{0, 0, height(), width()};
  if (height() >= 3) {
    // The edges cover their first and last rows whole, so only the rows between are filled.
    painter.fill(Rect{1, 0, height() - 2, width()}, ' ', face_attr);
    inside = Rect{1, 1, height() - 2, width() - 2};
    // A part inside the face (its caption's access key) has no edge to draw, unless the flat look
    // sinks the face while pressed.
    if (pressed_ || !painter.draws_within(inside)) draw_edges(painter, context, face_attr);
  } else {
    painter.fill(inside, ' ', face_attr);
  }
  const bool sunken_flat = pressed_ && height() >= 3 && !el.three_d();
  const std::uint8_t text_attr = sunken_flat ? inverse(face_attr) : face_attr;
  const std::uint8_t letter_attr = sunken_flat ? inverse(key_attr) : key_attr;

  const int row = (inside.height - 1) / 2;
  const int length = static_cast<int>(caption_length(caption()));
  const int col = std::max(0, (inside.width - length) / 2);
  Painter face = painter.sub(inside);
  face.caption(row, col, caption(), text_attr, letter_attr);
  // The focus marks sit just outside the caption, only where the face has room for them.
  if (context.focused && length + 2 <= inside.width) {
    face.put(row, col - 1, kFocusLeft, text_attr);
    face.put(row, col + length, kFocusRight, text_attr);
  }
}

// The access key colours one letter of the caption, where the face lets it show; everything
// else colours the face.
Rect CommandButton::part_drawn_with(std::uint32_t elements) const {
  if (!access_key_alone(elements)) return Control::part_drawn_with(elements);
  const Rect inside =
      height() >= 3 ? Rect{1, 1, height() - 2, width() - 2} : Rect{0, 0, height(), width()};
  const int length = static_cast<int>(caption_length(caption()));
  return access_key_cell(caption(), inside.top + (inside.height - 1) / 2,
                         inside.left + std::max(0, (inside.width - length) / 2))
      .intersect(inside);
}

bool CommandButton::handle_key(const KeyEvent& key) {
  if (key.mods.alt || key.mods.ctrl) return false;
  if (key.key == Key::Enter || (key.key == Key::Char && key.ch == ' ')) {
    fire_click();
    return true;
  }
  return false;
}

// A click is a press and a release on the button; sliding off before the release cancels it,
// and sliding back on arms it again.
void CommandButton::handle_mouse(const MouseInput& mouse) {
  const bool inside =
      mouse.row >= 0 && mouse.row < height() && mouse.col >= 0 && mouse.col < width();
  switch (mouse.kind) {
    case MouseKind::Down:
    case MouseKind::DoubleClick:
      if (mouse.button != 0) return;
      tracking_ = true;
      set_pressed(true);
      break;
    case MouseKind::Drag:
      if (tracking_) set_pressed(inside);
      break;
    case MouseKind::Up:
      if (!tracking_) return;
      tracking_ = false;
      set_pressed(false);
      if (inside) fire_click();
      break;
    case MouseKind::WheelUp:
    case MouseKind::WheelDown:
      break;
  }
}

void CommandButton::access_key_pressed() {
  set_focus();
  fire_click();
}

}  // namespace tk
