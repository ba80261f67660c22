#pragma once
// A set of the columns of one row, one bit per column in two words: what the renderer knows of a
// row's cells (which changed, which equal the next, which are plain text) is asked as "the first
// column from here on that ...", answered with a count of zero bits rather than a walk.

#include <bit>
#include <cstdint>

#include "toolkit/terminal/cell_grid.h"

namespace tk {

class ColumnBits {
 public:
  static_assert(kScreenCols > 64 && kScreenCols <= 128, "the columns fit two words");

  // Unset, for arrays filled in later; ColumnBits{} is the empty set.
  ColumnBits() = default;
  constexpr ColumnBits(std::uint64_t low, std::uint64_t high) : low_(low), high_(high) {}

  // Columns 0 to end - 1 (0 <= end <= kScreenCols).
  static constexpr ColumnBits below(int end) {
    return end <= 64 ? ColumnBits{end == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << end) - 1, 0}
                     : ColumnBits{~std::uint64_t{0}, (std::uint64_t{1} << (end - 64)) - 1};
  }
  static constexpr ColumnBits every() { return below(kScreenCols); }

  constexpr ColumnBits operator&(ColumnBits o) const { return {low_ & o.low_, high_ & o.high_}; }
  constexpr ColumnBits operator|(ColumnBits o) const { return {low_ | o.low_, high_ | o.high_}; }
  // The columns of the row not in the set.
  constexpr ColumnBits operator~() const { return ColumnBits{~low_, ~high_} & every(); }
  // Column c + 1 as column c: the set of the columns whose next column is in this one.
  constexpr ColumnBits of_next() const { return {low_ >> 1 | high_ << 63, high_ >> 1}; }
  // Column c - 1 as column c: the set of the columns whose column before is in this one.
  constexpr ColumnBits of_previous() const {
    return ColumnBits{low_ << 1, high_ << 1 | low_ >> 63} & every();
  }

  constexpr bool empty() const { return (low_ | high_) == 0; }
  constexpr bool contains(int col) const {
    return ((col < 64 ? low_ >> col : high_ >> (col - 64)) & 1) != 0;
  }
  // Pre: not empty.
  constexpr int first() const {
    return low_ != 0 ? std::countr_zero(low_) : 64 + std::countr_zero(high_);
  }
  constexpr int last() const {
    return high_ != 0 ? 127 - std::countl_zero(high_) : 63 - std::countl_zero(low_);
  }
  // The first column in the set from col on (0 <= col); kScreenCols when there is none.
  constexpr int next(int col) const {
    if (col < 64) {
      const std::uint64_t low = low_ & (~std::uint64_t{0} << col);
      if (low != 0) return std::countr_zero(low);
      col = 64;
    }
    if (col >= kScreenCols) return kScreenCols;
    const std::uint64_t high = high_ & (~std::uint64_t{0} << (col - 64));
    return high != 0 ? 64 + std::countr_zero(high) : kScreenCols;
  }
  // The first column not in the set from col on; kScreenCols when there is none.
  constexpr int next_absent(int col) const { return (~*this).next(col); }

  constexpr std::uint64_t low() const { return low_; }
  constexpr std::uint64_t high() const { return high_; }
  constexpr bool operator==(const ColumnBits&) const = default;

 private:
  std::uint64_t low_;  // columns 0 to 63
  std::uint64_t high_;
};

}  // namespace tk
