/*
 * Plays a renderer's output into a model of a terminal screen, so that the result can be compared
 * with the Frame it was meant to show. apply cuts the bytes into characters, control bytes and
 * escape sequences; print places glyphs, while csi and sgr change cursor, modes and colours. All
 * of that state lasts from one apply to the next, but an escape sequence has to arrive whole
 * within one call. Output outside the expected subset is a fault, not something to skip: the first
 * reason is kept and the call returns false.
 */
#include "tests/support/vt_screen.h"

#include <algorithm>

#include "toolkit/terminal/cp437_glyphs.h"
#include "toolkit/terminal/sgr_colours.h"

namespace tk::testing_support {
namespace {

// The first byte alone decides between one, two and three bytes. For example E2 96 91 gives 0x2000
// + 0x580 + 0x11 = 0x2591.
char32_t decode_utf8(std::string_view s) {
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 < 0x80) return b0;
  if (b0 < 0xE0) return ((b0 & 0x1Fu) << 6) | (static_cast<unsigned char>(s[1]) & 0x3Fu);
  return ((b0 & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[1]) & 0x3Fu) << 6) |
         (static_cast<unsigned char>(s[2]) & 0x3Fu);
}

// Searches the forward table backwards, so this mapping cannot drift from the one in term. The
// result -2 is neither a PC colour nor the -1 of the default colour, so a cell that gets it fails
// the comparison.
int pc_from_ansi(int ansi) {
  for (int pc = 0; pc < 16; ++pc) {
    if (term::ansi_index(pc) == ansi) return pc;
  }
  return -2;
}

// Only an exact palette colour is recognised; a shade that is one step off gives -2.
int pc_from_rgb(int r, int g, int b) {
  for (int pc = 0; pc < 16; ++pc) {
    const term::Rgb c = term::vga_colour(pc);
    if (c.r == r && c.g == g && c.b == b) return pc;
  }
  return -2;
}

}  // namespace

VtScreen::VtScreen(int rows, int cols, bool rep_ascii_only)
    : rows_(rows),
      cols_(cols),
      cells_(static_cast<std::size_t>(rows * cols)),
      rep_ascii_only_(rep_ascii_only) {}

// Returns false so that callers can report and leave in one statement. Later faults are often
// consequences of the first, so they do not replace it.
bool VtScreen::fail(std::string why) {
  if (error_.empty()) error_ = std::move(why);
  return false;
}

bool VtScreen::apply(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    // last_ is cleared for each item and set again only by print, so a repeat counts only straight
    // after a character. For "A" and then ESC [ 3 b, repeatable carries the A across the clearing.
    const char32_t repeatable = last_;
    last_ = 0;
    if (b == 0x1b && i + 2 < bytes.size() && (bytes[i + 1] == '(' || bytes[i + 1] == ')')) {
      // SCS: G0 or G1 becomes the line-drawing set ('0') or ASCII ('B').
      if (bytes[i + 2] != '0' && bytes[i + 2] != 'B') return fail("unexpected character set");
      (bytes[i + 1] == '(' ? g0_lines_ : g1_lines_) = bytes[i + 2] == '0';
      i += 3;
    } else if (b == 0x0e || b == 0x0f) {
      shifted_to_g1_ = b == 0x0e;  // SO, SI
      ++i;
    } else if (b == 0x1b) {
      if (i + 1 >= bytes.size() || bytes[i + 1] != '[') return fail("lone ESC");
      std::size_t j = i + 2;
      // Digits, ';' and '?' all lie between 0x30 and 0x3F, so the first byte outside that range is
      // the final one. In ESC [ 5 ; 1 0 H, j stops at H and the parameters are "5;10".
      while (j < bytes.size() && static_cast<unsigned char>(bytes[j]) >= 0x30 &&
             static_cast<unsigned char>(bytes[j]) <= 0x3F) {
        ++j;
      }
      if (j >= bytes.size()) return fail("unterminated CSI");
      // Has to be put back before csi runs, since its 'b' case reads last_.
      if (bytes[j] == 'b') last_ = repeatable;
      if (!csi(bytes.substr(i + 2, j - i - 2), bytes[j])) return false;
      i = j + 1;
    } else if (b == '\r') {
      col_ = 0;
      wrap_pending_ = false;
      ++i;
    } else if (b == '\n') {
      // A line feed keeps the column; only a carriage return goes back to column 0.
      if (!next_row("line feed on the last row scrolls")) return false;
      wrap_pending_ = false;
      ++i;
    } else if (b == '\b') {
      if (col_ > 0) --col_;
      wrap_pending_ = false;
      ++i;
    } else if (b < 0x20 || b == 0x7F) {
      return fail("control byte " + std::to_string(b));
    } else {
      const std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : 3;
      if (!print(decode_utf8(bytes.substr(i, len)))) return false;
      i += len;
    }
  }
  return true;
}

