#include "tests/monkey/monkey_terminal.h"

namespace monkey {

void MonkeyTerminal::present(const tk::Frame& frame) {
  tk::HeadlessTerminal::present(frame);
  if (on_present) on_present(this->frame());
}

std::optional<tk::Event> MonkeyTerminal::next_event(int timeout_ms) {
  if (pending_events() > 0 || !source) return tk::HeadlessTerminal::next_event(timeout_ms);
  return source();
}

bool MonkeyTerminal::exhausted() const {
  return !source && tk::HeadlessTerminal::exhausted();
}

}  // namespace monkey
