#pragma once
// toolkit/terminal/: the one place that knows terminals: termios, escape sequences, input decoding.
// Uses only the standard library and the operating system; nothing else of the toolkit.

// The one interface between the toolkit and a terminal. Two implementations: the real POSIX
// terminal and a headless one for tests.

#include <cstdint>
#include <optional>
#include <string_view>

#include "toolkit/terminal/cell_grid.h"
#include "toolkit/terminal/event.h"

namespace tk {

class Terminal {
 public:
  virtual ~Terminal() = default;
  // Sends the frame; an implementation sends only what differs from the last frame it sent.
  virtual void present(const Frame& frame) = 0;
  // Waits up to timeout_ms (-1: for ever) for the next event; nullopt on timeout.
  // A headless terminal whose script has run out returns nullopt at once.
  virtual std::optional<Event> next_event(int timeout_ms) = 0;
  virtual void bell() = 0;
  // The terminal may show something else than was sent (another process wrote to it): the
  // next frame, or the last one now, is sent whole, as if the terminal showed nothing known.
  virtual void refresh() = 0;
  // Whether copy_to_clipboard can reach the clipboard at all.
  virtual bool can_copy() const = 0;
  // Puts text (code-page-437 bytes) on the clipboard of the terminal's user.
  virtual void copy_to_clipboard(std::string_view text) = 0;
  // Monotonic milliseconds, for double clicks and the like.
  virtual std::uint64_t now_ms() = 0;
  // True once no event can ever arrive again (the headless script ran out; the real terminal
  // lost its input).
  virtual bool exhausted() const = 0;
};

}  // namespace tk
