#include "toolkit/compose/damage_region.h"

#include <algorithm>

#include "toolkit/forms/control.h"

namespace tk {

namespace {

Rect covering(const Rect& a, const Rect& b) {
  const int top = std::min(a.top, b.top);
  const int left = std::min(a.left, b.left);
  return Rect{top, left, std::max(a.bottom(), b.bottom()) - top,
              std::max(a.right(), b.right()) - left};
}

// Who marked two rectangles merged into one: the one of them that holds the other (drawing it
// draws what it holds over it), or nobody.
const Control* merged_by(const Control* a, const Control* b) {
  if (a == b) return a;
  if (a == nullptr || b == nullptr) return nullptr;
  for (const Control* up = b->container(); up != nullptr; up = up->container()) {
    if (up == a) return a;
  }
  for (const Control* up = a->container(); up != nullptr; up = up->container()) {
    if (up == b) return b;
  }
  return nullptr;
}

// Both non-empty, as every rectangle held is.
bool meet(const Rect& a, const Rect& b) {
  return a.top < b.bottom() && b.top < a.bottom() && a.left < b.right() && b.left < a.right();
}

bool holds(const Rect& outer, const Rect& inner) {
  return outer.top <= inner.top && outer.left <= inner.left && outer.bottom() >= inner.bottom() &&
         outer.right() >= inner.right();
}

}  // namespace

void DamageRegion::add_uncovered(const Rect& r) {
  for (std::size_t i = 0; i < count_; ++i) {
    if (holds(rects_[i], r)) return;
  }
  add(r);
}

void DamageRegion::add(Rect r, const Control* by) {
  if (everything_) return;
  r = r.intersect(Rect{0, 0, kScreenRows, kScreenCols});
  if (r.empty()) return;
  // Merging may make r overlap a rectangle it missed before, so look again after each merge.
  for (std::size_t i = 0; i < count_;) {
    const Rect& held = rects_[i];
    if (!meet(r, held)) {
      ++i;
      continue;
    }
    if (holds(held, r)) {  // already covered
      by_[i] = merged_by(by_[i], by);
      return;
    }
    r = covering(r, held);
    by = merged_by(by_[i], by);
    --count_;
    rects_[i] = rects_[count_];
    by_[i] = by_[count_];
    i = 0;
  }
  if (count_ == kMaxRects) {
    for (std::size_t i = 0; i < count_; ++i) r = covering(r, rects_[i]);
    count_ = 0;
    by = nullptr;
  }
  rects_[count_] = r;
  by_[count_] = by;
  ++count_;
}

}  // namespace tk
