#pragma once
// Key codes (for key down) and character codes (for key press) of the toolkit's key events.

#include <optional>

#include "toolkit/terminal/event.h"

namespace tk {

namespace keycode {
inline constexpr int kBack = 8, kTab = 9, kReturn = 13, kShift = 16, kEscape = 27, kSpace = 32,
                     kPageUp = 33, kPageDown = 34, kEnd = 35, kHome = 36, kLeft = 37, kUp = 38,
                     kRight = 39, kDown = 40, kInsert = 45, kDelete = 46, kF1 = 112;
}  // namespace keycode

// The key code that key down reports: letters as upper-case codes, digits as their codes, the
// named keys as above.
int key_code_of(const KeyEvent& key);
// The character code that key press reports, or nullopt for keys without one (arrows, function
// keys, Alt combinations). Enter 13, Backspace 8, Esc 27, Ctrl+letter 1..26.
std::optional<int> char_code_of(const KeyEvent& key);
int shift_state_of(const Modifiers& mods);

}  // namespace tk
