#pragma once
// Which cells of a row differ from what the terminal shows, as one bit per column: the two rows
// are compared once, sixteen cells at a time, and the renderer's questions (the next changed cell,
// the next unchanged one) are then answered from the bits, however often it asks.

#include <bit>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "toolkit/terminal/cell_grid.h"

namespace tk {

class ChangedCells {
 public:
  // Unset: for arrays filled in as the rows are found.
  ChangedCells() = default;

  // Every column of the row.
  static ChangedCells all() {
    ChangedCells c;
    c.bits_[0] = ~std::uint64_t{0};
    c.bits_[1] = kHighColumns;
    return c;
  }

  // The columns where rows now and was (kScreenCols cells each) differ; none when they are equal.
  static ChangedCells between(const Cell* now, const Cell* was) {
    ChangedCells c;
    c.bits_[0] = c.bits_[1] = 0;
    for (int col = 0; col < kScreenCols; col += 16) {
      const std::uint64_t sixteen = differing_of_sixteen(now + col, was + col);
      c.bits_[col / 64] |= sixteen << (col % 64);
    }
    return c;
  }

  bool empty() const { return (bits_[0] | bits_[1]) == 0; }
  // Pre: not empty.
  int first() const {
    return bits_[0] != 0 ? std::countr_zero(bits_[0]) : 64 + std::countr_zero(bits_[1]);
  }
  int last() const {
    return bits_[1] != 0 ? 127 - std::countl_zero(bits_[1]) : 63 - std::countl_zero(bits_[0]);
  }
  bool contains(int col) const {
    return col >= 0 && col < kScreenCols && ((bits_[col / 64] >> (col % 64)) & 1) != 0;
  }
  // The first changed column from col on; kScreenCols when there is none.
  int next(int col) const { return next_set(bits_, col); }
  // The first unchanged column from col on; kScreenCols when there is none.
  int next_unchanged(int col) const {
    const std::uint64_t unchanged[2] = {~bits_[0], ~bits_[1] & kHighColumns};
    return next_set(unchanged, col);
  }

 private:
  static_assert(kScreenCols > 64 && kScreenCols <= 128 && kScreenCols % 16 == 0,
                "the columns are two words of bits, sixteen cells compared at a time");
  // The bits of the columns from 64 on.
  static constexpr std::uint64_t kHighColumns = (std::uint64_t{1} << (kScreenCols - 64)) - 1;

  // Bit i set where cell i of the sixteen differs.
  static std::uint64_t differing_of_sixteen(const Cell* now, const Cell* was) {
#ifdef __SSE2__
    const auto load = [](const Cell* cells) {
      return _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells));
    };
    // A lane of all ones where two cells are equal, narrowed to a byte per cell.
    const __m128i equal = _mm_packs_epi16(_mm_cmpeq_epi16(load(now), load(was)),
                                          _mm_cmpeq_epi16(load(now + 8), load(was + 8)));
    return ~static_cast<unsigned>(_mm_movemask_epi8(equal)) & 0xFFFF;
#else
    std::uint64_t bits = 0;
    for (int i = 0; i < 16; ++i) {
      if (!(now[i] == was[i])) bits |= std::uint64_t{1} << i;
    }
    return bits;
#endif
  }

  static int next_set(const std::uint64_t (&bits)[2], int col) {
    if (col >= kScreenCols) return kScreenCols;
    if (col < 64) {
      const std::uint64_t low = bits[0] & (~std::uint64_t{0} << col);
      if (low != 0) return std::countr_zero(low);
      col = 64;
    }
    const std::uint64_t high = bits[1] & (~std::uint64_t{0} << (col - 64));
    return high != 0 ? 64 + std::countr_zero(high) : kScreenCols;
  }

  std::uint64_t bits_[2];  // column c is bit c % 64 of word c / 64
};

}  // namespace tk
