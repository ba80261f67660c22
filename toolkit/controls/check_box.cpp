#include "toolkit/controls/check_box.h"

#include "toolkit/errors.h"

namespace tk {

CheckBox::CheckBox(Form& form, const ControlDef& def)
    : Control(form, def), value_(def.value != 0 ? 1 : 0) {}

// Only 0 (cleared) and 1 (checked) are values of a check box.
void CheckBox::set_value(int value) {
  if (value != 0 && value != 1) raise(err::kInvalidPropertyValue);
  if (value == value_) return;
  value_ = value;
  invalidate();
  fire_click();
}

void CheckBox::draw(Painter& painter, const DrawContext& context) const {
  const auto [attr, key_attr] = caption_attrs(context.elements);
  // A part within the caption's letters (its access key) is the caption's alone.
  if (painter.draws_within(Rect{0, 4, 1, static_cast<int>(caption_length(caption()))})) {
    painter.caption(0, 4, caption(), attr, key_attr);
    return;
  }
  painter.fill(Rect{0, 0, height(), width()}, ' ', attr);
  painter.text(0, 0, value_ != 0 ? "[X]" : "[ ]", attr);
  painter.caption(0, 4, caption(), attr, key_attr);
}

Rect CheckBox::part_drawn_with(std::uint32_t elements) const {
  if (!access_key_alone(elements)) return Control::part_drawn_with(elements);
  return access_key_cell(caption(), 0, 4);
}

bool CheckBox::handle_key(const KeyEvent& key) {
  if (key.key != Key::Char || key.ch != ' ' || key.mods.alt || key.mods.ctrl) return false;
  toggle();
  return true;
}

// Each press toggles, so a quick double click toggles twice, as two single clicks would.
void CheckBox::handle_mouse(const MouseInput& mouse) {
  if (mouse.button != 0) return;
  if (mouse.kind == MouseKind::Down || mouse.kind == MouseKind::DoubleClick) toggle();
}

void CheckBox::access_key_pressed() {
  set_focus();
  toggle();
}

}  // namespace tk
