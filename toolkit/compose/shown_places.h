#pragma once
// Where the last composition drew each window and each overlay. A window that moves, restacks,
// goes or becomes an icon, and an overlay that moves or closes, leave cells that show something
// else now: these places say which, without asking the window or the overlay, which may be gone.

#include <vector>

#include "toolkit/compose/damage_region.h"

namespace tk {

class Form;
class Overlay;
class OverlayStack;
class WindowManager;

// The cells a window covers as it is now: its frame and its shadow, or its icon; none while it
// is hidden.
Rect window_cover(const WindowManager& windows, const Form& form);

// Whether form is in the window list; it may be gone otherwise.
bool is_listed(const WindowManager& windows, const Form* form);

class ShownPlaces {
 public:
  // After a composition that drew the windows or the overlays as they are now.
  void remember_windows(const WindowManager& windows);
  void remember_overlays(const OverlayStack& overlays);

  // What each marked window covered when last drawn and what it covers now: visit(rect, form,
  // whether rect is where it was).
  template <class Visit>
  void visit_window_damage(const WindowManager& windows, const std::vector<const Form*>& marked,
                           Visit&& visit) const {
    for (const Form* form : marked) {
      if (const Rect* before = place_of(form)) visit(*before, form, true);
      // A form that has left the list may be destroyed already: only its old place is drawn.
      if (is_listed(windows, form)) visit(window_cover(windows, *form), form, false);
    }
  }
  // Where the window was last drawn, or nullptr; form may be gone.
  const Rect* place_of(const Form* form) const;
  // What each overlay that moved, opened or closed covered and covers, and the bounds of each
  // marked one that is open.
  void add_overlay_damage(const OverlayStack& overlays, const std::vector<const Overlay*>& marked,
                          DamageRegion& damage) const;
  bool overlays_shown() const { return !overlays_.empty(); }

 private:
  template <class T>
  struct Place {
    const T* item;
    Rect cover;
  };
  std::vector<Place<Form>> windows_;
  std::vector<Place<Overlay>> overlays_;
};

}  // namespace tk
