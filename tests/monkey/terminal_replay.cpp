/*
 * Passes each frame through one renderer and one model terminal that live as long as the object,
 * so the bytes of a frame build on the frames before it. The variant fixes size, offset and repeat
 * mode at construction.
 */
#include "tests/monkey/terminal_replay.h"

namespace monkey {

TerminalReplay::Setup TerminalReplay::setup_of(unsigned variant) {
  static constexpr Setup kSetups[] = {
      {25, 80, 0, 0, tk::Repeat::Any},
      {27, 83, 1, 1, tk::Repeat::Ascii},
      {40, 120, 7, 20, tk::Repeat::Off},
  };
  // Variant 4 gives 4 % 3 = 1, the 27x83 set-up.
  return kSetups[variant % (sizeof kSetups / sizeof kSetups[0])];
}

// setup_ is declared before renderer_ and screen_ and so is ready when they read it; the member
// order matters.
TerminalReplay::TerminalReplay(unsigned variant)
    : setup_(setup_of(variant)),
      renderer_(tk::RenderOptions{true, false, setup_.repeat}),
      screen_(setup_.rows, setup_.cols, setup_.repeat == tk::Repeat::Ascii) {
  renderer_.set_offset(tk::ScreenOffset{setup_.top, setup_.left, setup_.cols});
}

std::string TerminalReplay::present(const tk::Frame& frame) {
  if (!screen_.apply(renderer_.render(frame)))
    return "the model terminal refused the renderer's bytes: " + screen_.error();
  const std::string difference = screen_.compare(frame, setup_.top, setup_.left);
  if (!difference.empty())
    return "the terminal does not show the frame after its bytes: " + difference;
  return "";
}

void TerminalReplay::lose_contents() {
  // Only the renderer forgets; the model keeps its old cells, which the next full drawing has to
  // cover.
  renderer_.invalidate();
}

std::string TerminalReplay::describe() const {
  static constexpr const char* kRepeat[] = {"no REP", "REP for ASCII", "REP for all"};
  // The repeat mode's value is the index into kRepeat, so that array must follow the order of
  // tk::Repeat.
  return "terminal " + std::to_string(setup_.rows) + "x" + std::to_string(setup_.cols) +
         ", screen at " + std::to_string(setup_.top) + "," + std::to_string(setup_.left) + ", " +
         kRepeat[static_cast<int>(setup_.repeat)];
}

}  // namespace monkey
