#pragma once
// A text field written into a row of cells: the text cut to the field, then blanks, in one
// colour. The painter writes one; a list writes a run of them, one a row, clipped once.

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "toolkit/draw/painter.h"
#include "toolkit/draw/text_cells.h"
#include "toolkit/terminal/cell_grid.h"

namespace tk {

// The field starts at column start (its text's first character) and shows in columns
// [first, end): s cut to it, then blanks, in attr. Pre: start <= first, and the columns lie
// within the row.
// Inline always: a list draws a field for each line it shows, and the call would cost a fifth of
// a line.
[[gnu::always_inline]] inline void put_text_field(Cell* cells, int start, int first, int end,
                                                  std::string_view s, std::uint8_t attr) {
  const int text_end = std::min(end, start + static_cast<int>(s.size()));
#if defined(__SSE2__)
  if constexpr (std::endian::native == std::endian::little) {
    // Every frame of a scrolling list writes whole lines, mostly a name and blanks. Sixteen
    // cells a store; the last store of the text and of the blanks ends where they end, over
    // cells just written with the same values, rather than going on a cell at a time.
    const __m128i attr16 = _mm_set1_epi8(static_cast<char>(attr));
    const __m128i spaces = _mm_set1_epi8(' ');
    const __m128i blanks = _mm_unpacklo_epi8(spaces, attr16);
    // The field's last eight cells are blanked first, under whatever text reaches them: the
    // blanks after the text then never go a cell at a time.
    const bool tail_blanked = end - first >= 8;
    if (tail_blanked) _mm_storeu_si128(reinterpret_cast<__m128i*>(cells + end - 8), blanks);
    const auto put16 = [&](int at, __m128i chars) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(cells + at), _mm_unpacklo_epi8(chars, attr16));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(cells + at + 8),
                       _mm_unpackhi_epi8(chars, attr16));
    };
    const auto chars_at = [&](int at) {
      return _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + (at - start)));
    };
    int c = first;
    if (text_end - first >= 16) {
      for (; c + 16 <= text_end; c += 16) put16(c, chars_at(c));
      if (c < text_end) put16(text_end - 16, chars_at(text_end - 16));
      c = text_end;
    } else if (c < text_end && c + 16 <= end) {
      // A short text and its first blanks in one store.
      alignas(16) char chunk[16];
      _mm_store_si128(reinterpret_cast<__m128i*>(chunk), spaces);
      const char* const text = s.data() + (c - start);
      const auto length = static_cast<std::size_t>(text_end - c);
      // From eight characters on, two copies of eight that overlap cover the text without a
      // call; a shorter text goes a character at a time.
      if (length >= 8) {
        std::memcpy(chunk, text, 8);
        std::memcpy(chunk + length - 8, text + length - 8, 8);
      } else {
        for (std::size_t i = 0; i < length; ++i) chunk[i] = text[i];
      }
      put16(c, _mm_load_si128(reinterpret_cast<const __m128i*>(chunk)));
      c += 16;
    } else if (c < text_end) {
      put_text(cells, start, c, text_end, s, attr);
      c = text_end;
    }
    if (tail_blanked) {
      // What is left short of eight cells lies in the tail blanked first.
      for (; c + 8 <= end; c += 8) _mm_storeu_si128(reinterpret_cast<__m128i*>(cells + c), blanks);
    } else {
      for (; c < end; ++c) cells[c] = Cell{' ', attr};
    }
    return;
  }
#endif
  if (first < text_end) put_text(cells, start, first, text_end, s, attr);
  const int blank = std::max(first, text_end);
  if (blank < end) CellGrid::fill_cells(cells + blank, end - blank, Cell{' ', attr});
}

// A field on painter's row, in columns worked out once. Pre: the row lies within the clip.
inline void put_text_field(const Painter& painter, int row, const Painter::FieldColumns& columns,
                           std::string_view s, std::uint8_t attr) {
  put_text_field(painter.grid().row_cells(painter.origin_row() + row), columns.start, columns.first,
                 columns.end, s, attr);
}

}  // namespace tk
