#pragma once
// The shape of most row changes a list makes when its selection moves or it scrolls: a stretch of
// text in one colour pair, perhaps ending in blanks. Such a row goes out as its characters, with
// no weighing of runs, erases or moves inside it, since none of them could be shorter there; the
// test for the shape costs a few blocks of sixteen cells, against a few hundred instructions of
// the general drawing.

#include <bit>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "toolkit/terminal/cell_grid.h"
#include "toolkit/terminal/changed_cells.h"
#include "toolkit/terminal/column_bits.h"

namespace tk {

// Changes narrower than this cost less drawn the general way than tested for the shape.
inline constexpr int kMinPlainTextSpan = 2;

// Whether the change of row `now` from first to end - 1 (changed: its changed cells, first and
// end - 1 among them) may be written as the plain characters of those cells: every one of them is
// printable ASCII in the colours of the first; the unchanged ones among them lie in gaps of at
// most three cells, which cost less written again than skipped by a move; and no four cells in a
// row are equal, which is the least a repeat or an erase needs to be shorter than the cells
// themselves. A run of blanks at the end is the one exception, when its first cell changed: it is
// weighed as an erase or a run on its own. Returns the first column of that run (end when there
// is none), or -1 when the row needs the general drawing; tail_run: how many cells of the run
// changed before its first unchanged one (all of it when none is).
[[gnu::always_inline]] inline int plain_text_tail(const Cell* now, const ChangedCells& changed,
                                                  int first, int end, int& tail_run) {
  static_assert(kScreenCols == 80, "five blocks of sixteen cells, the last one ends the row");
  // The blocks that hold the change, at most four: the answers fill one word, bit i for column
  // base + i. A wider change (rare in a frame of a few rows) goes the general way.
  const int base = first & ~15;
  const auto plain = [](std::uint8_t ch) { return ch >= ' ' && ch < 0x7F; };
  if (end - first < kMinPlainTextSpan || end - base > 64 || now[end - 1].attr != now[first].attr ||
      !plain(now[first].ch) || !plain(now[end - 1].ch))
    return -1;
  // From here on bit i is column first + i, and the change n columns wide. The changed cells
  // alone rule out most other rows (a window's rows, a grid of colours), before any cell is read.
  const int n = end - first;
  const std::uint64_t span = n == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
  const ColumnBits& bits = changed.bits();
  const std::uint64_t drawn = first >= 64  ? bits.high() >> (first - 64)
                              : first == 0 ? bits.low()
                                           : bits.low() >> first | bits.high() << (64 - first);
  const std::uint64_t unchanged = ~drawn & span;
  if ((unchanged & unchanged >> 1 & unchanged >> 2 & unchanged >> 3) != 0) return -1;
  std::uint64_t equal = 0;  // equal to the next cell
#ifdef __SSE2__
  const auto load = [](const Cell* c) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
  };
  const auto mask = [](__m128i low_lanes, __m128i high_lanes) {
    return static_cast<std::uint64_t>(
        static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(low_lanes, high_lanes))));
  };
  // A cell minus (colours, ' ') is below 0x5F, unsigned, just when it is in those colours and
  // printable: the compare is signed, so both sides are moved by 0x8000.
  const __m128i lowest = _mm_set1_epi16(static_cast<short>(now[first].attr << 8 | ' '));
  const __m128i flip = _mm_set1_epi16(static_cast<short>(0x8000));
  const __m128i limit = _mm_set1_epi16(static_cast<short>(0x805F));
  const auto fits = [&](__m128i cells) {
    return _mm_cmplt_epi16(_mm_xor_si128(_mm_sub_epi16(cells, lowest), flip), limit);
  };
  // The columns of the change, counted from base: a block with a cell that does not fit ends the
  // search there.
  const std::uint64_t wanted = span << (first - base);
  for (int shift = 0; base + shift < end; shift += 16) {
    const Cell* cells = now + base + shift;
    const __m128i low = load(cells), high = load(cells + 8);
    const std::uint64_t block_fit = mask(fits(low), fits(high));
    if ((~block_fit & (wanted >> shift) & 0xFFFF) != 0) return -1;
    // The row's last block has no cell after it: that answer is never asked (see below).
    const __m128i next_high =
        base + shift + 16 == kScreenCols ? _mm_srli_si128(high, 2) : load(cells + 9);
    equal |= mask(_mm_cmpeq_epi16(low, load(cells + 1)), _mm_cmpeq_epi16(high, next_high)) << shift;
  }
#else
  const std::uint8_t attr = now[first].attr;
  for (int col = first; col < end; ++col) {
    const std::uint64_t bit = std::uint64_t{1} << (col - base);
    if (now[col].attr != attr || now[col].ch < ' ' || now[col].ch >= 0x7F) return -1;
    if (col + 1 < kScreenCols && now[col] == now[col + 1]) equal |= bit;
  }
#endif
  const int skip = first - base;
  equal >>= skip;
  // Only pairs within the change count: the last column's answer is left out.
  const std::uint64_t pairs = span >> 1;
  const std::uint64_t equal_next = equal & pairs;
  int tail = n;
  tail_run = 0;
  if (now[end - 1].ch == ' ' && n >= 2 && (equal_next >> (n - 2) & 1) != 0) {
    const std::uint64_t breaks = ~equal_next & pairs;
    tail = breaks == 0 ? 0 : 64 - std::countl_zero(breaks);
    // The run's first cell starts its drawing; unchanged ones further on are for the erase
    // weighing to cover or not.
    const std::uint64_t tail_unchanged = unchanged >> tail;
    if ((tail_unchanged & 1) != 0) return -1;
    tail_run = tail_unchanged == 0 ? n - tail : std::countr_zero(tail_unchanged);
  }
  // The cell before the tail differs from its first blank, so the runs before it end there.
  const std::uint64_t runs =
      tail >= 64 ? equal_next : equal_next & ((std::uint64_t{1} << tail) - 1);
  if ((runs & runs >> 1 & runs >> 2) != 0) return -1;
  return first + tail;
}

}  // namespace tk
