#pragma once
// A picture of everything that input can change in the ordinary windows (their place, state,
// focus and every control's properties) and of the screen element table, for checking that the
// windows behind an open message box stay deaf.

#include <string>
#include <vector>

#include "toolkit/application/application.h"

namespace monkey {

class WindowSnapshot {
 public:
  // Takes the picture of every shown window that is not a message box.
  static WindowSnapshot take(const tk::Application& app);
  // The first difference from an earlier picture, written for a person; empty when none.
  std::string difference_from(const WindowSnapshot& earlier) const;

 private:
  // One line per window and per control: what it is, then what it shows.
  std::vector<std::string> lines_;
};

}  // namespace monkey
