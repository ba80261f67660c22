#pragma once
// Which cells of a row differ from what the terminal shows, asked of the two rows themselves a
// word of four cells at a time: the renderer looks for the next changed and the next unchanged
// cell only where it draws, so nothing is worked out for the rest of the row.

#include <bit>
#include <cstdint>

#include "toolkit/terminal/cell_grid.h"
#include "toolkit/terminal/cell_words.h"

namespace tk {

class ChangedCells {
 public:
  // Unset: for arrays filled in as the rows are found.
  ChangedCells() = default;

  // Every column of the row.
  static ChangedCells all() { return ChangedCells(nullptr, nullptr, 0, kScreenCols - 1); }

  // The columns where rows now and was (kScreenCols cells each) differ; none when they are equal.
  // Both rows must stay as they are while the set is asked.
  static ChangedCells between(const Cell* now, const Cell* was) {
    int first = 0;
    while (first < kWords && word(now, first) == word(was, first)) ++first;
    if (first == kWords) return ChangedCells(now, was, kScreenCols, -1);
    int last = kWords - 1;
    while (word(now, last) == word(was, last)) --last;
    const int first_col = 4 * first + first_differing_lane(word(now, first) ^ word(was, first));
    const int last_col = 4 * last + last_differing_lane(word(now, last) ^ word(was, last));
    return ChangedCells(now, was, first_col, last_col);
  }

  bool empty() const { return first_ > last_; }
  // Pre: not empty.
  int first() const { return first_; }
  int last() const { return last_; }
  bool contains(int col) const {
    return was_ == nullptr || (col >= first_ && col <= last_ && !(now_[col] == was_[col]));
  }
  // The first changed column from col on; kScreenCols when there is none.
  int next(int col) const {
    if (col > last_) return kScreenCols;
    if (was_ == nullptr || col <= first_) return col < first_ ? first_ : col;
    // A change lies at last_ at the latest, so the search stops there.
    for (; col + cell_words::kCells <= kScreenCols; col += cell_words::kCells) {
      const std::uint64_t differ = cell_words::load(now_ + col) ^ cell_words::load(was_ + col);
      if (differ != 0) return col + std::countr_zero(differ) / 16;
    }
    while (now_[col] == was_[col]) ++col;
    return col;
  }
  // The first unchanged column from col on; kScreenCols when there is none.
  int next_unchanged(int col) const {
    if (was_ == nullptr) return kScreenCols;
    if (col > last_ || col < first_) return col;
    for (; col + cell_words::kCells <= kScreenCols; col += cell_words::kCells) {
      const std::uint64_t same =
          cell_words::zero_lanes(cell_words::load(now_ + col) ^ cell_words::load(was_ + col));
      if (same != 0) return col + std::countr_zero(same) / 16;
    }
    while (col < kScreenCols && !(now_[col] == was_[col])) ++col;
    return col;
  }

 private:
  static constexpr int kWords = kScreenCols / cell_words::kCells;
  static_assert(kScreenCols % cell_words::kCells == 0);

  ChangedCells(const Cell* now, const Cell* was, int first, int last)
      : now_(now), was_(was), first_(first), last_(last) {}

  static std::uint64_t word(const Cell* row, int w) {
    return cell_words::load(row + cell_words::kCells * w);
  }
  // Pre: x is not zero.
  static int first_differing_lane(std::uint64_t x) { return std::countr_zero(x) / 16; }
  static int last_differing_lane(std::uint64_t x) { return (63 - std::countl_zero(x)) / 16; }

  const Cell* now_;
  const Cell* was_;  // none: every column changed
  int first_;
  int last_;
};

}  // namespace tk