bool VtScreen::print(char32_t glyph) {
  // A character in the last column leaves the cursor there and only notes the wrap. With 80
  // columns, the 80th character stays on the row and the 81st first moves to column 0 of the next.
  if (wrap_pending_) {
    if (!next_row("autowrap on the last row scrolls")) return false;
    col_ = 0;
    wrap_pending_ = false;
  }
  // In the line-drawing set the lower-case letters and a few marks are lines and symbols: a
  // glyph of that set is kept as the letter marked, so that it differs from the letter.
  if ((shifted_to_g1_ ? g1_lines_ : g0_lines_) && glyph >= 0x5F && glyph <= 0x7E) {
    glyph |= kLineDrawingMark;
  }
  // The copying runs from the right end, so each cell is read before it is overwritten.
  if (inserting_) {
    // The rest of the row moves right; its last cell falls off.
    for (int col = cols_ - 1; col > col_; --col) at(row_, col) = at(row_, col - 1);
  }
  at(row_, col_) = Cell{glyph, fore_, back_};
  last_ = glyph;
  if (col_ + 1 >= cols_) {
    wrap_pending_ = true;
  } else {
    ++col_;
  }
  return true;
}

// Moves the cursor down one row, or scrolls if margins smaller than the screen are set and it
// stands on the bottom one. With margins 0 and 19, a move from row 19 shifts rows 1 to 19 up,
// blanks row 19 and leaves the cursor there. Without such margins, leaving the last row is the
// fault named by the caller.
bool VtScreen::next_row(const char* fault) {
  const int bottom = bottom_margin_ < 0 ? rows_ - 1 : bottom_margin_;
  if (row_ == bottom && (top_margin_ > 0 || bottom < rows_ - 1)) {
    for (int row = top_margin_; row < bottom; ++row) {
      for (int col = 0; col < cols_; ++col) at(row, col) = at(row + 1, col);
    }
    for (int col = 0; col < cols_; ++col) at(bottom, col) = Cell{' ', fore_, back_};
    return true;
  }
  if (row_ + 1 >= rows_) return fail(fault);
  ++row_;
  return true;
}

bool VtScreen::csi(std::string_view params, char final_byte) {
  // The two mode switches return before the number parser, which would reject the '?', and they
  // leave a pending wrap alone.
  if (params == "?25" && (final_byte == 'h' || final_byte == 'l')) {
    cursor_visible_ = final_byte == 'h';
    return true;
  }
  if (params == "4" && (final_byte == 'h' || final_byte == 'l')) {
    inserting_ = final_byte == 'h';  // IRM
    return true;
  }
  std::vector<int> p;
  if (!params.empty()) {
    // Each ';' opens a new number starting at 0, so "5;" yields 5 and 0.
    p.push_back(0);
    for (const char c : params) {
      if (c == ';') {
        p.push_back(0);
      } else if (c >= '0' && c <= '9') {
        p.back() = p.back() * 10 + (c - '0');
      } else {
        return fail("parameter byte " + std::string(1, c));
      }
    }
  }
  // A missing parameter and a 0 both stand for the default.
  auto arg = [&](std::size_t k, int def) { return k < p.size() && p[k] != 0 ? p[k] : def; };
  // Cursor movements end a pending wrap, so it is cleared up front. The cases that do not move the
  // cursor put it back or test the saved value.
  const bool was_pending = wrap_pending_;
  wrap_pending_ = false;
  switch (final_byte) {
    case 'H':
      // Positions are counted from 1 in the sequence and from 0 here: "5;10" gives row 4, column
      // 9.
      row_ = arg(0, 1) - 1;
      col_ = arg(1, 1) - 1;
      break;
    case 'A':
      row_ -= arg(0, 1);
      break;
    case 'B':
      row_ += arg(0, 1);
      break;
    case 'C':
      col_ += arg(0, 1);
      break;
    case 'D':
      col_ -= arg(0, 1);
      break;
    case 'G':
      col_ = arg(0, 1) - 1;
      break;
    case 'd':
      row_ = arg(0, 1) - 1;
      break;
    case 'J':
      if (arg(0, 0) != 2) return fail("only ED 2 is expected");
      for (Cell& c : cells_) c = Cell{' ', fore_, back_};
      wrap_pending_ = was_pending;
      break;
    case 'X': {
      // ECH: n cells from the cursor become blanks in the current colours (xterm keeps the whole
      // colour pair; only the background shows); the cursor stays. Whether ECH also ends a
      // pending wrap differs between terminals, so a renderer must not rely on either.
      if (was_pending) return fail("ECH while a wrap is pending");
      // Cut off at the end of the row: 40 cells from column 70 of 80 become 10.
      const int n = std::min(arg(0, 1), cols_ - col_);
      for (int k = 0; k < n; ++k) at(row_, col_ + k) = Cell{' ', fore_, back_};
      return true;
    }
    case 'r':
      // DECSTBM: the scroll margins; without parameters the whole screen. The cursor goes home.
      top_margin_ = arg(0, 1) - 1;
      // Without parameters the margins become 0 and rows_ - 1, which next_row treats as no margins
      // at all.
      bottom_margin_ = arg(1, rows_) - 1;
      if (top_margin_ >= bottom_margin_ || bottom_margin_ >= rows_) return fail("bad margins");
      row_ = col_ = 0;
      break;
    case 'm':
      wrap_pending_ = was_pending;
      return sgr(p);
    case 'b': {
      // The wrap is restored because print acts on it: a repeat may run past the end of the row
      // like typed characters.
      wrap_pending_ = was_pending;
      if (last_ == 0) return fail("REP not directly after the character it repeats");
      if (rep_ascii_only_ && last_ >= 0x80) return fail("REP of a character beyond ASCII");
      // The count comes on top of the character already printed, so "A" with a repeat of 3 fills
      // four cells.
      const int n = arg(0, 1);
      const char32_t glyph = last_;
      for (int k = 0; k < n; ++k) {
        if (!print(glyph)) return false;
      }
      last_ = 0;  // a repeat is not itself repeated
      return true;
    }
    default:
      return fail(std::string("unexpected CSI final ") + final_byte);
  }
  // A real terminal would stop the cursor at the edge. Here a movement beyond it is a fault, so a
  // renderer that miscounts is noticed.
  if (row_ < 0 || row_ >= rows_ || col_ < 0 || col_ >= cols_)
    return fail("cursor moved off screen");
  return true;
}

