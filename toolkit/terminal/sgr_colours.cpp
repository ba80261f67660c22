/*
 * Turns a PC attribute into the shortest SGR that moves the terminal from its tracked colours to
 * the wanted ones. Sixteen-colour changes are built into a table at compile time and copied out,
 * while 24-bit ones are written part by part from the palette. Both ways compare the attribute
 * with the caller's ColourState first and update it after writing, so that state must follow what
 * was really sent, in order.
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

// Swaps bits 0 and 2, since blue is the low bit in PC numbers and red is in ANSI: 3 (blue and
// green) becomes 6, and 7 stays 7.
constexpr std::array<int, 8> kPcToAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

// Enough for a colour channel, which never exceeds 255.
constexpr std::size_t digits(int n) {
  return n < 10 ? 1 : n < 100 ? 2 : 3;
}

constexpr std::array<std::uint8_t, 16> truecolour_parts() {
  std::array<std::uint8_t, 16> parts{};
  for (std::size_t i = 0; i < 16; ++i) {
    const Rgb c = kVga[i];
    // The 5 is the length of "38;2;" or "48;2;", so one table serves both grounds. Colour 6 is
    // 170;85;0, which gives 5 + 3 + 1 + 2 + 1 + 1 = 13. The longest, white, takes 16, the figure
    // kMaxColoursBytes counts on.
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
  // Back colour 9 gives 100 + 4 = 104, fore colour 1 gives 30 + 4 = 34.
  return put_decimal(at, (pc_colour >= 8 ? (back ? 100 : 90) : (back ? 40 : 30)) +
                             kPcToAnsi[static_cast<std::size_t>(pc_colour & 7)]);
}

// The ANSI parameters of one colour, "3x"/"9x" or "4x"/"10x", with its length.
struct Part {
  // Not null-terminated when all three characters are used; size tells where it ends.
  char text[3];
  std::uint8_t size;
};

constexpr Part ansi_part(int pc_colour, bool back) {
  const int n = (pc_colour >= 8 ? (back ? 100 : 90) : (back ? 40 : 30)) +
                kPcToAnsi[static_cast<std::size_t>(pc_colour & 7)];
  // n is at most 107 here, so the first two digits are fixed and only the last varies.
  if (n >= 100) return {{'1', '0', static_cast<char>('0' + n % 10)}, 3};
  return {{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10), 0}, 2};
}

// A whole colour change, "ESC [ fore ; back m" or a part of it.
constexpr ColourChange sequence(const Part* fore, const Part* back) {
  // The longest result is "ESC [ 3x ; 10x m", 2 + 2 + 1 + 3 + 1 = 9 bytes, well within the block;
  // the bytes left over stay zero.
  ColourChange seq{};
  std::size_t at = 0;
  seq.bytes[at++] = '\x1b';
  seq.bytes[at++] = '[';
  if (fore != nullptr) {
    for (std::size_t i = 0; i < fore->size; ++i) seq.bytes[at++] = fore->text[i];
  }
  if (fore != nullptr && back != nullptr) seq.bytes[at++] = ';';
  if (back != nullptr) {
    for (std::size_t i = 0; i < back->size; ++i) seq.bytes[at++] = back->text[i];
  }
  seq.bytes[at++] = 'm';
  seq.size = static_cast<std::uint8_t>(at);
  return seq;
}

// The renderer makes a colour change at nearly every run of a frame, and a copy costs less than
// writing out the numbers.
constexpr std::array<ColourChange, 256 + 16 + 16> ansi_colour_changes() {
  std::array<ColourChange, 256 + 16 + 16> t{};
  for (int c = 0; c < 16; ++c) {
    const Part fore = ansi_part(c, false);
    const Part back = ansi_part(c, true);
    // These offsets must match the indexing in put_colours and ansi_colour_change.
    t[static_cast<std::size_t>(256 + c)] = sequence(&fore, nullptr);
    t[static_cast<std::size_t>(272 + c)] = sequence(nullptr, &back);
  }
  for (int attr = 0; attr < 256; ++attr) {
    const Part fore = ansi_part(attr & 15, false);
    const Part back = ansi_part(attr >> 4, true);
    t[static_cast<std::size_t>(attr)] = sequence(&fore, &back);
  }
  return t;
}

// The parts put one after another, for the 24-bit form.
char* put_parts(char* at, ColourState& state, int fore, int back, bool set_fore, bool set_back,
                bool truecolor) {
  *at++ = '\x1b';
  *at++ = '[';
  if (set_fore) at = put_part(at, fore, false, truecolor);
  if (set_fore && set_back) *at++ = ';';
  if (set_back) at = put_part(at, back, true, truecolor);
  *at++ = 'm';
  // Storing both is right even when one was left out, as that one already equalled the state.
  state = ColourState{fore, back};
  return at;
}

}  // namespace

// The extern declaration in the header gives this constant external linkage; without it, it would
// be private to this translation unit.
constexpr std::array<ColourChange, 256 + 16 + 16> kAnsiColourChanges = ansi_colour_changes();

namespace colour_costs {
const std::array<std::uint8_t, 16> kTruecolourPart = truecolour_parts();
}  // namespace colour_costs

Rgb vga_colour(int pc_colour) {
  return kVga[static_cast<std::size_t>(pc_colour & 15)];
}

int ansi_index(int pc_colour) {
  // Bit 3, the bright flag, means the same in both numberings and is carried over: 9 becomes 4 + 8
  // = 12.
  return kPcToAnsi[static_cast<std::size_t>(pc_colour & 7)] + (pc_colour & 8);
}

char* put_colours(char* at, ColourState& state, std::uint8_t attr, bool truecolor) {
  const int fore = attr & 15;
  const int back = attr >> 4;
  // An unknown colour is -1, which no value from 0 to 15 equals, so it is always written.
  const bool set_fore = state.fore != fore;
  const bool set_back = state.back != back;
  if (!set_fore && !set_back) return at;
  if (truecolor) return put_parts(at, state, fore, back, set_fore, set_back, truecolor);
  const ColourChange& change = kAnsiColourChanges[set_fore && set_back ? attr
                                                  : set_fore           ? 256u + fore
                                                                       : 272u + back];
  // Copies the whole block whatever the sequence's length, so the size is a compile-time constant.
  // The bytes past change.size are padding, which the caller's next write at the returned end
  // covers.
  std::memcpy(at, change.bytes, sizeof change.bytes);
  state = ColourState{fore, back};
  return at + change.size;
}

// Written out part by part, as the rules say: what the copies of put_colours must equal.
void append_colours(std::string& out, ColourState& state, std::uint8_t attr, bool truecolor) {
  const int fore = attr & 15;
  const int back = attr >> 4;
  const bool set_fore = state.fore != fore;
  const bool set_back = state.back != back;
  if (!set_fore && !set_back) return;
  char buf[kMaxColoursBytes];
  out.append(buf, put_parts(buf, state, fore, back, set_fore, set_back, truecolor));
}

}  // namespace tk::term
