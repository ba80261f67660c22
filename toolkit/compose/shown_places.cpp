/*
 * Remembers where windows and overlays were at the last composition and compares those places with
 * the present ones to find the cells to repaint. A remembered pointer may outlive its object, so
 * it is compared by address and followed only once the live list is seen to hold it. Remembering
 * replaces the old places, so the damage has to be worked out first.
 */
#include "toolkit/compose/shown_places.h"

#include <algorithm>

#include "toolkit/overlays/overlay_stack.h"
#include "toolkit/windows/window_frame.h"
#include "toolkit/windows/window_manager.h"

namespace tk {

namespace {

template <class Places, class T>
const Rect* place_in(const Places& places, const T* item) {
  for (const auto& p : places) {
    if (p.item == item) return &p.cover;
  }
  return nullptr;
}

template <class Item, class T>
bool holds(const std::vector<Item*>& live, const T* item) {
  return std::find(live.begin(), live.end(), item) != live.end();
}

}  // namespace

Rect window_cover(const WindowManager& windows, const Form& form) {
  if (!form.visible()) return Rect{};
  if (form.window_state() == WindowState::Minimized) return icon_rect(windows.icon_slot(form));
  const Rect w = window_rect(form);
  return Rect{w.top, w.left, w.height + kShadowRows, w.width + kShadowCols};
}

bool is_listed(const WindowManager& windows, const Form* form) {
  return holds(windows.stack(), form);
}

void ShownPlaces::remember_windows(const WindowManager& windows) {
  windows_.clear();
  for (const Form* form : windows.stack()) {
    const Rect cover = window_cover(windows, *form);
    if (!cover.empty()) windows_.push_back(Place<Form>{form, cover});
  }
}

void ShownPlaces::remember_overlays(const OverlayStack& overlays) {
  overlays_.clear();
  for (const Overlay* overlay : overlays.items()) {
    const Rect cover = overlay->bounds();
    if (!cover.empty()) overlays_.push_back(Place<Overlay>{overlay, cover});
  }
}

const Rect* ShownPlaces::place_of(const Form* form) const {
  return place_in(windows_, form);
}

void ShownPlaces::add_overlay_damage(const OverlayStack& overlays,
                                     const std::vector<const Overlay*>& marked,
                                     DamageRegion& damage) const {
  const std::vector<Overlay*>& live = overlays.items();
  for (const Place<Overlay>& shown : overlays_) {
    // The search of the live list comes first: the short circuit keeps bounds() from being called
    // on an overlay that is gone.
    if (!holds(live, shown.item) || shown.item->bounds() != shown.cover) damage.add(shown.cover);
  }
  for (const Overlay* overlay : live) {
    const Rect now = overlay->bounds();
    const Rect* before = place_in(overlays_, overlay);
    // An overlay that moved from row 2 to row 5 had its old cells added above and gets its new
    // ones here.
    if (before == nullptr || *before != now || holds(marked, overlay)) damage.add(now);
  }
}

}  // namespace tk
