#pragma once
// A set of screen rows, one bit a row: the rows that a frame may have changed since the frame
// presented before it, so that the renderer compares those alone.

#include <bit>
#include <cstdint>

namespace tk {

class RowSet {
 public:
  static constexpr int kMaxRows = 32;

  constexpr RowSet() = default;
  // Rows 0 to rows - 1.
  static constexpr RowSet first(int rows) {
    RowSet s;
    s.bits_ = rows >= kMaxRows ? ~std::uint32_t{0} : (std::uint32_t{1} << rows) - 1;
    return s;
  }

  constexpr bool empty() const { return bits_ == 0; }
  constexpr bool contains(int row) const {
    return row >= 0 && row < kMaxRows && (bits_ >> row & 1u) != 0;
  }
  // Rows top to bottom - 1; rows outside 0..kMaxRows - 1 are left out.
  constexpr void add_rows(int top, int bottom) {
    if (top < 0) top = 0;
    if (bottom > kMaxRows) bottom = kMaxRows;
    if (bottom <= top) return;
    bits_ |= first(bottom).bits_ & ~first(top).bits_;
  }
  constexpr void add(int row) { add_rows(row, row + 1); }
  constexpr RowSet& operator|=(RowSet other) {
    bits_ |= other.bits_;
    return *this;
  }
  constexpr void clear() { bits_ = 0; }
  // Calls f(row) for each row in the set, top to bottom, skipping the rows not in it at no cost.
  template <class F>
  constexpr void for_each(F&& f) const {
    for (std::uint32_t rest = bits_; rest != 0; rest &= rest - 1) f(std::countr_zero(rest));
  }
  constexpr bool operator==(const RowSet&) const = default;

 private:
  std::uint32_t bits_ = 0;
};

}  // namespace tk
