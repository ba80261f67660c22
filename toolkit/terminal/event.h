#pragma once
// Input events as the decoder produces them and the toolkit consumes them.

#include <cstdint>
#include <string>
#include <variant>

namespace tk {

enum class Key : std::uint8_t {
  Char,  // a printable character; see KeyEvent::ch
  Enter,
  Tab,   // Shift+Tab is Tab with shift set
  Backspace,
  Escape,
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PageUp,
  PageDown,
  Insert,
  Delete,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

struct Modifiers {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
  bool operator==(const Modifiers&) const = default;
};

struct KeyEvent {
  Key key = Key::Char;
  // For Key::Char: the character as a code-page-437 byte (ASCII for the keys that matter);
  // with alt set, letters are given in lower case.
  std::uint8_t ch = 0;
  Modifiers mods;
  bool operator==(const KeyEvent&) const = default;
};

enum class MouseAction : std::uint8_t { Press, Release, Drag, WheelUp, WheelDown };

struct MouseEvent {
  MouseAction action = MouseAction::Press;
  int button = 0;  // 0 left, 1 middle, 2 right
  int row = 0;     // screen cell, 0-based, in the 80 x 25 screen
  int col = 0;
  Modifiers mods;
  std::uint64_t time_ms = 0;  // monotonic time of the report, for double clicks
  bool operator==(const MouseEvent&) const = default;
};

// The terminal changed size or was resumed: everything must be sent afresh.
struct RedrawEvent {
  bool operator==(const RedrawEvent&) const = default;
};

// Text the user pasted, as the terminal marks it (bracketed paste): code-page-437 bytes, with
// whatever control characters it held left for the receiver to drop.
struct PasteEvent {
  std::string text;
  bool operator==(const PasteEvent&) const = default;
};

using Event = std::variant<KeyEvent, MouseEvent, RedrawEvent, PasteEvent>;

}  // namespace tk
