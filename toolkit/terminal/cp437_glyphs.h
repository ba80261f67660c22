#pragma once
// How the code-page-437 bytes of the cell grid look on a terminal: as UTF-8 in a UTF-8 locale,
// or as a readable ASCII stand-in everywhere else.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tk::term {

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
