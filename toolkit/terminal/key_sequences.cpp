#include "toolkit/terminal/key_sequences.h"

namespace tk::term {
namespace {

KeyEvent key(Key k, Modifiers mods = {}) {
  return KeyEvent{k, 0, mods};
}

// The key of a VT220-style "ESC [ n ~" sequence.
std::optional<Key> tilde_key(int n) {
  switch (n) {
    case 1:
    case 7:  // rxvt
      return Key::Home;
    case 2:
      return Key::Insert;
    case 3:
      return Key::Delete;
    case 4:
    case 8:  // rxvt
      return Key::End;
    case 5:
      return Key::PageUp;
    case 6:
      return Key::PageDown;
    case 11:
      return Key::F1;
    case 12:
      return Key::F2;
    case 13:
      return Key::F3;
    case 14:
      return Key::F4;
    case 15:
      return Key::F5;
    case 17:
      return Key::F6;
    case 18:
      return Key::F7;
    case 19:
      return Key::F8;
    case 20:
      return Key::F9;
    case 21:
      return Key::F10;
    case 23:
      return Key::F11;
    case 24:
      return Key::F12;
    default:
      return std::nullopt;
  }
}

// rxvt and the linux console send Shift+F3..Shift+F10 as their own keys F13..F20
// ("ESC [ 25 ~".."ESC [ 34 ~"; Shift+F1 and Shift+F2 are F11 and F12 there).
std::optional<Key> shifted_tilde_key(int n) {
  switch (n) {
    case 25:
      return Key::F3;
    case 26:
      return Key::F4;
    case 28:
      return Key::F5;
    case 29:
      return Key::F6;
    case 31:
      return Key::F7;
    case 32:
      return Key::F8;
    case 33:
      return Key::F9;
    case 34:
      return Key::F10;
    default:
      return std::nullopt;
  }
}

std::optional<KeyEvent> tilde_key_event(int n, Modifiers mods) {
  if (const auto k = tilde_key(n)) return key(*k, mods);
  if (const auto k = shifted_tilde_key(n)) {
    mods.shift = true;
    return key(*k, mods);
  }
  return std::nullopt;
}

// Keys reported by their character code (xterm's modifyOtherKeys "ESC [ 27 ; m ; c ~" and the
// "ESC [ c ; m u" form).
std::optional<KeyEvent> coded_key(int code, Modifiers mods) {
  switch (code) {
    case 9:
      return key(Key::Tab, mods);
    case 13:
      return key(Key::Enter, mods);
    case 27:
      return key(Key::Escape, mods);
    case 8:
    case 127:
      return key(Key::Backspace, mods);
    default:
      break;
  }
  if (code < 0x20 || code > 0x7E) return std::nullopt;
  auto ch = static_cast<std::uint8_t>(code);
  if ((mods.alt || mods.ctrl) && ch >= 'A' && ch <= 'Z') ch = static_cast<std::uint8_t>(ch + 32);
  return KeyEvent{Key::Char, ch, mods};
}

// rxvt reports shifted arrows as "ESC [ a".."ESC [ d" and ctrl arrows as "ESC O a".."ESC O d".
std::optional<Key> rxvt_arrow(char final_byte) {
  if (final_byte < 'a' || final_byte > 'd') return std::nullopt;
  return letter_key(static_cast<char>(final_byte - 'a' + 'A'));
}

}  // namespace

std::optional<Key> letter_key(char final_byte) {
  switch (final_byte) {
    case 'A':
      return Key::Up;
    case 'B':
      return Key::Down;
    case 'C':
      return Key::Right;
    case 'D':
      return Key::Left;
    case 'H':
      return Key::Home;
    case 'F':
      return Key::End;
    case 'P':
      return Key::F1;
    case 'Q':
      return Key::F2;
    case 'R':
      return Key::F3;
    case 'S':
      return Key::F4;
    default:
      return std::nullopt;
  }
}

Modifiers modifiers_from_parameter(int parameter) {
  if (parameter < 2 || parameter > 256) return {};
  const int bits = parameter - 1;
  return Modifiers{(bits & 1) != 0, (bits & (2 | 8)) != 0, (bits & 4) != 0};
}

std::optional<KeyEvent> csi_key(std::span<const int> params, char final_byte) {
  const int first = params.empty() ? 0 : params[0];
  const int second = params.size() >= 2 ? params[1] : 0;
  switch (final_byte) {
    case '~': {
      if (first == 27 && params.size() >= 3)
        return coded_key(params[2], modifiers_from_parameter(second));
      return tilde_key_event(first, modifiers_from_parameter(second));
    }
    // rxvt marks modified "~" keys by the final byte instead of a parameter.
    case '$':
    case '^':
    case '@':
      return tilde_key_event(first, Modifiers{final_byte != '^', false, final_byte != '$'});
    case 'u':
      return coded_key(first, modifiers_from_parameter(second));
    case 'Z':
      return key(Key::Tab, Modifiers{true, false, false});
    default:
      break;
  }
  if (const auto arrow = rxvt_arrow(final_byte)) return key(*arrow, Modifiers{true, false, false});
  const auto k = letter_key(final_byte);
  if (!k) return std::nullopt;
  // "ESC [ 1 ; 5 A" puts the modifier second; some terminals send "ESC [ 5 A".
  const int modifier = params.size() >= 2 ? second : first;
  return key(*k, modifiers_from_parameter(modifier));
}

std::optional<KeyEvent> ss3_key(std::span<const int> params, char final_byte) {
  const Modifiers mods = params.empty() ? Modifiers{} : modifiers_from_parameter(params.back());
  if (const auto arrow = rxvt_arrow(final_byte)) return key(*arrow, Modifiers{false, false, true});
  if (final_byte == 'M') return key(Key::Enter, mods);
  // The application keypad: "ESC O j".."ESC O y" and "ESC O X".
  static constexpr char kKeypad[] = "*+,-./0123456789";
  if (final_byte >= 'j' && final_byte <= 'y') {
    return KeyEvent{Key::Char, static_cast<std::uint8_t>(kKeypad[final_byte - 'j']), mods};
  }
  if (final_byte == 'X') return KeyEvent{Key::Char, '=', mods};
  const auto k = letter_key(final_byte);
  if (!k) return std::nullopt;
  return key(*k, mods);
}

}  // namespace tk::term
