#include "toolkit/compose/element_damage.h"

#include <algorithm>
#include <array>
#include <cstddef>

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

// n windows leave at most n + 1 stretches of a row outside them; beyond a few windows the
// desktop is repainted as one area.
constexpr std::size_t kMaxWindows = 15;
// Left uninitialised: only the first count of each are ever read.
struct Stretch {
  int top, left, height, width;
};
struct Stretches {
  std::array<Stretch, kMaxWindows + 1> at;
  std::size_t count;
};

// The stretches of row outside the windows (none for the row below the screen): each window cuts
// the stretches it meets. Returns which of the two buffers holds them.
std::size_t row_outside(int row, const std::vector<Rect>& windows,
                        std::array<Stretches, 2>& spans) {
  std::size_t s = 0;
  spans[s].count = 0;
  if (row < kScreenRows) spans[s].at[spans[s].count++] = {row, 0, 1, kScreenCols};
  for (const Rect& w : windows) {
    if (row < w.top || row >= w.bottom()) continue;
    const Stretches& whole = spans[s];
    Stretches& cut = spans[1 - s];
    cut.count = 0;
    for (std::size_t k = 0; k < whole.count; ++k) {
      const Stretch& span = whole.at[k];
      const int right = span.left + span.width;
      if (w.right() <= span.left || w.left >= right) {
        cut.at[cut.count++] = span;
        continue;
      }
      if (w.left > span.left) cut.at[cut.count++] = {row, span.left, 1, w.left - span.left};
      if (w.right() < right) cut.at[cut.count++] = {row, w.right(), 1, right - w.right()};
    }
    s = 1 - s;
  }
  return s;
}

}  // namespace

bool ElementDamage::needs_whole_screen(const OverlayStack& overlays) const {
  return !overlays.empty();
}

bool ElementDamage::desktop_changed() const {
  return (changed_ & kDesktop) != 0;
}

void ElementDamage::add_desktop() {
  if (above_.size() > kMaxWindows) {
    add(kWholeScreen, nullptr);
    return;
  }
  // The stretches of the rows before that are still growing downwards, in two buffers, the one
  // written from the other.
  std::array<Stretches, 2> open;
  std::size_t o = 0;
  open[o].count = 0;
  for (int row = 0; row <= kScreenRows; ++row) {
    std::array<Stretches, 2> spans;
    Stretches& row_spans = spans[row_outside(row, above_, spans)];
    // A stretch that this row repeats grows by it; the others are complete.
    const Stretches& before = open[o];
    Stretches& next = open[1 - o];
    next.count = 0;
    for (std::size_t i = 0; i < before.count; ++i) {
      const Stretch& r = before.at[i];
      bool repeated = false;
      for (std::size_t k = 0; k < row_spans.count; ++k) {
        Stretch& span = row_spans.at[k];
        if (span.width > 0 && span.left == r.left && span.width == r.width) {
          span.width = 0;  // taken
          repeated = true;
          break;
        }
      }
      if (repeated) {
        next.at[next.count++] = {r.top, r.left, r.height + 1, r.width};
      } else {
        add(Rect{r.top, r.left, r.height, r.width}, nullptr);
      }
    }
    for (std::size_t k = 0; k < row_spans.count; ++k) {
      if (row_spans.at[k].width > 0) next.at[next.count++] = row_spans.at[k];
    }
    o = 1 - o;
  }
}

void ElementDamage::add(const Rect& r, const Control* by) {
  const Rect on_screen = r.intersect(kWholeScreen);
  if (on_screen.empty() || hidden(on_screen)) return;
  found_.push_back(Area{on_screen, by});
}

bool ElementDamage::hidden(const Rect& r) const {
  return std::any_of(above_.begin(), above_.end(),
                     [&](const Rect& window) { return window.intersect(r) == r; });
}

ElementDamage::WindowSeen ElementDamage::seen(const WindowManager& windows, const Form& form) {
  const bool minimised = form.window_state() == WindowState::Minimized;
  return WindowSeen{&form,
                    form.layout(),
                    form.element_uses(),
                    window_rect(form),
                    form.window_state(),
                    minimised ? windows.icon_slot(form) : -1,
                    form.visible(),
                    windows.active() == &form};
}

bool ElementDamage::windows_as_seen(const WindowManager& windows) const {
  const std::vector<Form*>& stack = windows.stack();
  if (stack.size() != windows_seen_.size()) return false;
  for (std::size_t i = 0; i < stack.size(); ++i) {
    if (!(seen(windows, *stack[i]) == windows_seen_[i])) return false;
  }
  return true;
}

const std::vector<ElementDamage::Area>& ElementDamage::areas(const WindowManager& windows,
                                                             const DamageRegion& damage) {
  if (found_for_ != changed_ || !windows_as_seen(windows)) find_areas(windows);
  areas_.clear();
  for (const Area& area : found_) {
    if (!damage.everything() && std::any_of(damage.begin(), damage.end(), [&](const Rect& held) {
          return held.intersect(area.rect) == area.rect;
        })) {
      continue;
    }
    areas_.push_back(area);
  }
  return areas_;
}

void ElementDamage::find_areas(const WindowManager& windows) {
  found_.clear();
  found_for_ = changed_;
  windows_seen_.clear();
  for (const Form* form : windows.stack()) windows_seen_.push_back(seen(windows, *form));
  const Form* active = windows.active();
  // Topmost first, so that what a window hides is known by the time its controls are looked at.
  above_.clear();
  const std::vector<Form*>& stack = windows.stack();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    const Form* form = *it;
    if (!form->visible()) continue;
    if (form->window_state() == WindowState::Minimized) {
      if (form == active && (changed_ & kActiveChrome) != 0) {
        add(icon_rect(windows.icon_slot(*form)), nullptr);
      }
      continue;
    }
    const Rect r = window_rect(*form);
    if (form == active && (changed_ & kActiveChrome) != 0) {
      // The frame's ring of cells; the client area inside it is the window's own colour.
      add(Rect{r.top, r.left, 1, r.width}, nullptr);
      add(Rect{r.bottom() - 1, r.left, 1, r.width}, nullptr);
      add(Rect{r.top + 1, r.left, r.height - 2, 1}, nullptr);
      add(Rect{r.top + 1, r.right() - 1, r.height - 2, 1}, nullptr);
    }
    if (form == active && (changed_ & bit(E::kShadow)) != 0) {
      add(Rect{r.top, r.right(), r.height + kShadowRows, kShadowCols}, nullptr);
      add(Rect{r.bottom(), r.left, kShadowRows, r.width}, nullptr);
    }
    const Rect client = form->client_screen_rect();
    for (const Control* c : form->painted()) {
      const std::uint32_t used = c->drawn_elements() & changed_;
      if (used == 0) continue;
      // Most controls of a window beneath another are hidden by it: found out first, cheaply.
      const Rect shown = shown_cells(*c, client);
      if (shown.empty() || hidden(shown) || !c->effectively_visible()) continue;
      if (inside_repainted_container(*c, changed_)) continue;
      add(changed_part(*c, used, client, shown), c);
    }
    // A window too small for its frame draws nothing, and hides nothing.
    if (r.height >= 2 && r.width >= 2) above_.push_back(r);
  }
  if (desktop_changed()) add_desktop();
}

}  // namespace tk
