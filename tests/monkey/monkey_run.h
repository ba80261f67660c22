#pragma once
// One monkey stream: the whole program on a headless terminal, fed a seeded random stream of
// events one at a time, with the invariants checked after every event and in every frame.

#include <cstdint>
#include <map>
#include <string>

#include "core/separators.h"

namespace monkey {

struct StreamOptions {
  std::uint64_t seed = 1;
  long events = 1000;  // counted over the outer loop and every nested loop together
  core::Separators separators{};
};

// How far the stream reached into the program.
struct Coverage {
  std::map<std::string, long> shown;       // window name: times it became visible
  std::map<std::string, long> closed;      // window name: times it was unloaded
  std::map<std::string, long> boxes;       // message box title: times one opened
  std::map<std::string, long> milestones;  // a state the program was in: events seen in it
  std::map<std::string, long> events_to;   // active window: events sent while it was active
  long nested_events = 0;                  // events read by a message box's own loop
  std::string summary() const;
};

struct StreamResult {
  long events_sent = 0;
  // Empty when every invariant held; otherwise the report: seed, event index, the violation,
  // the last events and the screen.
  std::string failure;
  Coverage coverage;
};

// Pre: the current directory is a fresh directory that the stream may write its settings into.
StreamResult run_stream(const StreamOptions& options);

}  // namespace monkey
