/*
 * Turns decoded terminal events into short text for failure messages. The single-event overload
 * tests the variant for a key, a mouse event and a paste in turn, and whatever is left prints as
 * Redraw; the vector overload joins those texts inside brackets. Modifier prefixes come from one
 * helper, so keys and mouse events spell them alike.
 */
#include "tests/terminal/event_printing.h"

#include <array>

namespace tk::testing_support {
namespace {

// Indexed by the numeric value of Key, so the order here must follow the enumerators; a key added
// in the middle would shift each later name.
constexpr std::array<const char*, 27> kKeyNames = {
    "Char", "Enter", "Tab",  "Backspace", "Escape", "Up",     "Down", "Left", "Right",
    "Home", "End",   "PgUp", "PgDn",      "Insert", "Delete", "F1",   "F2",   "F3",
    "F4",   "F5",    "F6",   "F7",        "F8",     "F9",     "F10",  "F11",  "F12"};
constexpr std::array<const char*, 5> kActionNames = {"Press", "Release", "Drag", "WheelUp",
                                                     "WheelDown"};

std::string mods_text(const Modifiers& m) {
  std::string s;
  if (m.shift) s += "Shift+";
  if (m.alt) s += "Alt+";
  if (m.ctrl) s += "Ctrl+";
  return s;
}

}  // namespace

std::string describe(const Event& ev) {
  if (const auto* k = std::get_if<KeyEvent>(&ev)) {
    std::string s = mods_text(k->mods) + kKeyNames[static_cast<std::size_t>(k->key)];
    // The character is printed as its code, so a plain 'a' reads Char(97) and control or high
    // bytes stay legible.
    if (k->key == Key::Char) s += "(" + std::to_string(k->ch) + ")";
    return s;
  }
  if (const auto* m = std::get_if<MouseEvent>(&ev)) {
    return mods_text(m->mods) + kActionNames[static_cast<std::size_t>(m->action)] + "(b" +
           std::to_string(m->button) + " r" + std::to_string(m->row) + " c" +
           std::to_string(m->col) + " t" + std::to_string(m->time_ms) + ")";
  }
  if (const auto* p = std::get_if<PasteEvent>(&ev)) {
    std::string s = "Paste(\"";
    for (const char c : p->text) {
      const auto b = static_cast<unsigned char>(c);
      // Bytes outside printable ASCII become \x and two hex digits: 0x82 gives 8 from the high
      // four bits and 2 from the low four, so \x82. Quotes and backslashes are not escaped.
      if (b >= 0x20 && b < 0x7F) {
        s += c;
      } else {
        static constexpr char kHex[] = "0123456789ABCDEF";
        s += "\\x";
        s += kHex[b >> 4];
        s += kHex[b & 15];
      }
    }
    return s + "\")";
  }
  return "Redraw";
}

std::string describe(const std::vector<Event>& events) {
  std::string s = "[";
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (i > 0) s += ", ";
    s += describe(events[i]);
  }
  return s + "]";
}

}  // namespace tk::testing_support
