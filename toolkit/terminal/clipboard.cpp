/*
 * Turns text into an escape sequence that carries it as base64. Each byte is first converted to
 * its glyph, and the joined glyphs are then encoded, so the base64 covers the converted text.
 */
#include "toolkit/terminal/clipboard.h"

#include <cstdint>

#include "toolkit/terminal/cp437_glyphs.h"

namespace tk::term {

std::string base64(std::string_view bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // The cast to uint8_t comes first because a signed char from 0x80 up would sign-extend and
    // spill into the neighbouring bytes' bits.
    const std::uint32_t n = static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i])) << 16 |
                            static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i + 1]))
                                << 8 |
                            static_cast<std::uint8_t>(bytes[i + 2]);
    out += kDigits[n >> 18 & 63];
    out += kDigits[n >> 12 & 63];
    out += kDigits[n >> 6 & 63];
    out += kDigits[n & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest == 0) return out;
  // One or two bytes are left, and the missing ones count as zero bits: "M" gives "TQ==" and "Ma"
  // gives "TWE=".
  std::uint32_t n = static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i])) << 16;
  if (rest == 2) n |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i + 1])) << 8;
  out += kDigits[n >> 18 & 63];
  out += kDigits[n >> 12 & 63];
  out += rest == 2 ? kDigits[n >> 6 & 63] : '=';
  out += '=';
  return out;
}

std::string clipboard_bytes(std::string_view text, bool utf8) {
  std::string glyphs;
  for (const char c : text) {
    const auto ch = static_cast<std::uint8_t>(c);
    if (utf8) {
      glyphs += cp437_to_utf8(ch);
    } else {
      glyphs += cp437_to_ascii(ch);
    }
  }
  return "\x1b]52;c;" + base64(glyphs) + "\a";
}

}  // namespace tk::term
