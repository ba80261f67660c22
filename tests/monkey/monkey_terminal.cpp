#include "tests/monkey/monkey_terminal.h"

namespace monkey {

void MonkeyTerminal::present(const tk::Frame& frame) {
  tk::HeadlessTerminal::present(frame);
  if (on_present) on_present(this->frame());
}

// The source is a person at the keyboard: the next event arrives only while the program waits
// for one, so that every event of the stream is followed by a frame and checked.
std::optional<tk::Event> MonkeyTerminal::next_event(int timeout_ms) {
  if (pending_events() > 0 || !source) return tk::HeadlessTerminal::next_event(timeout_ms);
  if (timeout_ms == 0) return std::nullopt;
  return source();
}

bool MonkeyTerminal::exhausted() const {
  return !source && tk::HeadlessTerminal::exhausted();
}

}  // namespace monkey
