#include "toolkit/forms/hit_rows.h"

#include <algorithm>

#include "toolkit/forms/control.h"

namespace tk {

void HitRows::build(const std::vector<Control*>& painted) {
  int rows = 0;
  for (const Control* c : painted) rows = std::max(rows, c->client_visible_rect().bottom());
  // Counted first, then each row's share filled from its end, topmost (last painted) first.
  starts_.assign(static_cast<std::size_t>(rows) + 1, 0);
  for (const Control* c : painted) {
    const Rect v = c->client_visible_rect();
    if (v.empty()) continue;
    for (int row = std::max(v.top, 0); row < v.bottom(); ++row) ++starts_[row + 1];
  }
  for (std::size_t r = 1; r < starts_.size(); ++r) starts_[r] += starts_[r - 1];
  controls_.assign(starts_.back(), nullptr);
  std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
  for (auto it = painted.rbegin(); it != painted.rend(); ++it) {
    const Rect v = (*it)->client_visible_rect();
    if (v.empty()) continue;
    for (int row = std::max(v.top, 0); row < v.bottom(); ++row) controls_[next[row]++] = *it;
  }
}

}  // namespace tk
