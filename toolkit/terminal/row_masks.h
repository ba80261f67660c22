#pragma once
// What the renderer asks of the cells of one row, worked out sixteen cells at a time before the
// row is drawn: which cells equal the next one, which are printable ASCII, where the colours
// change, and the characters as bytes. Drawing then finds the end of a run or of a stretch of
// text with one count of bits, however long it is, and copies the text a block at a time.

#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "toolkit/terminal/cell_grid.h"
#include "toolkit/terminal/column_bits.h"

namespace tk {

struct RowMasks {
  static_assert(kScreenCols % 16 == 0, "a row is whole blocks of sixteen cells");
  static constexpr int kBlocks = kScreenCols / 16;

  ColumnBits equal_next;   // the cell equals the one after it (never the last column)
  ColumnBits plain;        // printable ASCII: the same byte in UTF-8 and the ASCII stand-ins
  ColumnBits new_colours;  // the attribute differs from the cell before's
  char characters[kScreenCols + 16];  // each cell's character; sixteen may be read from any

  // Whether every cell of the row equals its first (a row of the desktop): a row that is not is
  // mostly told by its first sixteen cells.
  static bool one_cell_repeated(const Cell* row) {
#ifdef __SSE2__
    std::uint16_t lane;
    std::memcpy(&lane, row, sizeof lane);
    const __m128i first = _mm_set1_epi16(static_cast<short>(lane));
    const auto same = [&](int col) {
      return _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + col)), first);
    };
    __m128i all = _mm_and_si128(same(0), same(8));
    if (_mm_movemask_epi8(all) != 0xFFFF) return false;
    for (int col = 16; col < kScreenCols; col += 8) all = _mm_and_si128(all, same(col));
    return _mm_movemask_epi8(all) == 0xFFFF;
#else
    for (int col = 1; col < kScreenCols; ++col) {
      if (!(row[col] == row[0])) return false;
    }
    return true;
#endif
  }

  // The masks of the blocks that hold columns first to end - 1 (first < end). The bits of the
  // other blocks say no cell is plain or equals the next and every one starts new colours, and
  // new_colours says nothing of column first.
  static RowMasks of(const Cell* row, int first, int end) {
    RowMasks m;
    std::uint16_t equal_next[8] = {}, plain[8] = {}, same_colours_next[8] = {};
    for (int block = first / 16; block <= (end - 1) / 16; ++block) {
      const Cell* cells = row + 16 * block;
#ifdef __SSE2__
      const auto load = [](const Cell* c) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
      };
      const auto mask = [](__m128i low_lanes, __m128i high_lanes) {
        return static_cast<std::uint16_t>(
            _mm_movemask_epi8(_mm_packs_epi16(low_lanes, high_lanes)));
      };
      const __m128i low = load(cells), high = load(cells + 8);
      // The last block has no cell after it: a null cell stands in, and its answer is cleared.
      const __m128i next_high = block + 1 == kBlocks ? _mm_srli_si128(high, 2) : load(cells + 9);
      const __m128i differ_low = _mm_xor_si128(low, load(cells + 1));
      const __m128i differ_high = _mm_xor_si128(high, next_high);
      const __m128i zero = _mm_setzero_si128(), attrs = _mm_set1_epi16(-256);
      equal_next[block] =
          mask(_mm_cmpeq_epi16(differ_low, zero), _mm_cmpeq_epi16(differ_high, zero));
      same_colours_next[block] = mask(_mm_cmpeq_epi16(_mm_and_si128(differ_low, attrs), zero),
                                      _mm_cmpeq_epi16(_mm_and_si128(differ_high, attrs), zero));
      const __m128i characters =
          _mm_packus_epi16(_mm_andnot_si128(attrs, low), _mm_andnot_si128(attrs, high));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(m.characters + 16 * block), characters);
      // Signed bytes: the upper half of the code page is below the space.
      plain[block] = static_cast<std::uint16_t>(
          _mm_movemask_epi8(_mm_and_si128(_mm_cmpgt_epi8(characters, _mm_set1_epi8(0x1F)),
                                          _mm_cmplt_epi8(characters, _mm_set1_epi8(0x7F)))));
#else
      for (int i = 0; i < 16; ++i) {
        const int col = 16 * block + i;
        const Cell next = col + 1 < kScreenCols ? cells[i + 1] : Cell{0, 0};
        const std::uint8_t ch = cells[i].ch;
        m.characters[col] = static_cast<char>(ch);
        const auto bit = static_cast<std::uint16_t>(1u << i);
        if (cells[i] == next) equal_next[block] |= bit;
        if (cells[i].attr == next.attr) same_colours_next[block] |= bit;
        if (ch >= ' ' && ch < 0x7F) plain[block] |= bit;
      }
#endif
    }
    m.equal_next = bits_of(equal_next) & ColumnBits::below(kScreenCols - 1);
    m.plain = bits_of(plain);
    m.new_colours = ~bits_of(same_colours_next).of_previous();
    return m;
  }

 private:
  static ColumnBits bits_of(const std::uint16_t (&blocks)[8]) {
    std::uint64_t words[2];
    std::memcpy(words, blocks, sizeof words);
    return ColumnBits{words[0], words[1]};
  }
};

}  // namespace tk
