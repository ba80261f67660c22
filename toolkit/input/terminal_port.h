#pragma once
// The terminal service the toolkit's parts are given: the terminal's clock, bell and clipboard,
// with the one rule for the bell during a paste. A paste rings once at its end however many of
// its characters were refused; a message box that a pasted character opens rings as a box does.

#include <cstdint>
#include <string_view>

#include "toolkit/forms/terminal_service.h"
#include "toolkit/terminal/terminal.h"

namespace tk {

class TerminalPort final : public TerminalService {
 public:
  explicit TerminalPort(Terminal& terminal) : terminal_(terminal) {}

  std::uint64_t now_ms() override { return terminal_.now_ms(); }
  void beep() override;
  bool can_copy() const override { return terminal_.can_copy(); }
  void copy_to_clipboard(std::string_view text) override { terminal_.copy_to_clipboard(text); }
  void refresh() override { terminal_.refresh(); }

  // Held while a paste is delivered: the bells rung meanwhile are one bell when it ends.
  class PasteBells {
   public:
    explicit PasteBells(TerminalPort& port);
    ~PasteBells();
    PasteBells(const PasteBells&) = delete;
    PasteBells& operator=(const PasteBells&) = delete;

   private:
    TerminalPort& port_;
    // A paste cut short by the program's end (or a script's) rings nothing.
    int exceptions_ = 0;
  };

  // Held while a message box is open: its bells ring at once, and a paste that opened it goes on
  // gathering its own after it.
  class OwnBells {
   public:
    explicit OwnBells(TerminalPort& port) : port_(port), was_(port.gathering_) {
      port_.gathering_ = false;
    }
    ~OwnBells() { port_.gathering_ = was_; }
    OwnBells(const OwnBells&) = delete;
    OwnBells& operator=(const OwnBells&) = delete;

   private:
    TerminalPort& port_;
    bool was_;
  };

 private:
  Terminal& terminal_;
  bool gathering_ = false;
  bool gathered_ = false;
};

}  // namespace tk
