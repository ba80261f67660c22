/*
 * Selects lines through one ListView, whether the index comes from code, a navigation key or a
 * typed letter, and fires click only when select reports a change.
 */
#include "toolkit/controls/list_control.h"

#include <algorithm>

#include "toolkit/errors.h"
#include "toolkit/forms/terminal_service.h"

namespace tk {

ListControl::ListControl(Form& form, const ControlDef& def, bool sorted,
                         ListView::Unselected unselected)
    : Control(form, def),
      view_(static_cast<const ListView::Host&>(*this), *this, sorted, unselected) {}

void ListControl::set_list_index(int index) {
  if (index < -1 || index >= list_count()) raise(err::kInvalidArrayIndex);
  if (view_.select(index)) fire_click();
}

void ListControl::clear() {
  view_.clear();
  cleared();
}

void ListControl::move_selection(int index) {
  // std::clamp needs a low bound no higher than the high one, so an empty list leaves first. With
  // 5 lines, 7 selects 4 and -1 selects 0, never clearing the selection.
  if (list_count() == 0) return;
  if (view_.select(std::clamp(index, 0, list_count() - 1))) fire_click();
}

bool ListControl::handle_list_key(const KeyEvent& key, bool by_pages) {
  if (const std::optional<int> target = view_.key_target(key.key, by_pages)) {
    move_selection(*target);
    return true;
  }
  if (key.key != Key::Char) return false;
  if (key.mods.alt || key.mods.ctrl || key.ch <= ' ' || key.ch == 127) return false;
  const int line = view_.search(key.ch, services().terminal.now_ms());
  // No match still counts as handled: the selection stays.
  if (line < 0) {
    services().terminal.beep();
  } else {
    move_selection(line);
  }
  return true;
}

}  // namespace tk
