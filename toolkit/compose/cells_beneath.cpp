#include "toolkit/compose/cells_beneath.h"

#include <algorithm>
#include <cstring>

#include "toolkit/compose/shown_places.h"
#include "toolkit/windows/window_manager.h"

namespace tk {

namespace {

constexpr std::size_t kCellBytes = sizeof(Cell);

}  // namespace

void CellsBeneath::keep(const Form& window, const Rect& place, const CellGrid& shown) {
  window_ = &window;
  place_ = place;
  stale_.clear();
  // The place's rows whole, in one copy: they lie one after the other in the grid.
  std::memcpy(static_cast<void*>(cells_.row_cells(place.top)), shown.row_cells(place.top),
              kCellBytes * kScreenCols * static_cast<std::size_t>(place.height));
}

void CellsBeneath::changed(const Rect& r) {
  const Rect in = r.intersect(rows());
  if (!in.empty()) stale_.add(in);
}

bool CellsBeneath::marked_away(const DamageMarks& marks, const WindowManager& windows) const {
  const std::vector<const Form*>& marked = marks.windows();
  if (std::find(marked.begin(), marked.end(), window_) == marked.end()) return false;
  // The form may be gone already: it is looked at only while it is in the list.
  const bool stays = is_listed(windows, window_) && window_->visible() &&
                     window_->window_state() != WindowState::Minimized &&
                     window_cover(windows, *window_).intersect(kWholeScreen) == place_;
  return !stays;
}

Rect CellsBeneath::put_back(CellGrid& grid, DamageRegion& damage) {
  // The place's rows go back whole, in one copy: beside the place they show what they showed
  // when the window came, but where something changed since, which is drawn again.
  std::memcpy(static_cast<void*>(grid.row_cells(place_.top)), cells_.row_cells(place_.top),
              kCellBytes * kScreenCols * static_cast<std::size_t>(place_.height));
  for (const Rect& r : stale_) damage.add_uncovered(r);
  drop();
  return place_;
}

}  // namespace tk
