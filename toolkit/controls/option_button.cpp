/*
 * Groups option buttons by shared container, looking the members up on the form whenever they are
 * needed. Space, the arrows, the mouse and the access key all end in choose_and_click(), while
 * set_value() leaves the focus alone. Both rely on choose() to clear the others, move the tab stop
 * and report whether the choice is new, which decides whether click fires.
 */
#include "toolkit/controls/option_button.h"

#include <algorithm>

#include "toolkit/forms/form.h"

namespace tk {

OptionButton::OptionButton(Form& form, const ControlDef& def)
    : Control(form, def), value_(def.value != 0 ? -1 : 0) {
  // The group's tab stop belongs to its chosen button alone.
  if (value_ == 0) set_tab_stop(false);
}

std::vector<OptionButton*> OptionButton::group() const {
  std::vector<OptionButton*> members;
  for (const auto& control : form().controls()) {
    auto* option = dynamic_cast<OptionButton*>(control.get());
    if (option != nullptr && option->container() == container()) members.push_back(option);
  }
  // Buttons with equal tab indexes keep the form's order, so the arrows' path stays predictable.
  std::stable_sort(
      members.begin(), members.end(),
      [](const OptionButton* a, const OptionButton* b) { return a->tab_index() < b->tab_index(); });
  return members;
}

bool OptionButton::choose() {
  const bool was_chosen = value_ != 0;
  for (OptionButton* other : group()) {
    if (other == this) continue;
    if (other->value_ != 0) {
      other->value_ = 0;
      other->invalidate();
    }
    // Done for unchosen buttons too, so this one ends as the group's single tab stop.
    other->set_tab_stop(false);
  }
  set_tab_stop(true);
  if (!was_chosen) {
    value_ = -1;
    invalidate();
  }
  return !was_chosen;
}

void OptionButton::set_value(int value) {
  // Clearing fires no click and leaves the tab stops as they were.
  if (value == 0) {
    if (value_ != 0) {
      value_ = 0;
      invalidate();
    }
    return;
  }
  if (choose()) fire_click();
}

void OptionButton::choose_and_click() {
  const bool changed = choose();
  set_focus();
  // Click comes last, so its handler already sees the new choice.
  if (changed) fire_click();
}

void OptionButton::draw(Painter& painter, const DrawContext& context) const {
  const auto [attr, key_attr] = caption_attrs(context.elements);
  painter.fill(Rect{0, 0, height(), width()}, ' ', attr);
  painter.put(0, 0, '(', attr);
  painter.put(0, 1, value_ != 0 ? cp437::kBullet : ' ', attr);
  painter.put(0, 2, ')', attr);
  painter.caption(0, 4, caption(), attr, key_attr);
}

Rect OptionButton::part_drawn_with(std::uint32_t elements) const {
  if (!access_key_alone(elements)) return Control::part_drawn_with(elements);
  // Column 4 must match where draw() puts the caption.
  return access_key_cell(caption(), 0, 4);
}

// The arrows walk the group in tab-index order, wrapping, over the buttons that can be chosen.
bool OptionButton::handle_key(const KeyEvent& key) {
  if (key.mods.alt || key.mods.ctrl) return false;
  if (key.key == Key::Char && key.ch == ' ') {
    choose_and_click();
    return true;
  }
  int step = 0;
  if (key.key == Key::Up || key.key == Key::Left) step = -1;
  if (key.key == Key::Down || key.key == Key::Right) step = 1;
  if (step == 0) return false;

  std::vector<OptionButton*> members = group();
  // This button stays even when unusable, so the find below succeeds and count is at least 1.
  std::erase_if(members, [this](const OptionButton* b) { return b != this && !b->usable(); });
  const auto self = std::find(members.begin(), members.end(), this);
  const int count = static_cast<int>(members.size());
  const int at = static_cast<int>(self - members.begin());
  // Adding count avoids a negative remainder: with 3 buttons, Up from the first gives (0 - 1 + 3)
  // % 3 = 2, the last.
  members[(at + step + count) % count]->choose_and_click();
  return true;
}

void OptionButton::handle_mouse(const MouseInput& mouse) {
  if (mouse.button != 0) return;
  if (mouse.kind == MouseKind::Down) choose_and_click();
  if (mouse.kind == MouseKind::DoubleClick) {
    choose_and_click();
    fire_dbl_click();
  }
}

void OptionButton::access_key_pressed() {
  choose_and_click();
}

}  // namespace tk
