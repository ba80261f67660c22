#pragma once
// Which controls of a form show on each row of its client area, as one bit per control in paint
// order: finding the control under the pointer, or what covers a part of the window, asks only
// the controls of its rows, not every control of the window.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tk {

class Control;

class HitRows {
 public:
  // painted: the form's controls in paint order; their visible rectangles in the client area
  // are those of the layout now.
  void build(const std::vector<Control*>& painted);

  // Calls visit(i) with the paint order index of each control whose visible part meets a client
  // row in [top, bottom), topmost (last painted) first, until visit returns false.
  template <class Visit>
  void topmost_first(int top, int bottom, Visit&& visit) const {
    for (std::size_t w = words_; w-- > 0;) {
      for (std::uint64_t bits = on_rows(top, bottom, w); bits != 0;) {
        const int bit = 63 - std::countl_zero(bits);
        if (!visit(w * 64 + static_cast<std::size_t>(bit))) return;
        bits &= ~(std::uint64_t{1} << bit);
      }
    }
  }

 private:
  // Word w of the bits of the controls that meet any row in [top, bottom).
  std::uint64_t on_rows(int top, int bottom, std::size_t w) const {
    std::uint64_t bits = 0;
    const int last = std::min(bottom, rows_);
    for (int row = std::max(top, 0); row < last; ++row)
      bits |= masks_[static_cast<std::size_t>(row) * words_ + w];
    return bits;
  }

  int rows_ = 0;
  std::size_t words_ = 0;
  // Row r's bits are masks_[r * words_, (r + 1) * words_), bit i of word w for control 64w + i.
  std::vector<std::uint64_t> masks_;
};

}  // namespace tk
