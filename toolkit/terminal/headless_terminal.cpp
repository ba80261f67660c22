/*
 * Plays a scripted session and records what the program does in return. The push methods reduce
 * every input to entries in one queue, which next_event() drains in order while moving the fake
 * clock. In the other direction, present() keeps only the latest frame, and text(), attrs() and
 * region() turn its cells into strings for comparison.
 */
#include "toolkit/terminal/headless_terminal.h"

#include <algorithm>

#include "toolkit/terminal/clipboard.h"

namespace tk {

void HeadlessTerminal::push(Event ev) {
  script_.emplace_back(std::move(ev));
}

void HeadlessTerminal::push_key(KeyEvent key) {
  push(Event{key});
}

void HeadlessTerminal::push_key(Key key, Modifiers mods) {
  push_key(KeyEvent{key, 0, mods});
}

void HeadlessTerminal::push_char(std::uint8_t ch, Modifiers mods) {
  push_key(KeyEvent{Key::Char, ch, mods});
}

// Each byte is handled alone, so "\r\n" gives two Enter keys.
void HeadlessTerminal::push_text(std::string_view text) {
  for (const char c : text) {
    if (c == '\r' || c == '\n') {
      push_key(Key::Enter);
    } else if (c == '\t') {
      push_key(Key::Tab);
    } else {
      push_char(static_cast<std::uint8_t>(c));
    }
  }
}

// The letter goes in unchanged; pass it in lower case, as KeyEvent::ch promises with alt set.
void HeadlessTerminal::push_alt(char letter) {
  push_char(static_cast<std::uint8_t>(letter), Modifiers{false, true, false});
}

void HeadlessTerminal::push_mouse(MouseEvent ev) {
  push(Event{ev});
}

void HeadlessTerminal::click(int row, int col, int button, Modifiers mods) {
  MouseEvent ev{MouseAction::Press, button, row, col, mods, 0};
  push_mouse(ev);
  ev.action = MouseAction::Release;
  push_mouse(ev);
}

// Starting from 1000 with nothing else queued, the four events are stamped 1010, 1020, 1030 and
// 1040, so the presses lie 20 ms apart.
void HeadlessTerminal::double_click(int row, int col, int button) {
  click(row, col, button);
  click(row, col, button);
}

void HeadlessTerminal::wait(std::uint64_t ms) {
  script_.emplace_back(Pause{ms});
}

std::string HeadlessTerminal::text(int row, int col, int width) const {
  std::string s;
  if (row < 0 || row >= kScreenRows) return s;
  // Clipping shortens the result: col -2 with width 5 reads columns 0 to 2.
  const int end = std::min(kScreenCols, col + width);
  for (int c = std::max(0, col); c < end; ++c) s += static_cast<char>(frame_.grid.at(row, c).ch);
  return s;
}

std::string HeadlessTerminal::attrs(int row, int col, int width) const {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string s;
  if (row < 0 || row >= kScreenRows) return s;
  const int end = std::min(kScreenCols, col + width);
  for (int c = std::max(0, col); c < end; ++c) {
    const std::uint8_t a = frame_.grid.at(row, c).attr;
    s += kHex[a >> 4];
    s += kHex[a & 15];
  }
  return s;
}

std::string HeadlessTerminal::region(int top, int left, int height, int width) const {
  std::string s;
  for (int r = top; r < top + height; ++r) {
    s += text(r, left, width);
    s += '\n';
  }
  return s;
}

// Pauses are left out, so exhausted() can be true while trailing pauses have yet to move the
// clock.
std::size_t HeadlessTerminal::pending_events() const {
  return static_cast<std::size_t>(
      std::count_if(script_.begin(), script_.end(),
                    [](const auto& step) { return std::holds_alternative<Event>(step); }));
}

void HeadlessTerminal::present(const Frame& frame) {
  frame_ = frame;
  ++present_count_;
}

void HeadlessTerminal::copy_to_clipboard(std::string_view text) {
  clipboard_bytes_ += term::clipboard_bytes(text, true);
}

// Never blocks: pauses are added to the clock at once, even when no event follows them.
std::optional<Event> HeadlessTerminal::next_event(int /*timeout_ms*/) {
  while (!script_.empty()) {
    auto step = std::move(script_.front());
    script_.pop_front();
    if (const auto* pause = std::get_if<Pause>(&step)) {
      now_ += pause->ms;
      continue;
    }
    now_ += kEventStepMs;
    Event ev = std::get<Event>(std::move(step));
    // Stamped after the clock moves, so time_ms equals what now_ms() then returns.
    if (auto* mouse = std::get_if<MouseEvent>(&ev)) mouse->time_ms = now_;
    return ev;
  }
  return std::nullopt;
}

bool HeadlessTerminal::exhausted() const {
  return pending_events() == 0;
}

}  // namespace tk
