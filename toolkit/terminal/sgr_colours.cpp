#include "toolkit/terminal/sgr_colours.h"

#include <array>

#include "toolkit/terminal/decimal_text.h"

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

constexpr std::array<int, 8> kPcToAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

// The SGR parameters of one colour: "3x"/"9x" (fore) or "4x"/"10x" (back), or the 24-bit form.
void append_part(std::string& out, int pc_colour, bool back, bool truecolor) {
  if (truecolor) {
    const Rgb c = kVga[static_cast<std::size_t>(pc_colour)];
    out += back ? "48;2;" : "38;2;";
    append_decimal(out, c.r);
    out += ';';
    append_decimal(out, c.g);
    out += ';';
    append_decimal(out, c.b);
    return;
  }
  const int base = pc_colour >= 8 ? (back ? 100 : 90) : (back ? 40 : 30);
  append_decimal(out, base + kPcToAnsi[static_cast<std::size_t>(pc_colour & 7)]);
}

std::size_t part_cost(int pc_colour, bool back, bool truecolor) {
  if (truecolor) {
    const Rgb c = kVga[static_cast<std::size_t>(pc_colour)];
    return 5 + decimal_digits(c.r) + 1 + decimal_digits(c.g) + 1 + decimal_digits(c.b);
  }
  return back && pc_colour >= 8 ? 3 : 2;
}

}  // namespace

Rgb vga_colour(int pc_colour) {
  return kVga[static_cast<std::size_t>(pc_colour & 15)];
}

int ansi_index(int pc_colour) {
  return kPcToAnsi[static_cast<std::size_t>(pc_colour & 7)] + (pc_colour & 8);
}

void append_colours(std::string& out, ColourState& state, std::uint8_t attr, bool truecolor) {
  const int fore = attr & 15;
  const int back = attr >> 4;
  const bool set_fore = state.fore != fore;
  const bool set_back = state.back != back;
  if (!set_fore && !set_back) return;
  out += "\x1b[";
  if (set_fore) append_part(out, fore, false, truecolor);
  if (set_fore && set_back) out += ';';
  if (set_back) append_part(out, back, true, truecolor);
  out += 'm';
  state = ColourState{fore, back};
}

std::size_t colours_cost(const ColourState& state, std::uint8_t attr, bool truecolor) {
  const int fore = attr & 15;
  const int back = attr >> 4;
  const bool set_fore = state.fore != fore;
  const bool set_back = state.back != back;
  if (!set_fore && !set_back) return 0;
  return 3 + (set_fore ? part_cost(fore, false, truecolor) : 0) + (set_fore && set_back ? 1 : 0) +
         (set_back ? part_cost(back, true, truecolor) : 0);
}

}  // namespace tk::term
