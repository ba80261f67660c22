#pragma once
// Where each of a frame's few changed rows starts drawing, one row to a lane of a register: the
// renderer weighs the move to every row not drawn yet at each step of a frame, and weighing them
// all at once costs about what weighing one did.

#include <bit>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "toolkit/terminal/cursor_motion.h"
#include "toolkit/terminal/sgr_colours.h"

namespace tk {

class RowStarts {
 public:
  static constexpr int kLanes = 8;

  // Lane k starts at target, in the colours of attr. Pre: k < kLanes; the target's row and
  // column below 65536, as every cell of a terminal is (its size is told in sixteen bits).
  void set(int k, const term::MoveTarget& target, std::uint8_t attr, bool truecolor) {
    const auto u16 = [](auto v) { return static_cast<std::uint16_t>(v); };
    row_[k] = u16(target.row);
    col_[k] = u16(target.col);
    cup_[k] = u16(target.cup);
    return_[k] = u16(1 + target.after_return);
    to_row_[k] = u16(target.to_row);
    to_col_[k] = u16(target.to_col);
    fore_[k] = u16(attr & 15);
    back_[k] = u16(attr >> 4);
    fore_part_[k] = u16(term::colour_costs::part(attr & 15, false, truecolor));
    back_part_[k] = u16(term::colour_costs::part(attr >> 4, true, truecolor));
  }

  // Of the lanes in rest (bit k: lane k), the one whose start costs least from cursor in the
  // colours in force: term::colours_cost plus term::move_cost. Ties go to the lowest lane.
  // Pre: rest is not empty and names set lanes only. Built into the renderer's pick loop: the
  // call cost about a tenth of the weighing.
  [[gnu::always_inline]] int cheapest(const term::CursorState& cursor,
                                      const term::ColourState& colours, std::uint32_t rest) const {
#ifdef __SSE2__
    const auto load = [](const std::uint16_t* lanes) {
      return _mm_load_si128(reinterpret_cast<const __m128i*>(lanes));
    };
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    // The bytes of "ESC [ n X", n left out when it is 1: 4 plus a byte for each power of ten
    // that n reaches, the one less when it is 1 (n below 65536 in unsigned lanes).
    const auto csi_count = [&](__m128i n) {
      const auto below = [&](int limit) {
        return _mm_cmpeq_epi16(_mm_subs_epu16(n, _mm_set1_epi16(static_cast<short>(limit - 1))),
                               zero);
      };
      const __m128i digits_short = _mm_add_epi16(_mm_add_epi16(below(10), below(100)),
                                                 _mm_add_epi16(below(1000), below(10000)));
      return _mm_add_epi16(_mm_add_epi16(_mm_set1_epi16(8), digits_short), _mm_cmpeq_epi16(n, one));
    };
    const auto choose = [](__m128i mask, __m128i yes, __m128i no) {
      return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
    };
    __m128i move = load(cup_);
    if (cursor.known) {
      const __m128i rows = load(row_), cols = load(col_);
      const __m128i from_row = _mm_set1_epi16(static_cast<short>(cursor.row));
      const __m128i from_col = _mm_set1_epi16(static_cast<short>(cursor.col));
      // As move_costs::vertical_to: nothing on the same row, LF to the next, else the relative
      // or the row-absolute CSI.
      const __m128i down = _mm_subs_epu16(rows, from_row);
      const __m128i rows_apart = _mm_or_si128(down, _mm_subs_epu16(from_row, rows));
      __m128i vertical = _mm_min_epi16(csi_count(rows_apart), load(to_row_));
      vertical = _mm_andnot_si128(_mm_cmpeq_epi16(rows_apart, zero), vertical);
      vertical = choose(_mm_cmpeq_epi16(down, one), one, vertical);
      // CR, and the part after it, where that is cheaper than the move along the row (always
      // after a pending wrap, which makes relative moves unreliable).
      __m128i across = load(return_);
      if (!cursor.wrap_pending) {
        // As move_costs::horizontal_to: nothing in the same column, CR to column 0,
        // backspaces back where fewer than CUB's bytes, else the relative or the
        // column-absolute CSI.
        const __m128i right = _mm_subs_epu16(cols, from_col);
        const __m128i cols_apart = _mm_or_si128(right, _mm_subs_epu16(from_col, cols));
        const __m128i relative = csi_count(cols_apart);
        const __m128i backspaces =
            _mm_andnot_si128(_mm_cmpeq_epi16(_mm_subs_epu16(relative, cols_apart), zero),
                             _mm_cmpeq_epi16(right, zero));
        __m128i horizontal = choose(backspaces, cols_apart, _mm_min_epi16(relative, load(to_col_)));
        horizontal = choose(_mm_cmpeq_epi16(cols, zero), one, horizontal);
        horizontal = _mm_andnot_si128(_mm_cmpeq_epi16(cols_apart, zero), horizontal);
        across = _mm_min_epi16(across, horizontal);
      }
      move = _mm_min_epi16(move, _mm_add_epi16(vertical, across));
    }
    // As term::colours_cost: nothing when both colours are in force, else the SGR with the parts
    // that change (a colour not known, -1, is never in force).
    const __m128i all = _mm_set1_epi16(-1);
    const __m128i set_fore = _mm_xor_si128(
        _mm_cmpeq_epi16(load(fore_), _mm_set1_epi16(static_cast<short>(colours.fore))), all);
    const __m128i set_back = _mm_xor_si128(
        _mm_cmpeq_epi16(load(back_), _mm_set1_epi16(static_cast<short>(colours.back))), all);
    const __m128i parts = _mm_add_epi16(
        _mm_add_epi16(_mm_and_si128(set_fore, load(fore_part_)),
                      _mm_and_si128(set_back, load(back_part_))),
        _mm_add_epi16(_mm_set1_epi16(3), _mm_and_si128(_mm_and_si128(set_fore, set_back), one)));
    const __m128i colour_cost = _mm_and_si128(_mm_or_si128(set_fore, set_back), parts);
    // The lanes not in rest weigh more than any move and colours could.
    const __m128i bits = _mm_setr_epi16(1, 2, 4, 8, 16, 32, 64, 128);
    const __m128i out =
        _mm_cmpeq_epi16(_mm_and_si128(bits, _mm_set1_epi16(static_cast<short>(rest))), zero);
    const __m128i cost = choose(out, _mm_set1_epi16(0x7FFF), _mm_add_epi16(move, colour_cost));
    __m128i least = _mm_min_epi16(cost, _mm_shuffle_epi32(cost, _MM_SHUFFLE(1, 0, 3, 2)));
    least = _mm_min_epi16(least, _mm_shuffle_epi32(least, _MM_SHUFFLE(2, 3, 0, 1)));
    least = _mm_min_epi16(least,
                          _mm_shufflelo_epi16(_mm_shufflehi_epi16(least, _MM_SHUFFLE(2, 3, 0, 1)),
                                              _MM_SHUFFLE(2, 3, 0, 1)));
    const unsigned lowest = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(cost, least)));
    return std::countr_zero(lowest) / 2;
#else
    return cheapest_one_by_one(cursor, colours, rest);
#endif
  }

 private:
