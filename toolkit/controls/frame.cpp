#include "toolkit/controls/frame.h"

#include <algorithm>

#include "toolkit/draw/screen_elements.h"
#include "toolkit/draw/shades.h"
#include "toolkit/forms/form.h"

namespace tk {

namespace {

bool is_inside(const Control& control, const Control& frame) {
  for (const Control* c = control.container(); c != nullptr; c = c->container()) {
    if (c == &frame) return true;
  }
  return false;
}

}  // namespace

FrameControl::FrameControl(Form& form, const ControlDef& def) : Control(form, def) {}

// The box is etched (lit top and left, shaded bottom and right) in the three-dimensional look,
// and carries the caption in its top line: "┌ Caption ──┐".
void FrameControl::draw(Painter& painter, const DrawContext& context) const {
  const ScreenElements& el = context.elements;
  const std::uint8_t attr = make_attr(fore_color(), back_color());
  const auto [text_attr, key_attr] = caption_attrs(el);

  const Rect all{0, 0, height(), width()};
  // A part within the caption's letters (its access key) is the caption's alone.
  const bool captioned = !caption().empty() && width() >= 5;
  if (captioned) {
    const int shown = std::min(width() - 4, static_cast<int>(caption_length(caption())));
    if (painter.draws_within(Rect{0, 2, 1, shown})) {
      painter.sub(Rect{0, 2, 1, shown}).caption(0, 0, caption(), text_attr, key_attr);
      return;
    }
  }
  painter.fill(all, ' ', attr);
  if (el.three_d()) {
    painter.box(all, dark_shade_attr(back_color()));
    const std::uint8_t light = light_shade_attr(back_color());
    painter.fill_row(0, 0, width() - 1, cp437::kHorizontal, light);
    painter.fill_column(1, 0, height() - 2, cp437::kVertical, light);
    painter.put(0, 0, cp437::kTopLeft, light);
    if (height() > 1) painter.put(height() - 1, 0, cp437::kBottomLeft, light);
  } else {
    painter.box(all, attr);
  }
  if (caption().empty() || width() < 5) return;
  // A blank on each side of the caption, and the corners never covered.
  const int room = width() - 4;
  const int length = std::min(room, static_cast<int>(caption_length(caption())));
  painter.put(0, 1, ' ', text_attr);
  painter.sub(Rect{0, 2, 1, room}).caption(0, 0, caption(), text_attr, key_attr);
  painter.put(0, 2 + length, ' ', text_attr);
}

// Only the three-dimensional look reaches past the caption in the top line; the access key
// colours its letter alone, where the caption's room lets it show.
Rect FrameControl::part_drawn_with(std::uint32_t elements) const {
  if ((elements & (std::uint32_t{1} << ScreenElements::kThreeD)) != 0) {
    return Control::part_drawn_with(elements);
  }
  if (access_key_alone(elements)) {
    if (caption().empty() || width() < 5) return Rect{};
    return access_key_cell(caption(), 0, 2).intersect(Rect{0, 2, 1, width() - 4});
  }
  return Rect{0, 0, 1, width()};
}

// The focus goes to the first control inside the frame that the Tab key could reach; failing
// that, to the first one inside that can take the focus at all.
void FrameControl::access_key_pressed() {
  for (Control* control : form().tab_order()) {
    if (is_inside(*control, *this)) {
      control->set_focus();
      return;
    }
  }
  std::vector<Control*> candidates;
  for (const auto& control : form().controls()) {
    Control* c = control.get();
    if (is_inside(*c, *this) && c->can_take_focus() && c->usable()) {
      candidates.push_back(c);
    }
  }
  if (candidates.empty()) return;
  Control* first = *std::min_element(
      candidates.begin(), candidates.end(),
      [](const Control* a, const Control* b) { return a->tab_index() < b->tab_index(); });
  first->set_focus();
}

}  // namespace tk
