#include "toolkit/compose/element_damage.h"

#include <algorithm>

#include "toolkit/compose/damage_region.h"
#include "toolkit/draw/screen_elements.h"
#include "toolkit/forms/control.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/window_geometry.h"
#include "toolkit/overlays/overlay_stack.h"
#include "toolkit/windows/window_frame.h"
#include "toolkit/windows/window_manager.h"

namespace tk {

namespace {

using E = ScreenElements;

constexpr std::uint32_t bit(int index) {
  return std::uint32_t{1} << index;
}

constexpr std::uint32_t kDesktop =
    bit(E::kDesktopBack) | bit(E::kDesktopFore) | bit(E::kDesktopPattern);
// The active window draws its border and title bar with these, and so does its icon; every
// other window draws them in its own colours.
constexpr std::uint32_t kActiveChrome = bit(E::kActiveBorderBack) | bit(E::kActiveBorderFore) |
                                        bit(E::kTitleBarBack) | bit(E::kTitleBarText);

// The screen cells of c that its containers, its window's client area (client, on the screen)
// and the screen let show.
Rect shown_cells(const Control& c, const Rect& client) {
  const Rect shown = c.client_visible_rect();
  return Rect{client.top + shown.top, client.left + shown.left, shown.height, shown.width}
      .intersect(client)
      .intersect(kWholeScreen);
}

// The part of those that shows the elements used.
Rect changed_part(const Control& c, std::uint32_t used, const Rect& client, const Rect& shown) {
  const Rect part = c.part_drawn_with(used);
  const Rect at = c.client_rect();
  return Rect{client.top + at.top + part.top, client.left + at.left + part.left, part.height,
              part.width}
      .intersect(shown);
}

// A container it lies in is repainted whole, with everything inside it.
bool inside_repainted_container(const Control& c, std::uint32_t changed) {
  for (const Control* up = c.container(); up != nullptr; up = up->container()) {
    const std::uint32_t used = up->drawn_elements() & changed;
    if (used != 0 && up->part_drawn_with(used) == Rect{0, 0, up->height(), up->width()}) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool ElementDamage::needs_whole_screen(const OverlayStack& overlays) const {
  return (changed_ & kDesktop) != 0 || !overlays.empty();
}

void ElementDamage::add(const Rect& r, const Control* by, const DamageRegion& damage) {
  const Rect on_screen = r.intersect(kWholeScreen);
  if (on_screen.empty() || hidden(on_screen)) return;
  if (!damage.everything() && std::any_of(damage.begin(), damage.end(), [&](const Rect& held) {
        return held.intersect(on_screen) == on_screen;
      })) {
    return;
  }
  areas_.push_back(Area{on_screen, by});
}

bool ElementDamage::hidden(const Rect& r) const {
  return std::any_of(above_.begin(), above_.end(),
                     [&](const Rect& window) { return window.intersect(r) == r; });
}

const std::vector<ElementDamage::Area>& ElementDamage::areas(const WindowManager& windows,
                                                             const DamageRegion& damage) {
  areas_.clear();
  const Form* active = windows.active();
  // Topmost first, so that what a window hides is known by the time its controls are looked at.
  above_.clear();
  const std::vector<Form*>& stack = windows.stack();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    const Form* form = *it;
    if (!form->visible()) continue;
    if (form->window_state() == WindowState::Minimized) {
      if (form == active && (changed_ & kActiveChrome) != 0) {
        add(icon_rect(windows.icon_slot(*form)), nullptr, damage);
      }
      continue;
    }
    const Rect r = window_rect(*form);
    if (form == active && (changed_ & kActiveChrome) != 0) {
      // The frame's ring of cells; the client area inside it is the window's own colour.
      add(Rect{r.top, r.left, 1, r.width}, nullptr, damage);
      add(Rect{r.bottom() - 1, r.left, 1, r.width}, nullptr, damage);
      add(Rect{r.top + 1, r.left, r.height - 2, 1}, nullptr, damage);
      add(Rect{r.top + 1, r.right() - 1, r.height - 2, 1}, nullptr, damage);
    }
    if (form == active && (changed_ & bit(E::kShadow)) != 0) {
      add(Rect{r.top, r.right(), r.height + kShadowRows, kShadowCols}, nullptr, damage);
      add(Rect{r.bottom(), r.left, kShadowRows, r.width}, nullptr, damage);
    }
    const Rect client = form->client_screen_rect();
    for (const Control* c : form->painted()) {
      const std::uint32_t used = c->drawn_elements() & changed_;
      if (used == 0) continue;
      // Most controls of a window beneath another are hidden by it: found out first, cheaply.
      const Rect shown = shown_cells(*c, client);
      if (shown.empty() || hidden(shown) || !c->effectively_visible()) continue;
      if (inside_repainted_container(*c, changed_)) continue;
      add(changed_part(*c, used, client, shown), c, damage);
    }
    // A window too small for its frame draws nothing, and hides nothing.
    if (r.height >= 2 && r.width >= 2) above_.push_back(r);
  }
  return areas_;
}

}  // namespace tk
