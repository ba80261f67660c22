#pragma once
// Key codes (for key down) and character codes (for key press) of the toolkit's key events.

#include <optional>

#include "toolkit/forms/control.h"
#include "toolkit/terminal/event.h"

namespace tk {

// The codes themselves (keycode::kBack ...) are the hooks' own, beside them in forms/control.h.

// The key code that key down reports: letters as upper-case codes, digits as their codes, the
// named keys as above.
int key_code_of(const KeyEvent& key);
// The character code that key press reports, or nullopt for keys without one (arrows, function
// keys, Alt combinations). Enter 13, Backspace 8, Esc 27, Ctrl+letter 1..26.
std::optional<int> char_code_of(const KeyEvent& key);
int shift_state_of(const Modifiers& mods);

}  // namespace tk
