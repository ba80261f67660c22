#pragma once
// The screen element table: 18 one-byte elements (colours, the desktop pattern character and the
// shadow and three-dimensional switches) that every drawing of the toolkit follows.

#include <array>
#include <cstdint>
#include <functional>

namespace tk {

class ScreenElements {
 public:
  static constexpr int kCount = 18;
  enum Index : int {
    kAccessKey = 0,
    kActiveBorderBack = 1,
    kActiveBorderFore = 2,
    kShadow = 3,
    kButtonText = 4,
    kDesktopBack = 5,
    kDesktopFore = 6,
    kDesktopPattern = 7,
    kDisabledText = 8,
    kMenuBack = 9,
    kMenuText = 10,
    kMenuSelectedBack = 11,
    kMenuSelectedText = 12,
    kScrollBarBack = 13,
    kScrollBarFore = 14,
    kThreeD = 15,
    kTitleBarBack = 16,
    kTitleBarText = 17,
  };

  ScreenElements();  // the initial scheme

  // Sign-extended byte (element 7: 0..255). Error 422 for an index outside 0..17.
  std::int16_t get(std::int16_t index) const;
  // Validates (422, 380, 271), stores and asks for a redraw through on_change.
  void set(std::int16_t index, std::int16_t value);

  // Every read below is noted, so that the composer learns which elements a control's drawing
  // depends on and a change of one element repaints only what was drawn with it.
  std::uint8_t byte(int index) const {
    note_read(index);
    return bytes_[index];
  }
  bool shadow() const { return byte(kShadow) != 0; }
  bool three_d() const { return byte(kThreeD) != 0; }
  std::uint8_t attr(int fore_index, int back_index) const {
    return static_cast<std::uint8_t>((byte(back_index) & 15) << 4 | (byte(fore_index) & 15));
  }
  // The elements read since the last call, one bit each (bit i: element i).
  std::uint32_t take_reads() const {
    const std::uint32_t reads = reads_;
    reads_ = 0;
    return reads;
  }

  // Screen width checked when element 7 is set to 0 (the screen-copy pattern).
  int screen_cols = 80;
  // Called after a stored change (and after every set of element 7) with the element's index.
  std::function<void(int index)> on_change;
  // Called when element 7 is set to 0: the owner takes the copy of the screen as it is now.
  std::function<void()> on_take_desktop_copy;

 private:
  void note_read(int index) const { reads_ |= std::uint32_t{1} << index; }

  std::array<std::uint8_t, kCount> bytes_;
  mutable std::uint32_t reads_ = 0;
};

}  // namespace tk
