#pragma once
// Which cells of a row differ from what the terminal shows, as one bit per column: the two rows
// are compared once, sixteen cells at a time, and the renderer's questions (the next changed cell,
// the next unchanged one) are then answered from the bits, however often it asks.

#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "toolkit/terminal/cell_grid.h"
#include "toolkit/terminal/column_bits.h"

namespace tk {

class ChangedCells {
 public:
  // Unset: for arrays filled in as the rows are found.
  ChangedCells() = default;

  // Every column of the row.
  static ChangedCells all() {
    ChangedCells c;
    c.bits_ = ColumnBits::every();
    return c;
  }

  // The columns where rows now and was (kScreenCols cells each) differ; none when they are equal.
  static ChangedCells between(const Cell* now, const Cell* was) {
    // Written out block by block: the loop with its shifts by the column cost as much again.
    static_assert(kScreenCols == 80, "four blocks to the first word, one to the second");
    const auto block = [&](int col) { return differing_of_sixteen(now + col, was + col); };
    ChangedCells c;
    c.bits_ = ColumnBits{block(0) | block(16) << 16 | block(32) << 32 | block(48) << 48, block(64)};
    return c;
  }

  bool empty() const { return bits_.empty(); }
  // Pre: not empty.
  int first() const { return bits_.first(); }
  int last() const { return bits_.last(); }
  bool contains(int col) const { return col >= 0 && col < kScreenCols && bits_.contains(col); }
  // The first changed column from col on; kScreenCols when there is none.
  int next(int col) const { return bits_.next(col); }
  // The first unchanged column from col on; kScreenCols when there is none.
  int next_unchanged(int col) const { return bits_.next_absent(col); }
  const ColumnBits& bits() const { return bits_; }

 private:
  static_assert(kScreenCols % 16 == 0, "sixteen cells are compared at a time");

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

  ColumnBits bits_;  // unset until made by all or between
};

}  // namespace tk
