/*
 * Sizes a table of one bit per control and row to the lowest visible bottom edge, then sets each
 * control's bit on the rows where it shows.
 */
#include "toolkit/forms/hit_rows.h"

#include <algorithm>

#include "toolkit/forms/control.h"

namespace tk {

void HitRows::build(const std::vector<Control*>& painted) {
  rows_ = 0;
  for (const Control* c : painted) rows_ = std::max(rows_, c->client_visible_rect().bottom());
  // Rounded up: 65 controls take 2 words.
  words_ = (painted.size() + 63) / 64;
  masks_.assign(static_cast<std::size_t>(rows_) * words_, 0);
  for (std::size_t i = 0; i < painted.size(); ++i) {
    const Rect v = painted[i]->client_visible_rect();
    if (v.empty()) continue;
    // Negative rows have no mask; rows_ already reaches every bottom.
    for (int row = std::max(v.top, 0); row < v.bottom(); ++row)
      masks_[static_cast<std::size_t>(row) * words_ + i / 64] |= std::uint64_t{1} << (i % 64);
  }
}

}  // namespace tk
