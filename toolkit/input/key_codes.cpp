/*
 * Turns a key event into the code and shift mask that key down hooks receive. Characters are tried
 * as control characters, letters, digits, space and shifted digits before the punctuation table;
 * named keys map directly and function keys by offset. A result of 0 makes the dispatcher skip the
 * key down hook.
 */
#include "toolkit/input/key_codes.h"

#include <cctype>

#include "toolkit/forms/control.h"

namespace tk {

namespace {

// Key codes of the punctuation keys as a PC keyboard reports them (US layout).
int punctuation_key_code(std::uint8_t ch) {
  switch (ch) {
    case ';':
    case ':':
      return 186;
    case '=':
    case '+':
      return 187;
    case ',':
    case '<':
      return 188;
    case '-':
    case '_':
      return 189;
    case '.':
    case '>':
      return 190;
    case '/':
    case '?':
      return 191;
    case '`':
    case '~':
      return 192;
    case '[':
    case '{':
      return 219;
    case '\\':
    case '|':
      return 220;
    case ']':
    case '}':
      return 221;
    case '\'':
    case '"':
      return 222;
    default:
      // A character outside the table is its own code, so only character 0 yields 0 here.
      return ch;
  }
}

// The digit key under each shifted digit symbol of a US keyboard.
int shifted_digit_key_code(std::uint8_t ch) {
  switch (ch) {
    case '!':
      return '1';
    case '@':
      return '2';
    case '#':
      return '3';
    case '$':
      return '4';
    case '%':
      return '5';
    case '^':
      return '6';
    case '&':
      return '7';
    case '*':
      return '8';
    case '(':
      return '9';
    case ')':
      return '0';
    default:
      return 0;
  }
}

}  // namespace

int key_code_of(const KeyEvent& key) {
  using namespace keycode;
  switch (key.key) {
    case Key::Char: {
      const std::uint8_t ch = key.ch;
      // Character 3 gives 'A' + 3 - 1, which is 'C'.
      if (ch >= 1 && ch <= 26) return 'A' + ch - 1;  // a control character: Ctrl+letter
      if (std::isalpha(ch)) return std::toupper(ch);
      if (std::isdigit(ch)) return ch;
      if (ch == ' ') return kSpace;
      // '(' becomes '9', the key it sits on; 0 means no digit key, and the punctuation table
      // decides.
      if (const int digit = shifted_digit_key_code(ch)) return digit;
      return punctuation_key_code(ch);
    }
    case Key::Enter:
      return kReturn;
    case Key::Tab:
      return kTab;
    case Key::Backspace:
      return kBack;
    case Key::Escape:
      return kEscape;
    case Key::Up:
      return kUp;
    case Key::Down:
      return kDown;
    case Key::Left:
      return kLeft;
    case Key::Right:
      return kRight;
    case Key::Home:
      return kHome;
    case Key::End:
      return kEnd;
    case Key::PageUp:
      return kPageUp;
    case Key::PageDown:
      return kPageDown;
    case Key::Insert:
      return kInsert;
    case Key::Delete:
      return kDelete;
    default:
      break;
  }
  // Relies on Key listing F1 to F12 in succession: F4 has offset 3 and gives kF1 + 3. Keys outside
  // that range end at 0.
  const int f = static_cast<int>(key.key) - static_cast<int>(Key::F1);
  if (f >= 0 && f < 12) return kF1 + f;
  return 0;
}

int shift_state_of(const Modifiers& mods) {
  // The masks add up, so Ctrl+Shift sets both bits and no modifier gives 0.
  return (mods.shift ? kShiftMask : 0) | (mods.ctrl ? kCtrlMask : 0) | (mods.alt ? kAltMask : 0);
}

}  // namespace tk
