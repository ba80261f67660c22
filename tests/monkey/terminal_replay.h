#pragma once
// The frames the program presents, turned into terminal bytes by the real renderer and applied
// to a model terminal: after every frame the model must show exactly that frame, so that the
// renderer's saving of bytes is checked against the frame sequences of a running program.

#include <string>

#include "tests/support/vt_screen.h"
#include "toolkit/terminal/renderer.h"

namespace monkey {

class TerminalReplay {
 public:
  // The terminal's size and the screen's place in it, and the renderer's options, vary by
  // variant (any number; it is taken modulo the number of set-ups).
  explicit TerminalReplay(unsigned variant);

  // Empty when the model terminal shows frame after its bytes; else what went wrong.
  std::string present(const tk::Frame& frame);
  // The terminal lost its contents (a resize or a resume): the next frame is drawn in full.
  void lose_contents();
  std::string describe() const;

 private:
  struct Setup {
    int rows, cols, top, left;
    tk::Repeat repeat;
  };
  static Setup setup_of(unsigned variant);

  Setup setup_;
  tk::Renderer renderer_;
  tk::testing_support::VtScreen screen_;
};

}  // namespace monkey
