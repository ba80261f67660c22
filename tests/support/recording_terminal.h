#pragma once
// A headless terminal that remembers the text of every screen it was sent, so that a message box
// that came and went can still be found.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/terminal/headless_terminal.h"

namespace test_support {

class RecordingTerminal : public tk::HeadlessTerminal {
 public:
  using Screen = std::vector<std::string>;

  void present(const tk::Frame& frame) override {
    tk::HeadlessTerminal::present(frame);
    Screen rows;
    for (int row = 0; row < tk::kScreenRows; ++row) rows.push_back(text(row));
    // A screen sent again unchanged adds nothing to find.
    if (screens_.empty() || screens_.back() != rows) screens_.push_back(std::move(rows));
  }

  // The screens in the order sent, each one row text per row.
  const std::vector<Screen>& screens() const { return screens_; }

  // How many times the text came onto the screen.
  int appearances(std::string_view text) const {
    int count = 0;
    bool shown = false;
    for (const Screen& screen : screens_) {
      const bool now = shows(screen, text);
      if (now && !shown) ++count;
      shown = now;
    }
    return count;
  }

 private:
  static bool shows(const Screen& screen, std::string_view text) {
    for (const std::string& row : screen) {
      if (row.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<Screen> screens_;
};

}  // namespace test_support
