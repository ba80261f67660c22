#pragma once
// Search as you type over the lines of a list.

#include <cstdint>
#include <string>

#include "toolkit/controls/list_lines.h"

namespace tk {

// Search as you type over a list's lines, case-insensitive. A letter with no search pending goes
// to the next line after the selection that begins with it, wrapping round; while every letter
// typed is the same one, each press goes on to the next line beginning with it. Any other letter
// within kPauseMs of the last extends the prefix: the selection stays if its line still begins
// with it, else goes to the next line that does. kPauseMs without a letter ends the search.
class LetterSearch {
 public:
  static constexpr std::uint64_t kPauseMs = 1000;

  // The line to select for letter typed at now_ms, or -1 when no line begins with the prefix
  // (the caller rings and keeps its selection; the refused letter does not join the prefix, so
  // that the right one can follow). selected is the selected line or -1; unselected_start is the
  // line a search starts from when nothing is selected.
  int type(const ListLines& lines, int selected, int unselected_start, unsigned char letter,
           std::uint64_t now_ms);
  // The lines changed wholesale: a search under way no longer means anything.
  void reset() { prefix_.clear(); }

 private:
  bool pending(std::uint64_t now_ms) const;
  bool cycling() const;

  std::string prefix_;  // upper case; one letter while the same letter is being repeated
  std::uint64_t last_ms_ = 0;
};

}  // namespace tk