bool VtScreen::sgr(const std::vector<int>& p) {
  if (p.empty()) return fail("SGR without parameters");
  for (std::size_t k = 0; k < p.size(); ++k) {
    const int v = p[k];
    if (v == 0) {
      // -1 is the terminal's own default colour. It equals no attribute's colour, so a cell drawn
      // after a reset without new colours fails the comparison.
      fore_ = back_ = -1;
    } else if (v >= 30 && v <= 37) {
      fore_ = pc_from_ansi(v - 30);
    } else if (v >= 90 && v <= 97) {
      // The bright colours continue the ANSI numbering at 8, so 91 looks up ANSI colour 9.
      fore_ = pc_from_ansi(v - 90 + 8);
    } else if (v >= 40 && v <= 47) {
      back_ = pc_from_ansi(v - 40);
    } else if (v >= 100 && v <= 107) {
      back_ = pc_from_ansi(v - 100 + 8);
    } else if ((v == 38 || v == 48) && k + 4 < p.size() && p[k + 1] == 2) {
      (v == 38 ? fore_ : back_) = pc_from_rgb(p[k + 2], p[k + 3], p[k + 4]);
      // Skips the 2 and the three colour values; the loop's own step then passes the 38 or 48.
      k += 4;
    } else {
      return fail("SGR parameter " + std::to_string(v));
    }
  }
  return true;
}

// Returns an empty string on a match, otherwise the first difference. The frame's upper left cell
// is expected at top, left, and cells of the terminal outside the frame are not examined.
std::string VtScreen::compare(const Frame& frame, int top, int left) const {
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenCols; ++c) {
      const tk::Cell want = frame.grid.at(r, c);
      const Cell& got = at(top + r, left + c);
      const char32_t want_glyph = decode_utf8(term::cp437_to_utf8(want.ch));
      // The attribute splits into two colours: 0x1F asks for foreground 15 on background 1.
      if (got.glyph != want_glyph || got.fore != (want.attr & 15) || got.back != (want.attr >> 4)) {
        return "cell " + std::to_string(r) + "," + std::to_string(c) + ": glyph " +
               std::to_string(got.glyph) + " fore " + std::to_string(got.fore) + " back " +
               std::to_string(got.back) + ", want glyph " + std::to_string(want_glyph) + " attr " +
               std::to_string(want.attr);
      }
    }
  }
  // The position counts only for a visible cursor. A pending wrap is a difference even at the
  // right coordinates, because the next character would land on another row.
  if (cursor_visible_ != frame.cursor_visible) return "cursor visibility differs";
  if (frame.cursor_visible &&
      (row_ != top + frame.cursor_row || col_ != left + frame.cursor_col || wrap_pending_)) {
    return "caret at " + std::to_string(row_) + "," + std::to_string(col_);
  }
  return {};
}

}  // namespace tk::testing_support
