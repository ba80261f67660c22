#include "toolkit/terminal/cp437_glyphs.h"

#include <array>

namespace tk::term {
namespace {

// The PC glyph of every byte, as a Unicode code point.
constexpr std::array<char32_t, 256> kCodePoints = {
    // 0x00-0x1F: the pictures of the control range (0x00 shows blank).
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  //
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  //
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  //
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  //
    // 0x20-0x7F: ASCII, with the house at 0x7F.
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F,
    0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E,
    0x2302,
    // 0x80-0xAF: accented letters and symbols.
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  //
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  //
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  //
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  //
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  //
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  //
    // 0xB0-0xDF: shades, box lines and blocks.
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  //
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  //
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  //
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  //
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  //
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  //
    // 0xE0-0xFF: Greek letters and mathematical signs.
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  //
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  //
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  //
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  //
};

// Stand-ins for terminals without UTF-8. Index = byte. The half blocks that edge raised buttons
// become "-" above and "_" below, so that a button still reads as one.
constexpr std::string_view kAscii =
    " oo*****#o#oodd*><|!PS-|^v><L-^v"  // 0x00-0x1F
    " !\"#$%&'()*+,-./0123456789:;<=>?"
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmnopqrstuvwxyz{|}~^"
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"  // 0x80-0x9F
    "aiounNao?--%%!<>"                  // 0xA0-0xAF
    ":%#|++++++|+++++"                  // 0xB0-0xBF
    "++++-++++++++=++"                  // 0xC0-0xCF
    "+++++++++++#_||-"                  // 0xD0-0xDF
    "aBGpSsutFOOd8oen"                  // 0xE0-0xEF
    "=+><()/~o..vn2# ";                 // 0xF0-0xFF
static_assert(kAscii.size() == 256);

struct Utf8Glyph {
  char bytes[4] = {};
  std::uint8_t size = 0;
};

// Picks the length by range and spreads the bits six to a continuation byte: 0xE9 becomes C3 A9,
// and 0x2502 becomes E2 94 82. There is no four-byte form, so a code point above 0xFFFF must not
// be put in kCodePoints; the table's present values need three bytes at most.
constexpr Utf8Glyph encode(char32_t cp) {
  Utf8Glyph g;
  if (cp < 0x80) {
    g.bytes[0] = static_cast<char>(cp);
    g.size = 1;
  } else if (cp < 0x800) {
    g.bytes[0] = static_cast<char>(0xC0 | (cp >> 6));
    g.bytes[1] = static_cast<char>(0x80 | (cp & 0x3F));
    g.size = 2;
  } else {
    g.bytes[0] = static_cast<char>(0xE0 | (cp >> 12));
    g.bytes[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    g.bytes[2] = static_cast<char>(0x80 | (cp & 0x3F));
    g.size = 3;
  }
  return g;
}

constexpr std::array<Utf8Glyph, 256> make_utf8_table() {
  std::array<Utf8Glyph, 256> t{};
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = encode(kCodePoints[i]);
  return t;
}

constexpr std::array<Utf8Glyph, 256> kUtf8 = make_utf8_table();

// Packs each glyph with its first byte lowest, which is why the loop runs from the last byte down:
// C3 A9 becomes 0xA9C3. Stored as a little-endian word, the bytes then lie in sending order.
constexpr std::array<Utf8Word, 256> make_utf8_words() {
  std::array<Utf8Word, 256> t{};
  for (std::size_t i = 0; i < t.size(); ++i) {
    std::uint32_t bytes = 0;
    for (std::size_t b = kUtf8[i].size; b-- > 0;) {
      bytes = bytes << 8 | static_cast<std::uint8_t>(kUtf8[i].bytes[b]);
    }
    t[i] = {bytes, kUtf8[i].size};
  }
  return t;
}

constexpr std::array<GlyphWord, 256> make_utf8_glyph_words() {
  const std::array<Utf8Word, 256> words = make_utf8_words();
  std::array<GlyphWord, 256> t{};
  for (std::size_t i = 0; i < t.size(); ++i)
    t[i] = words[i].bytes | words[i].size << kGlyphSizeShift;
  return t;
}

// Printable ASCII stands for itself; every other byte for its stand-in.
constexpr std::array<GlyphWord, 256> make_ascii_glyph_words() {
  std::array<GlyphWord, 256> t{};
  for (std::size_t i = 0; i < t.size(); ++i) {
    const bool plain = i >= 0x20 && i < 0x7F;
    const auto ch = plain ? static_cast<std::uint8_t>(i) : static_cast<std::uint8_t>(kAscii[i]);
    t[i] = ch | 1u << kGlyphSizeShift;
  }
  return t;
}

// Fills each run by repeating the glyph's bytes, with b % size choosing the byte: a three-byte
// glyph gives bytes 0, 1, 2, 0, 1 and so on, and the last copy is cut short if the array's length
// is no multiple of the size. A size of zero would divide by zero, but both word builders store at
// least 1.
constexpr std::array<GlyphRun, 256> make_runs(const std::array<GlyphWord, 256>& words) {
  std::array<GlyphRun, 256> t{};
  for (std::size_t i = 0; i < t.size(); ++i) {
    const std::uint32_t size = words[i] >> kGlyphSizeShift;
    for (std::uint32_t b = 0; b < sizeof t[i].bytes; ++b)
      t[i].bytes[b] = static_cast<char>(words[i] >> (8 * (b % size)) & 0xFF);
  }
  return t;
}

}  // namespace

// Filled when the program is built.
constinit const std::array<Utf8Word, 256> kCp437Utf8Words = make_utf8_words();
constinit const std::array<GlyphWord, 256> kCp437Utf8GlyphWords = make_utf8_glyph_words();
constinit const std::array<GlyphWord, 256> kCp437AsciiGlyphWords = make_ascii_glyph_words();
constinit const std::array<GlyphRun, 256> kCp437Utf8Runs = make_runs(make_utf8_glyph_words());
constinit const std::array<GlyphRun, 256> kCp437AsciiRuns = make_runs(make_ascii_glyph_words());

std::string_view cp437_to_utf8(std::uint8_t ch) {
  // The reference matters: the returned view points into kUtf8, which lives as long as the
  // program, whereas a local copy would leave it dangling.
  const Utf8Glyph& g = kUtf8[ch];
  return {g.bytes, g.size};
}

char cp437_to_ascii(std::uint8_t ch) {
  return kAscii[ch];
}

std::optional<std::uint8_t> unicode_to_cp437(char32_t code_point) {
  // Answering here also settles the blank, which kCodePoints holds at both 0x00 and 0x20, as 0x20.
  if (code_point >= 0x20 && code_point < 0x7F) return static_cast<std::uint8_t>(code_point);
  // Greek small mu is typed for the micro sign as often as the micro sign itself.
  if (code_point == 0x03BC) return std::uint8_t{0xE6};
  // The search starts at 0x80, so the pictures of the control range and the house at 0x7F are not
  // found: 0x263A gives nullopt although byte 0x01 shows it, while 0x00E9 gives 0x82.
  for (int i = 0x80; i < 256; ++i) {
    if (kCodePoints[i] == code_point) return static_cast<std::uint8_t>(i);
  }
  return std::nullopt;
}

}  // namespace tk::term
