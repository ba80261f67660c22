// The renderer writes glyphs from tables built when the program is built: a word per glyph with
// its length in the top byte, and the glyph repeated over sixteen bytes for runs. Every entry must
// hold exactly the bytes the terminal is to be sent for its glyph.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "toolkit/terminal/cp437_glyphs.h"

namespace tk::term {
namespace {

std::string bytes_of(GlyphWord word) {
  std::string bytes;
  for (std::uint32_t i = 0; i < word >> kGlyphSizeShift; ++i)
    bytes += static_cast<char>(word >> (8 * i) & 0xFF);
  return bytes;
}

TEST(GlyphTables, EveryGlyphsWordAndRunHoldItsBytes) {
  for (int i = 0; i < 256; ++i) {
    const auto ch = static_cast<std::uint8_t>(i);
    SCOPED_TRACE(i);
    const bool plain = ch >= ' ' && ch < 0x7F;
    const std::string ascii(1, plain ? static_cast<char>(ch) : cp437_to_ascii(ch));
    const std::string utf8(cp437_to_utf8(ch));
    for (const auto& [words, runs, glyph] :
         {std::tuple{&kCp437Utf8GlyphWords, &kCp437Utf8Runs, utf8},
          std::tuple{&kCp437AsciiGlyphWords, &kCp437AsciiRuns, ascii}}) {
      ASSERT_EQ(bytes_of((*words)[ch]), glyph);
      const GlyphRun& run = (*runs)[ch];
      for (std::size_t b = 0; b < sizeof run.bytes; ++b)
        ASSERT_EQ(run.bytes[b], glyph[b % glyph.size()]) << "byte " << b;
    }
  }
}

}  // namespace
}  // namespace tk::term
