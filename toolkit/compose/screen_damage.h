#pragma once
// The screen service the toolkit's parts are given: what changed since the last composition, and
// the frame that composition drew. The composer turns the one into the other.

#include "toolkit/compose/damage_region.h"
#include "toolkit/compose/element_damage.h"
#include "toolkit/forms/screen_service.h"
#include "toolkit/terminal/cell_grid.h"

namespace tk {

class Composer;

class ScreenDamage final : public ScreenService {
 public:
  // Nothing has been drawn yet: the first frame is drawn whole.
  ScreenDamage() { damage_.add_everything(); }

  void invalidate() override { damage_.add_everything(); }
  void invalidate(const Rect& r) override { damage_.add(r); }
  void invalidate(const Rect& r, const Control& by) override { damage_.add(r, &by); }
  const Frame& frame() const override { return frame_; }

  // A screen element changed: what was drawn with it is drawn again.
  void element_changed(int index) { elements_.changed(index); }

  // Something changed since the last composition.
  bool needs_frame() const { return !damage_.empty() || !elements_.empty(); }
  // Draws what changed into the frame; its touched rows gain the rows drawn.
  const Frame& compose(Composer& composer);
  // The terminal has been told of every row changed so far.
  void presented() { frame_.touched.clear(); }

 private:
  DamageRegion damage_;
  ElementDamage elements_;
  Frame frame_;
};

}  // namespace tk
