#pragma once
// The headless terminal with an event source: when its script is empty it asks the source for
// the next event, so that a nested loop (a message box) is fed the same random stream as the
// outer driver instead of running dry. Every presented frame is handed to a hook.

#include <functional>
#include <optional>

#include "toolkit/terminal/headless_terminal.h"

namespace monkey {

class MonkeyTerminal : public tk::HeadlessTerminal {
 public:
  // Called for every event that a nested loop reads once the script is empty.
  std::function<tk::Event()> source;
  // Called after every frame the program presents.
  std::function<void(const tk::Frame&)> on_present;

  void present(const tk::Frame& frame) override;
  std::optional<tk::Event> next_event(int timeout_ms) override;
  bool exhausted() const override;
};

}  // namespace monkey
