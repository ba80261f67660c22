#pragma once
// How the code-page-437 bytes of the cell grid look on a terminal: as UTF-8 in a UTF-8 locale,
// or as a readable ASCII stand-in everywhere else.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tk::term {

// The UTF-8 form of a glyph as one word, its first byte the low byte, with its length: the
// renderer writes a glyph with one store rather than a copy of one to three bytes.
struct Utf8Word {
  std::uint32_t bytes;
  std::uint32_t size;
};

// The UTF-8 words of the 256 PC glyphs, as cp437_to_utf8 gives them.
extern const std::array<Utf8Word, 256> kCp437Utf8Words;

// Each glyph's bytes (up to three, the first in the low byte) with their count in the top byte:
// a stretch of mixed glyphs is written one load, one four-byte store and one add a cell, each
// store's top byte written over by the next glyph. As UTF-8, and as the ASCII stand-ins.
using GlyphWord = std::uint32_t;
inline constexpr unsigned kGlyphSizeShift = 24;
extern const std::array<GlyphWord, 256> kCp437Utf8GlyphWords;
extern const std::array<GlyphWord, 256> kCp437AsciiGlyphWords;

// Each glyph repeated over sixteen bytes: a run of it goes out sixteen bytes a store (fifteen for
// a glyph of three bytes, which fills the last byte with its first again), with nothing worked out
// for the run but its length.
struct alignas(16) GlyphRun {
  char bytes[16];
};
extern const std::array<GlyphRun, 256> kCp437Utf8Runs;
extern const std::array<GlyphRun, 256> kCp437AsciiRuns;

// The UTF-8 form of the PC glyph of ch: 0x01-0x1F and 0x7F are the PC pictures (smiley, hearts,
// notes, arrows...), never control codes; 0x00 shows as a space.
std::string_view cp437_to_utf8(std::uint8_t ch);

// A printable ASCII character that reads like the glyph of ch (box lines as + - |, shades as
// : % #, accented letters without their accents).
char cp437_to_ascii(std::uint8_t ch);

// The code-page-437 byte for a typed Unicode character: ASCII as itself, the characters of the
// upper half (accented letters, symbols, box lines) as their byte; nullopt for anything else,
// including the PC pictures of the control range, which would read back as control codes.
std::optional<std::uint8_t> unicode_to_cp437(char32_t code_point);

}  // namespace tk::term
