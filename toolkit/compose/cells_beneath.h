#pragma once
// What lies beneath the window on top, taken from the screen as it was just before the window
// came: when the window leaves, those cells go back without drawing the windows beneath again.
// What changes beneath meanwhile is noted as damage of its own, drawn again over the cells put
// back; the cells are let go when that cannot be noted (a changed screen element, the whole
// screen drawn again).

#include "toolkit/compose/damage_marks.h"
#include "toolkit/compose/damage_region.h"
#include "toolkit/terminal/cell_grid.h"

namespace tk {

class Form;
class WindowManager;

class CellsBeneath {
 public:
  bool held() const { return window_ != nullptr; }
  const Form* window() const { return window_; }
  // On the screen.
  const Rect& place() const { return place_; }

  // shown's rows across place (on the screen) are what the screen shows there without window,
  // except where the damage noted next says otherwise.
  void keep(const Form& window, const Rect& place, const CellGrid& shown);
  void drop() { window_ = nullptr; }
  // Pre: held(). What changed beneath the window (damage from anything but the window itself)
  // no longer shows as the cells held.
  void changed(const Rect& r);

  // Whether the marks say that the window left its place, so that the cells go back.
  bool left(const DamageMarks& marks, const WindowManager& windows) const {
    return held() && !marks.windows().empty() && marked_away(marks, windows);
  }
  // Pre: held(). The cells go back into grid and are let go; what changed beneath them since
  // they were taken joins damage, which holds what else is drawn again; returns the rows put
  // back.
  Rect put_back(CellGrid& grid, DamageRegion& damage);

 private:
  bool marked_away(const DamageMarks& marks, const WindowManager& windows) const;
  // The place's rows, across the screen: the cells kept and noted.
  Rect rows() const { return Rect{place_.top, 0, place_.height, kScreenCols}; }

  const Form* window_ = nullptr;
  Rect place_;
  // The place's rows, whole, where they are on the screen.
  CellGrid cells_;
  // In the place's rows: what no longer shows as the cells say.
  DamageRegion stale_;
};

}  // namespace tk
