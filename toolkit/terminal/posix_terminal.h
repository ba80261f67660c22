#pragma once
// The real terminal on standard input and output: raw mode, the alternate screen and mouse
// reporting for as long as the object lives (see terminal_session.h for the restore paths).

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "toolkit/terminal/input_decoder.h"
#include "toolkit/terminal/renderer.h"
#include "toolkit/terminal/screen_placement.h"
#include "toolkit/terminal/terminal.h"
#include "toolkit/terminal/terminal_session.h"

namespace tk {

class PosixTerminal : public Terminal {
 public:
  // True when standard input and output are both terminals: check it first and print an error
  // instead of constructing when they are not.
  static bool standard_streams_are_terminals();

  // Takes over the terminal, with glyphs and colours as the locale and environment allow.
  // Throws std::runtime_error when the terminal cannot be taken over.
  PosixTerminal();
  explicit PosixTerminal(RenderOptions options);
  // Calls leave().
  ~PosixTerminal() override;
  PosixTerminal(const PosixTerminal&) = delete;
  PosixTerminal& operator=(const PosixTerminal&) = delete;

  void present(const Frame& frame) override;
  // Sleeps in poll() until input, a resize or a resume, the timeout, or the end of a pending
  // Esc wait. A resize or resume redraws the last frame and is reported as a RedrawEvent.
  // While the terminal is too small no input is delivered.
  std::optional<Event> next_event(int timeout_ms) override;
  // BEL, sent with the next frame or before the next wait for input.
  void bell() override;
  // Forgets what the terminal shows and sends the last frame whole.
  void refresh() override;
  bool can_copy() const override { return can_copy_; }
  // OSC 52, sent with the next frame or before the next wait for input.
  void copy_to_clipboard(std::string_view text) override;
  std::uint64_t now_ms() override;
  bool exhausted() const override { return exhausted_; }

  const Placement& placement() const { return placement_; }

  // Sends what is still pending and puts the terminal back as it was found, for a program that
  // exits without destroying this object. Nothing is sent afterwards; calling it again does
  // nothing.
  void leave();

 private:
  void read_terminal_size();
  void redraw();
  // The signal a key stands for (0 for none): the signal keys are read as keys, see
  // terminal_session.h.
  int signal_of(const Event& ev) const;
  // Puts the next decoded event that the screen takes into ev; false when there is none.
  bool take_decoded(std::optional<Event>& ev);
  void read_input();
  void flush();

  int in_fd_;
  int out_fd_;
  InputDecoder decoder_;
  // The signal keys as the decoder reports them, each with its signal (0: the key is unset),
  // decoded once: every event is compared with them.
  struct SignalKey {
    KeyEvent key;
    int signal = 0;
  };
  std::array<SignalKey, 3> signal_keys_{};
  // One bit per Key that a signal key has: the cursor keys, the mouse and most others are passed
  // over without a comparison.
  std::uint32_t signal_key_kinds_ = 0;
  Renderer renderer_;
  Placement placement_;
  std::optional<Frame> last_frame_;
  std::string out_;
  bool exhausted_ = false;
  bool can_copy_ = false;
};

}  // namespace tk
