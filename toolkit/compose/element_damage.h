#pragma once
// What a change of the screen element table repaints: only what was drawn with a changed
// element, worked out when the frame is composed, from the windows and controls as they are then.

#include <cstdint>
#include <vector>

#include "toolkit/draw/painter.h"

namespace tk {

class Control;
class DamageRegion;
class OverlayStack;
class WindowManager;

class ElementDamage {
 public:
  // A screen area that shows a changed element; by: the control it belongs to, if one.
  struct Area {
    Rect rect;
    const Control* by = nullptr;
  };

  void changed(int index) { changed_ |= std::uint32_t{1} << index; }
  bool empty() const { return changed_ == 0; }
  void clear() { changed_ = 0; }

  // An overlay is open (it may draw with any element over anything): the whole screen is drawn
  // again.
  bool needs_whole_screen(const OverlayStack& overlays) const;
  // The desktop draws with a changed element: it is drawn anew under the windows before any part
  // of the screen is repainted.
  bool desktop_changed() const;
  // The areas that show a changed element: the desktop outside the windows, the active window's
  // border and title bar, its shadow, an active window's icon, and every visible control whose
  // drawings read one. Areas that damage already repaints are left out, and so is a control
  // inside a container that is repainted whole.
  const std::vector<Area>& areas(const WindowManager& windows, const DamageRegion& damage);

 private:
  void add(const Rect& r, const Control* by, const DamageRegion& damage);
  // Whether a window above the one looked at covers all of r.
  bool hidden(const Rect& r) const;
  // Pre: above_ holds every shown window. The stretches of each row outside them, those of
  // consecutive rows that match joined into one area.
  void add_desktop(const DamageRegion& damage);

  std::uint32_t changed_ = 0;
  std::vector<Area> areas_;
  std::vector<Rect> above_;
};

}  // namespace tk
