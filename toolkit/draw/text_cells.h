#pragma once
// Text written into a row of cells in one colour, shared by the painter and by controls that keep
// cells of their own.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "toolkit/terminal/cell_grid.h"

namespace tk {

// Writes s[from - start ..] into cells[from .. end) in attr, many cells a store where the byte
// order allows (sixteen with SSE2, else four): every frame writes the text of whole list lines, and
// a help page prints fourteen of them.
inline void put_text(Cell* cells, int start, int from, int end, std::string_view s,
                     std::uint8_t attr) {
  int c = from;
  if constexpr (std::endian::native == std::endian::little) {
    static_assert(sizeof(Cell) == 2 && offsetof(Cell, ch) == 0 && offsetof(Cell, attr) == 1);
#if defined(__SSE2__)
    const __m128i attr16 = _mm_set1_epi8(static_cast<char>(attr));
    for (; c + 16 <= end; c += 16) {
      const __m128i chars =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + (c - start)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(cells + c), _mm_unpacklo_epi8(chars, attr16));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(cells + c + 8), _mm_unpackhi_epi8(chars, attr16));
    }
#endif
    const std::uint64_t attrs = 0x0100010001000100ull * attr;
    for (; c + 4 <= end; c += 4) {
      std::uint32_t chars;
      std::memcpy(&chars, s.data() + (c - start), sizeof chars);
      std::uint64_t spread = chars;
      spread = (spread | spread << 16) & 0x0000FFFF0000FFFFull;
      spread = (spread | spread << 8) & 0x00FF00FF00FF00FFull;
      spread |= attrs;
      std::memcpy(static_cast<void*>(cells + c), &spread, sizeof spread);
    }
  }
  for (; c < end; ++c)
    cells[c] = Cell{static_cast<std::uint8_t>(s[static_cast<std::size_t>(c - start)]), attr};
}

}  // namespace tk
