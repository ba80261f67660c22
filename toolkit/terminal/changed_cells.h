#pragma once
// Which cells of a row differ from what the terminal shows, one bit a column, so that the
// renderer finds each stretch of changed cells with a few word operations instead of comparing
// cells again at every step.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "toolkit/terminal/cell_grid.h"
#include "toolkit/terminal/cell_words.h"

namespace tk {

class ChangedCells {
 public:
  static_assert(kScreenCols > 64 && kScreenCols < 128 && kScreenCols % 4 == 0,
                "a row is two words of bits, searched four cells at a time");

  // Unset: for arrays filled in as the rows are found.
  ChangedCells() = default;

  // Every column of the row.
  static ChangedCells all() {
    ChangedCells s;
    s.words_[0] = ~std::uint64_t{0};
    s.words_[1] = (std::uint64_t{1} << (kScreenCols - 64)) - 1;
    return s;
  }

  // The columns where rows now and was (kScreenCols cells each) differ, four cells (one 8-byte
  // word) at a time, from the first differing word to the last; none when the rows are equal.
  static ChangedCells between(const Cell* now, const Cell* was) {
    constexpr int kWords = kScreenCols / 4, kWordsInLow = 16;
    ChangedCells s;
    int first = 0;
    while (first < kWords && word(now, first) == word(was, first)) ++first;
    if (first == kWords) {
      s.words_[0] = s.words_[1] = 0;
      return s;
    }
    int last = kWords - 1;
    while (word(now, last) == word(was, last)) --last;
    std::uint64_t low = 0, high = 0;
    for (int w = first; w <= last && w < kWordsInLow; ++w)
      low |= std::uint64_t{differing_lanes(word(now, w) ^ word(was, w))} << (4 * w);
    for (int w = std::max(first, kWordsInLow); w <= last; ++w)
      high |= std::uint64_t{differing_lanes(word(now, w) ^ word(was, w))}
              << (4 * (w - kWordsInLow));
    s.words_[0] = low;
    s.words_[1] = high;
    return s;
  }

  bool empty() const { return (words_[0] | words_[1]) == 0; }
  bool contains(int col) const { return (words_[col >> 6] >> (col & 63) & 1) != 0; }
  // Pre: not empty.
  int first() const {
    return words_[0] != 0 ? std::countr_zero(words_[0]) : 64 + std::countr_zero(words_[1]);
  }
  int last() const {
    return words_[1] != 0 ? 127 - std::countl_zero(words_[1]) : 63 - std::countl_zero(words_[0]);
  }
  // The first changed column from col on; kScreenCols when there is none.
  int next(int col) const { return next_in(words_, col); }
  // The first unchanged column from col on; kScreenCols when there is none.
  int next_unchanged(int col) const {
    const std::uint64_t inverse[2] = {~words_[0], ~words_[1]};
    return next_in(inverse, col);
  }

 private:
  static std::uint64_t word(const Cell* row, int w) { return cell_words::load(row + 4 * w); }

  // One bit for each of the four lanes of x that is not zero, the lowest lane first: the lanes'
  // top bits (15, 31, 47, 63), shifted to 0, 16, 32 and 48, land in bits 48 to 51 of the
  // product; the other partial products fall below bit 48 or beyond bit 63.
  static unsigned differing_lanes(std::uint64_t x) {
    return static_cast<unsigned>(((cell_words::nonzero_lanes(x) >> 15) * 0x0001'0002'0004'0008) >>
                                 48);
  }

  static int next_in(const std::uint64_t (&words)[2], int col) {
    if (col < 64) {
      const std::uint64_t low = words[0] >> col;
      if (low != 0) return col + std::countr_zero(low);
      col = 64;
    }
    if (col >= kScreenCols) return kScreenCols;
    const std::uint64_t high = words[1] >> (col - 64);
    const int found = high != 0 ? col + std::countr_zero(high) : kScreenCols;
    return found < kScreenCols ? found : kScreenCols;
  }

  std::uint64_t words_[2];  // columns 0-63, 64-127
};

}  // namespace tk
