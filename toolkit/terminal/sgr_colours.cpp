/*
 * Writes the SGR sequences that take the terminal from its current colours to those of an
 * attribute byte. The caller keeps a ColourState, which is compared with the attribute and updated
 * once the sequence is written. The table of 24-bit lengths built here lets costs be weighed
 * without writing anything, so it has to agree with the bytes really produced.
 */
#include "toolkit/terminal/sgr_colours.h"

#include <cstring>

namespace tk::term {
namespace {

constexpr std::array<Rgb, 16> kVga = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

// PC numbers hold blue in bit 0 and red in bit 2, ANSI numbers the reverse, so 1 and 4 swap, as do
// 3 and 6.
constexpr std::array<int, 8> kPcToAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr std::size_t digits(int n) {
  return n < 10 ? 1 : n < 100 ? 2 : 3;
}

constexpr std::array<std::uint8_t, 16> truecolour_parts() {
  std::array<std::uint8_t, 16> parts{};
  for (std::size_t i = 0; i < 16; ++i) {
    const Rgb c = kVga[i];
    // Five bytes for "38;2;" or "48;2;", then the three numbers and two semicolons: colour 6 is
    // "38;2;170;85;0", 5 + 3 + 1 + 2 + 1 + 1 = 13. A change to the form in put_part must be made
    // here too.
    parts[i] = static_cast<std::uint8_t>(5 + digits(c.r) + 1 + digits(c.g) + 1 + digits(c.b));
  }
  return parts;
}

// The SGR parameters of one colour: "3x"/"9x" (fore) or "4x"/"10x" (back), or the 24-bit form.
char* put_part(char* at, int pc_colour, bool back, bool truecolor) {
  if (truecolor) {
    const Rgb c = kVga[static_cast<std::size_t>(pc_colour)];
    std::memcpy(at, back ? "48;2;" : "38;2;", 5);
    at = put_decimal(at + 5, c.r);
    *at++ = ';';
    at = put_decimal(at, c.g);
    *at++ = ';';
    return put_decimal(at, c.b);
  }
  return put_decimal(at, (pc_colour >= 8 ? (back ? 100 : 90) : (back ? 40 : 30)) +
                             kPcToAnsi[static_cast<std::size_t>(pc_colour & 7)]);
}

}  // namespace

namespace colour_costs {
const std::array<std::uint8_t, 16> kTruecolourPart = truecolour_parts();
}  // namespace colour_costs

Rgb vga_colour(int pc_colour) {
  return kVga[static_cast<std::size_t>(pc_colour & 15)];
}

int ansi_index(int pc_colour) {
  return kPcToAnsi[static_cast<std::size_t>(pc_colour & 7)] + (pc_colour & 8);
}

char* put_colours(char* at, ColourState& state, std::uint8_t attr, bool truecolor) {
  const int fore = attr & 15;
  const int back = attr >> 4;
  // An unknown colour is -1, which equals no half of attr, so it is always named. From fore 7 on
  // back 0, attr 0x1F gives "ESC [ 97;44 m".
  const bool set_fore = state.fore != fore;
  const bool set_back = state.back != back;
  if (!set_fore && !set_back) return at;
  *at++ = '\x1b';
  *at++ = '[';
  if (set_fore) at = put_part(at, fore, false, truecolor);
  if (set_fore && set_back) *at++ = ';';
  if (set_back) at = put_part(at, back, true, truecolor);
  *at++ = 'm';
  state = ColourState{fore, back};
  return at;
}

void append_colours(std::string& out, ColourState& state, std::uint8_t attr, bool truecolor) {
  char buf[kMaxColoursBytes];
  // The buffer is not null-terminated; the returned end bounds what is appended.
  out.append(buf, put_colours(buf, state, attr, truecolor));
}

}  // namespace tk::term
