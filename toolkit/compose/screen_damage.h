#pragma once
// The screen service the toolkit's parts are given: what changed since the last composition, and
// the frame that composition drew. The composer turns the one into the other.

#include "toolkit/compose/damage_marks.h"
#include "toolkit/compose/element_damage.h"
#include "toolkit/forms/screen_service.h"
#include "toolkit/terminal/cell_grid.h"

namespace tk {

class Composer;

class ScreenDamage final : public ScreenService {
 public:
  // Nothing has been drawn yet: the first frame is drawn whole.
  ScreenDamage() { marks_.add_everything(); }

  void invalidate() override {
    marks_.add_everything();
    elements_.forget_areas();
  }
  void mark(const Control& control) override { marks_.add(control); }
  void mark(const Control& control, const Rect& part) override { marks_.add(control, part); }
  void mark_window(const Form& form) override { marks_.add_window(form); }
  void mark_window_frame(const Form& form) override { marks_.add_window_frame(form); }
  void mark_overlay(const Overlay& overlay) override { marks_.add_overlay(overlay); }
  void forget(const Control& control) override {
    marks_.forget(control);
    elements_.forget_areas();
  }
  const Frame& frame() const override { return frame_; }

  // A screen element changed: what was drawn with it is drawn again.
  void element_changed(int index) { elements_.changed(index); }

  // Something changed since the last composition.
  bool needs_frame() const { return !marks_.empty() || !elements_.empty(); }
  // Draws what changed into the frame; its touched rows gain the rows drawn.
  const Frame& compose(Composer& composer);
  // The terminal has been told of every row changed so far.
  void presented() { frame_.touched.clear(); }

 private:
  DamageMarks marks_;
  ElementDamage elements_;
  Frame frame_;
};

}  // namespace tk
