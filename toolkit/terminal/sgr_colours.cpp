#include "toolkit/terminal/sgr_colours.h"

#include <array>
#include <cstdio>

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

void append_part(std::string& out, int pc_colour, bool back, bool truecolor) {
  char buf[24];
  int len;
  if (truecolor) {
    const Rgb c = kVga[static_cast<std::size_t>(pc_colour)];
    len = std::snprintf(buf, sizeof buf, "%d;2;%d;%d;%d", back ? 48 : 38, c.r, c.g, c.b);
  } else {
    const int base = pc_colour >= 8 ? (back ? 100 : 90) : (back ? 40 : 30);
    len = std::snprintf(buf, sizeof buf, "%d",
                        base + kPcToAnsi[static_cast<std::size_t>(pc_colour & 7)]);
  }
  out.append(buf, static_cast<std::size_t>(len));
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

}  // namespace tk::term
