#pragma once
// Key codes (for key down) and character codes (for key press) of the toolkit's key events.

#include <cctype>
#include <optional>

#include "toolkit/forms/control.h"
#include "toolkit/terminal/event.h"

namespace tk {

// The codes themselves (keycode::kBack ...) are the hooks' own, beside them in forms/control.h.

// The key code that key down reports: letters as upper-case codes, digits as their codes, the
// named keys as above.
int key_code_of(const KeyEvent& key);
// The character code that key press reports, or nullopt for keys without one (arrows, function
// keys, Alt combinations). Enter 13, Backspace 8, Esc 27, Ctrl+letter 1..26. Inline: every key
// delivered to a control asks it.
inline std::optional<int> char_code_of(const KeyEvent& key) {
  if (key.mods.alt) return std::nullopt;
  switch (key.key) {
    case Key::Char: {
      const std::uint8_t ch = key.ch;
      if (key.mods.ctrl && std::isalpha(ch)) return std::toupper(ch) - 'A' + 1;
      if (key.mods.ctrl) return std::nullopt;
      return ch;
    }
    case Key::Enter:
      return keycode::kReturn;
    case Key::Backspace:
      return keycode::kBack;
    case Key::Escape:
      return keycode::kEscape;
    case Key::Tab:
      return keycode::kTab;
    default:
      return std::nullopt;
  }
}

int shift_state_of(const Modifiers& mods);

}  // namespace tk
