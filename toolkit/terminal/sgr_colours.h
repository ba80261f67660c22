#pragma once
// The 16 PC text colours as SGR sequences: the 16 ANSI colours by default, the exact VGA
// palette as 24-bit colour where the terminal supports it.

#include <array>
#include <cstdint>
#include <string>

#include "toolkit/terminal/decimal_text.h"

namespace tk::term {

struct Rgb {
  std::uint8_t r, g, b;
};

// The VGA text-mode palette, indexed by PC colour number.
Rgb vga_colour(int pc_colour);

// The ANSI colour index (0-7, +8 for bright) of a PC colour: PC numbers blue as 1 and red as 4,
// ANSI the other way round.
int ansi_index(int pc_colour);

// The colours the terminal currently draws with; -1 when not known (at start, after a reset).
struct ColourState {
  int fore = -1;
  int back = -1;
};

// The most bytes one colour change takes: both colours as 24-bit, "ESC [ 38;2;r;g;b ; 48;2;r;g;b
// m".
inline constexpr std::size_t kMaxColoursBytes = 2 + 2 * 16 + 1 + 1;

// Writes at `at` one SGR that sets the colours of attr (back x 16 + fore), naming only the parts
// that differ from state, nothing when both already match; returns the end. `at` must have room
// for 16 bytes at least, or kMaxColoursBytes in truecolour.
char* put_colours(char* at, ColourState& state, std::uint8_t attr, bool truecolor);

// An ANSI colour change made ready, stored and loaded as one block of sixteen bytes.
struct ColourChange {
  char bytes[15];
  std::uint8_t size;
};
static_assert(sizeof(ColourChange) == 16);

// Every ANSI colour change: by attribute when both colours change, then by fore colour (256 on)
// and by back colour (272 on) when only that one does.
extern const std::array<ColourChange, 256 + 16 + 16> kAnsiColourChanges;

// The ANSI change from the colours of attribute from (-1: not known) to those of attr, inline for
// the renderer's inner loop. Pre: from != attr.
inline const ColourChange& ansi_colour_change(int from, std::uint8_t attr) {
  const unsigned differ = from < 0 ? 0xFFu : static_cast<unsigned>(from) ^ attr;
  const std::size_t index = (differ & 0xF0) == 0   ? 256u + (attr & 15)
                            : (differ & 0x0F) == 0 ? 272u + (attr >> 4)
                                                   : attr;
  return kAnsiColourChanges[index];
}

// Appends what put_colours writes, worked out part by part.
void append_colours(std::string& out, ColourState& state, std::uint8_t attr, bool truecolor);

namespace colour_costs {

// The bytes of one colour's SGR parameters as 24-bit ("38;2;r;g;b"), by PC colour.
extern const std::array<std::uint8_t, 16> kTruecolourPart;

// "3x"/"9x" (fore) or "4x"/"10x" (back), or the 24-bit form.
inline std::size_t part(int pc_colour, bool back, bool truecolor) {
  if (truecolor) return kTruecolourPart[static_cast<std::size_t>(pc_colour)];
  return back && pc_colour >= 8 ? 3 : 2;
}

}  // namespace colour_costs

// The bytes put_colours would write; inline, for weighing many rows' first colours.
inline std::size_t colours_cost(const ColourState& state, std::uint8_t attr, bool truecolor) {
  const int fore = attr & 15;
  const int back = attr >> 4;
  const bool set_fore = state.fore != fore;
  const bool set_back = state.back != back;
  if (!set_fore && !set_back) return 0;
  return 3 + (set_fore ? colour_costs::part(fore, false, truecolor) : 0) +
         (set_fore && set_back ? 1 : 0) +
         (set_back ? colour_costs::part(back, true, truecolor) : 0);
}

}  // namespace tk::term
