#pragma once
// The writers of a row's cells, shared by the renderer's paths: a stretch of text, a run of one
// glyph (REP where allowed and shorter). Each puts its bytes at `at`, in the buffer of the row
// being drawn, and returns the end; the caller keeps the cursor.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "toolkit/terminal/cell_grid.h"
#include "toolkit/terminal/cp437_glyphs.h"
#include "toolkit/terminal/decimal_text.h"
#include "toolkit/terminal/renderer.h"

namespace tk::row_output {

// length characters from `from`, sixteen at a time: a text is mostly one or two stores, which a
// call of memcpy would cost more than. Reads and writes up to fifteen bytes past the end.
[[gnu::always_inline]] inline char* put_characters(char* at, const char* from, int length) {
  int i = 0;
  do {
    std::memcpy(at + i, from + i, 16);
    // The compiler would otherwise turn the loop back into the call of memcpy.
    asm("" : "+r"(i));
    i += 16;
  } while (i < length);
  return at + length;
}

// The cells col to stop - 1 of a row as they stand (no REP, no weighing), where only the first
// may be other than printable ASCII: that one from its glyph word, whatever it is, the rest
// copied from the row's characters a block at a time.
[[gnu::always_inline]] inline char* put_text(char* at, const term::GlyphWord* words,
                                             const Cell* now, const char* characters, int col,
                                             int stop) {
  const term::GlyphWord word = words[now[col].ch];
  std::memcpy(at, &word, sizeof word);
  at += word >> term::kGlyphSizeShift;
  return stop > col + 1 ? put_characters(at, characters + col + 1, stop - col - 1) : at;
}

// count copies of a glyph of size bytes (one to three, the first in the low byte), stored
// sixteen bytes at a time from the glyph repeated: the bytes of a store past the last whole glyph
// are written again, the same, by the next. Writes up to fifteen bytes past the end.
[[gnu::always_inline]] inline char* put_run(char* at, std::uint32_t glyph, std::size_t size,
                                            int count) {
  const std::uint64_t g = glyph;  // the products below wrap, as they may only unsigned
  std::uint64_t repeated[2];
  std::size_t step = 16;
  if (size == 1) {
    repeated[0] = repeated[1] = g * 0x0101'0101'0101'0101u;
  } else if (size == 2) {
    repeated[0] = repeated[1] = g * 0x0001'0001'0001'0001u;
  } else {
    // Bytes 0 to 7 hold the glyph two and two thirds times; bytes 8 to 15 go on from its third
    // byte. Five whole glyphs to a store.
    repeated[0] = g * 0x0001'0000'0100'0001u;
    const std::uint64_t from_third = repeated[0] >> 16;
    repeated[1] = from_third | from_third << 48;
    step = 15;
  }
  const std::size_t total = size * static_cast<std::size_t>(count);
  for (std::size_t done = 0; done < total; done += step) {
    std::memcpy(at + done, repeated, sizeof repeated);
  }
  return at + total;
}

// count copies of the glyph of word, whose run is run: REP where that is allowed and shorter,
// else the glyph count times, a store of the run at a time. Leaves the cursor to the caller.
// Writes up to fifteen bytes past the end.
[[gnu::always_inline]] inline char* put_equal_cells(char* at, term::GlyphWord word,
                                                    const term::GlyphRun& run, int count,
                                                    Repeat repeat) {
  const std::size_t size = word >> term::kGlyphSizeShift;
  const int rest = count - 1;
  if (rest > 0 && (repeat == Repeat::Any || (repeat == Repeat::Ascii && size == 1)) &&
      3 + term::decimal_digits(rest) < static_cast<std::size_t>(rest) * size) {
    std::memcpy(at, &word, sizeof word);
    at += size;
    // REP names its count even when it is 1.
    *at++ = '\x1b';
    *at++ = '[';
    at = term::put_decimal(at, rest);
    *at++ = 'b';
    return at;
  }
  const std::size_t total = size * static_cast<std::size_t>(count);
  const std::size_t step = size == 3 ? 15 : 16;
  for (std::size_t done = 0; done < total; done += step) std::memcpy(at + done, run.bytes, 16);
  return at + total;
}

// The characters that look like an erased cell: the space, and the null byte, shown as one.
inline bool is_blank(std::uint8_t ch) {
  return ch == ' ' || ch == 0;
}

// Both blanks go out as a space: a run of either is weighed as one of spaces, whose glyph's length
// the compiler knows.
inline constexpr Cell kBlank{' ', 0};

}  // namespace tk::row_output