#ifndef __SSE2__
  int cheapest_one_by_one(const term::CursorState& cursor, const term::ColourState& colours,
                          std::uint32_t rest) const {
    int pick = std::countr_zero(rest);
    std::size_t pick_cost = ~std::size_t{0};
    for (; rest != 0; rest &= rest - 1) {
      const int k = std::countr_zero(rest);
      const std::size_t cost = colour_cost(colours, k) + term::move_cost(cursor, target(k));
      if (cost < pick_cost) {
        pick = k;
        pick_cost = cost;
      }
    }
    return pick;
  }
  term::MoveTarget target(int k) const {
    return term::MoveTarget{row_[k], col_[k], cup_[k], return_[k] - 1u, to_row_[k], to_col_[k]};
  }
  std::size_t colour_cost(const term::ColourState& colours, int k) const {
    const bool set_fore = colours.fore != fore_[k], set_back = colours.back != back_[k];
    if (!set_fore && !set_back) return 0;
    return 3 + (set_fore ? fore_part_[k] : 0) + (set_fore && set_back ? 1 : 0) +
           (set_back ? back_part_[k] : 0);
  }
#endif

  // Each a lane per row: the target's cell and the costs that depend on it alone (return_: CR
  // and the part after it), the colours there and the bytes of each in an SGR.
  alignas(16) std::uint16_t row_[kLanes] = {};
  alignas(16) std::uint16_t col_[kLanes] = {};
  alignas(16) std::uint16_t cup_[kLanes] = {};
  alignas(16) std::uint16_t return_[kLanes] = {};
  alignas(16) std::uint16_t to_row_[kLanes] = {};
  alignas(16) std::uint16_t to_col_[kLanes] = {};
  alignas(16) std::uint16_t fore_[kLanes] = {};
  alignas(16) std::uint16_t back_[kLanes] = {};
  alignas(16) std::uint16_t fore_part_[kLanes] = {};
  alignas(16) std::uint16_t back_part_[kLanes] = {};
};

}  // namespace tk
