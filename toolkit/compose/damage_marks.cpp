/*
 * Keeps control marks in the order they arrive, comparing a new one only with the newest, and
 * takes none between add_everything() and clear().
 */
#include "toolkit/compose/damage_marks.h"

#include <algorithm>

namespace tk {

void DamageMarks::add(const Control& control) {
  if (everything()) return;
  // A control that changes twice before a frame, as typing does, is marked once.
  if (!controls_.empty() && controls_.back().control == &control && controls_.back().whole) return;
  controls_.push_back(ControlMark{&control, Rect{}, true});
}

void DamageMarks::add(const Control& control, const Rect& part) {
  if (everything() || part.empty()) return;
  if (!controls_.empty()) {
    const ControlMark& last = controls_.back();
    // Held {0,0,1,10} absorbs {0,2,1,3}, whose intersection with it is itself; in the reverse
    // order both stay.
    if (last.control == &control && (last.whole || last.part.intersect(part) == part)) return;
  }
  controls_.push_back(ControlMark{&control, part, false});
}

void DamageMarks::forget(const Control& control) {
  if (controls_.empty()) return;
  // The control may have several marks, not always adjacent; pointers are compared, never
  // followed.
  controls_.erase(std::remove_if(controls_.begin(), controls_.end(),
                                 [&](const ControlMark& m) { return m.control == &control; }),
                  controls_.end());
}

void DamageMarks::clear() {
  // Left set, this would make every later add return early.
  everything_ = false;
  controls_.clear();
  windows_.clear();
  frames_.clear();
  overlays_.clear();
}

}  // namespace tk
