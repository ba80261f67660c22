/*
 * Turns toolkit events into one-line descriptions for the event history of a failure report. The
 * event's alternatives are tried in turn: key, mouse and paste, with "redraw" for whatever is
 * left. Keys and pasted text share one helper for spelling characters, so control and high bytes
 * appear as numbers and never reach the report raw.
 */
#include "tests/monkey/event_text.h"

#include <array>
#include <cstdio>

namespace monkey {

namespace {

// The enumerator's value is the index, so the names must stand in the order in which tk::Key
// declares its keys. A value past the table gives "Key?" instead of a read outside it.
std::string key_name(tk::Key key) {
  static constexpr std::array<const char*, 27> kNames = {
      "Char", "Enter", "Tab",  "Backspace", "Esc",    "Up",     "Down", "Left", "Right",
      "Home", "End",   "PgUp", "PgDn",      "Insert", "Delete", "F1",   "F2",   "F3",
      "F4",   "F5",    "F6",   "F7",        "F8",     "F9",     "F10",  "F11",  "F12"};
  const auto i = static_cast<std::size_t>(key);
  return i < kNames.size() ? kNames[i] : "Key?";
}

std::string char_name(std::uint8_t ch) {
  if (ch == ' ') return "Space";
  // Printable ASCII is quoted, so 65 gives 'A'; 127 falls through and gives "char 127".
  if (ch > ' ' && ch < 127) return std::string("'") + static_cast<char>(ch) + "'";
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "char %u", static_cast<unsigned>(ch));
  return buffer;
}

std::string mouse_action(tk::MouseAction action) {
  switch (action) {
    case tk::MouseAction::Press:
      return "press";
    case tk::MouseAction::Release:
      return "release";
    case tk::MouseAction::Drag:
      return "drag";
    case tk::MouseAction::WheelUp:
      return "wheel-up";
    case tk::MouseAction::WheelDown:
      return "wheel-down";
  }
  return "mouse?";
}

}  // namespace

std::string key_text(const tk::KeyEvent& key) {
  std::string s;
  if (key.mods.ctrl) s += "Ctrl+";
  if (key.mods.alt) s += "Alt+";
  if (key.mods.shift) s += "Shift+";
  s += key.key == tk::Key::Char ? char_name(key.ch) : key_name(key.key);
  return s;
}

std::string event_text(const tk::Event& event) {
  if (const auto* key = std::get_if<tk::KeyEvent>(&event)) return "key " + key_text(*key);
  if (const auto* mouse = std::get_if<tk::MouseEvent>(&event)) {
    static constexpr std::array<char, 3> kButtons = {'L', 'M', 'R'};
    // The range is checked before the table is indexed: 0, 1 and 2 give L, M and R, and another
    // number gives '?'.
    const char button = mouse->button >= 0 && mouse->button < 3
                            ? kButtons[static_cast<std::size_t>(mouse->button)]
                            : '?';
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "mouse %s %c at row %d col %d (t=%llu)",
                  mouse_action(mouse->action).c_str(), button, mouse->row, mouse->col,
                  static_cast<unsigned long long>(mouse->time_ms));
    std::string s = buffer;
    if (mouse->mods.shift || mouse->mods.alt || mouse->mods.ctrl) {
      s += " with";
      if (mouse->mods.ctrl) s += " Ctrl";
      if (mouse->mods.alt) s += " Alt";
      if (mouse->mods.shift) s += " Shift";
    }
    return s;
  }
  if (const auto* paste = std::get_if<tk::PasteEvent>(&event)) {
    std::string s = "paste";
    for (const char c : paste->text) s += " " + char_name(static_cast<std::uint8_t>(c));
    return s;
  }
  // A new kind of event would also be written as "redraw" until it gets a branch above.
  return "redraw";
}

}  // namespace monkey
