#pragma once
// What the toolkit's parts may ask of the terminal: the time, the bell and the clipboard. Drawing
// and input go through the loop, never through this.

#include <cstdint>
#include <string_view>

namespace tk {

class TerminalService {
 public:
  virtual ~TerminalService() = default;

  // Milliseconds on the terminal's clock, the one its events are stamped with.
  virtual std::uint64_t now_ms() = 0;
  // While a paste is delivered, the bells of its refused characters are one bell at its end.
  virtual void beep() = 0;
  // Whether the terminal has a clipboard the program can reach.
  virtual bool can_copy() const = 0;
  virtual void copy_to_clipboard(std::string_view text) = 0;
  // Everything is sent again, wiping what another program wrote over the screen.
  virtual void refresh() = 0;
};

}  // namespace tk
