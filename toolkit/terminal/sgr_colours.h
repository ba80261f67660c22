#pragma once
// The 16 PC text colours as SGR sequences: the 16 ANSI colours by default, the exact VGA
// palette as 24-bit colour where the terminal supports it.

#include <cstdint>
#include <string>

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

// Appends one SGR that sets the colours of attr (back x 16 + fore), naming only the parts that
// differ from state; nothing when both already match.
void append_colours(std::string& out, ColourState& state, std::uint8_t attr, bool truecolor);

// The bytes append_colours would append.
std::size_t colours_cost(const ColourState& state, std::uint8_t attr, bool truecolor);

}  // namespace tk::term
