#pragma once
// Which controls of a form show on each row of its client area, topmost first: finding the
// control under the pointer asks only those of its row, not every control of the window.

#include <cstdint>
#include <span>
#include <vector>

namespace tk {

class Control;

class HitRows {
 public:
  // painted: the form's controls in paint order; their visible rectangles in the client area
  // are those of the layout now.
  void build(const std::vector<Control*>& painted);
  // The controls whose visible part meets the client row, topmost first.
  std::span<Control* const> on_row(int row) const {
    if (row < 0 || row + 1 >= static_cast<int>(starts_.size())) return {};
    return {controls_.data() + starts_[row], controls_.data() + starts_[row + 1]};
  }

 private:
  // Row r's controls are controls_[starts_[r], starts_[r + 1]).
  std::vector<Control*> controls_;
  std::vector<std::uint32_t> starts_;
};

}  // namespace tk
