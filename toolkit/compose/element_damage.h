#pragma once
// What a change of the screen element table repaints: only what was drawn with a changed
// element, worked out when the frame is composed, from the windows and controls as they are then.

#include <cstdint>
#include <vector>

#include "toolkit/draw/painter.h"
#include "toolkit/forms/window_record.h"

namespace tk {

class Control;
class DamageRegion;
class Form;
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
  // inside a container that is repainted whole. The areas are worked out again only when the
  // elements changed or a window (its place, its state, its controls' places, captions,
  // visibility and the elements they draw with) differ from the last time.
  const std::vector<Area>& areas(const WindowManager& windows, const DamageRegion& damage);
  // A control is gone, or everything is drawn again: the areas kept may name what no longer
  // exists.
  void forget_areas() { found_for_ = 0; }

 private:
  // A window as the areas were worked out for it.
  struct WindowSeen {
    const Form* form;
    std::uint32_t layout;
    std::uint32_t element_uses;
    Rect rect;
    WindowState state;
    int icon_slot;  // -1 unless minimised
    bool visible;
    bool active;
    bool operator==(const WindowSeen&) const = default;
  };
  static WindowSeen seen(const WindowManager& windows, const Form& form);
  bool windows_as_seen(const WindowManager& windows) const;
  void find_areas(const WindowManager& windows);
  void add(const Rect& r, const Control* by);
  // Whether a window above the one looked at covers all of r.
  bool hidden(const Rect& r) const;
  // Pre: above_ holds every shown window. The stretches of each row outside them, those of
  // consecutive rows that match joined into one area.
  void add_desktop();

  std::uint32_t changed_ = 0;
  // What changed elements show, as last worked out, for the elements found_for_ (0: none), and
  // the windows then.
  std::vector<Area> found_;
  std::uint32_t found_for_ = 0;
  std::vector<WindowSeen> windows_seen_;
  // Those of found_ that the damage does not repaint already.
  std::vector<Area> areas_;
  std::vector<Rect> above_;
};

}  // namespace tk
