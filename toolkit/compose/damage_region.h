#pragma once
// The parts of the screen that changed since the last composition: a few disjoint rectangles, or
// the whole screen. Composition repaints these alone and tells the renderer their rows.

#include <array>
#include <cstddef>

#include "toolkit/draw/painter.h"

namespace tk {

class Control;

class DamageRegion {
 public:
  // More rectangles than this are merged into one that covers them all: a change that touches
  // so many places is drawn as one, and the set stays cheap to search.
  static constexpr std::size_t kMaxRects = 8;

  // Clipped to the screen; a rectangle that overlaps one already held is merged with it. by:
  // the control whose own cells changed, kept while the rectangle is its alone (or holds only
  // changes of controls it holds), so that the composer can try that control first.
  void add(Rect r, const Control* by = nullptr);
  // The same unless a rectangle held already covers r, which keeps the control it is kept for:
  // for what must be drawn again whatever else changed there.
  void add_uncovered(const Rect& r);
  void add_everything() { everything_ = true; }
  bool everything() const { return everything_; }
  bool empty() const { return !everything_ && count_ == 0; }
  void clear() {
    everything_ = false;
    count_ = 0;
  }
  // Pre: !everything(). Disjoint, each within the screen.
  const Rect* begin() const { return rects_.data(); }
  const Rect* end() const { return rects_.data() + count_; }
  // The control that marked *rect alone, or nullptr; rect one of [begin(), end()).
  const Control* marked_by(const Rect* rect) const {
    return by_[static_cast<std::size_t>(rect - rects_.data())];
  }

 private:
  std::array<Rect, kMaxRects> rects_{};
  std::array<const Control*, kMaxRects> by_{};
  std::size_t count_ = 0;
  bool everything_ = false;
};

}  // namespace tk
