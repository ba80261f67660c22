#pragma once
// The parts of the screen that changed since the last composition: a few rectangles, or the whole
// screen. Composition repaints these alone and tells the renderer their rows. Rectangles may
// overlap where covering both with one would draw many cells that neither holds: each is drawn
// whole through the z-order, so a cell drawn twice shows the same.

#include <array>
#include <cstddef>

#include "toolkit/draw/painter.h"

namespace tk {

class Control;

class DamageRegion {
 public:
  // Beyond this many rectangles, a new one is merged with the one that grows least by it: the set
  // stays cheap to search.
  static constexpr std::size_t kMaxRects = 8;

  // Clipped to the screen; a rectangle within one already held adds nothing, and one that
  // overlaps another is merged with it when the rectangle covering both is little larger than
  // the two. by: the control whose own cells changed, kept while the rectangle is its alone, so
  // that the composer can try that control first.
  void add(Rect r, const Control* by = nullptr);
  void add_everything() { everything_ = true; }
  bool everything() const { return everything_; }
  bool empty() const { return !everything_ && count_ == 0; }
  void clear() {
    everything_ = false;
    count_ = 0;
  }
  // Pre: !everything(). Each within the screen.
  const Rect* begin() const { return rects_.data(); }
  const Rect* end() const { return rects_.data() + count_; }
  // The control that marked *rect alone, or nullptr; rect one of [begin(), end()).
  const Control* marked_by(const Rect* rect) const {
    return by_[static_cast<std::size_t>(rect - rects_.data())];
  }

 private:
  void drop(std::size_t i);

  std::array<Rect, kMaxRects> rects_{};
  std::array<const Control*, kMaxRects> by_{};
  std::size_t count_ = 0;
  bool everything_ = false;
};

}  // namespace tk
