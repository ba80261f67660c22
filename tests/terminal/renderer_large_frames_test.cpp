// The frames that rewrite most of the screen, where the renderer's cost per byte counts most: a
// window opening over others and closing again, a full frame after the terminal was resized
// (the screen at a new place in a terminal of another size, whatever it showed before), and
// Ctrl+L after stray output garbled the terminal. Applied to a model terminal, the bytes of
// every one of them must show exactly the frame, with every option of the renderer.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/support/screen_frames.h"
#include "tests/support/vt_screen.h"
#include "tests/terminal/window_shadow.h"
#include "toolkit/terminal/renderer.h"
#include "toolkit/terminal/screen_placement.h"

namespace tk {
namespace {

using testing_support::VtScreen;

int any(std::mt19937& rng, int n) {
  return static_cast<int>(rng() % static_cast<unsigned>(n));
}

// A window of text as the help window or a message box shows it, at a random place and of a
// random size up to the whole screen, over what the frame shows: a frame of box lines, words in
// a few colours with blanks and PC glyphs between them, and a shadow. Its rows are touched.
void open_window(Frame& frame, std::mt19937& rng) {
  // The PC glyphs in the control characters' places (0x01 to 0x1F and 0x7F) among the words: a
  // terminal would take them as controls if they went out as they are.
  static constexpr const char* kWords[] = {
      "Press",    "F1",   "for",    "help;",    "Tab",  "to",       "move",     "litres",
      "\xB0",     "\xFE", "      ", "--",       "OK",   "Cancel",   "the",      "units",
      "B.T.U.'s", "a",    "\x7F",   "\x01\x02", "\x1B", "\x0D\x0A", "\x10\x11", "\x1F"};
  static constexpr std::uint8_t kAttrs[] = {0x70, 0x7F, 0x1F, 0x30, 0x07, 0x4E};
  const int height = 6 + any(rng, 20), width = 20 + any(rng, 61);
  const int top = any(rng, kScreenRows - height + 1), left = any(rng, kScreenCols - width + 1);
  const std::uint8_t border = kAttrs[any(rng, 6)];
  for (int row = top; row < top + height; ++row) {
    const std::uint8_t attr = kAttrs[any(rng, 6)];
    int col = left;
    while (col < left + width) {
      const std::string word = kWords[any(rng, sizeof kWords / sizeof kWords[0])];
      for (std::size_t i = 0; i <= word.size() && col < left + width; ++i, ++col)
        frame.grid.at(row, col) =
            Cell{static_cast<std::uint8_t>(i < word.size() ? word[i] : ' '), attr};
    }
    const bool edge = row == top || row == top + height - 1;
    frame.grid.at(row, left) = Cell{static_cast<std::uint8_t>(edge ? 0xDA : 0xB3), border};
    frame.grid.at(row, left + width - 1) =
        Cell{static_cast<std::uint8_t>(edge ? 0xBF : 0xB3), border};
    for (int c = left + 1; edge && c < left + width - 1; ++c)
      frame.grid.at(row, c) = Cell{0xC4, border};
  }
  cast_shadow(frame, top, left, height, width);
}

// What another program or a terminal that reflowed its lines may leave anywhere on it: text in
// odd colours, and the colours left set; with modes, also the modes another program may leave
// behind (line drawing in G0 or shifted to G1, insert mode, a scrolling region, the cursor on).
std::string stray_output(std::mt19937& rng, int rows, int cols, bool modes = false) {
  std::string out;
  for (int k = 0; k < 12; ++k) {
    // Never the last row's last cell: the model terminal would scroll.
    const int row = any(rng, rows - 1) + 1, col = any(rng, cols - 20) + 1;
    out += "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H\x1b[3" +
           std::to_string(any(rng, 8)) + ";4" + std::to_string(any(rng, 8)) + "m";
    out += std::string(static_cast<std::size_t>(1 + any(rng, 18)), static_cast<char>('a' + k));
  }
  static constexpr const char* kModes[] = {"\x1b(0", "\x1b)0\x0e", "\x1b[4h", "\x1b[3;10r",
                                           "\x1b[?25h"};
  for (const char* mode : kModes) {
    if (modes && rng() % 2 == 0) out += mode;
  }
  return out;
}

struct TerminalSize {
  int rows, cols;
};

// Every cell of the terminal outside the screen is blank: no leftovers of a placement before.
std::string outside_the_screen(const VtScreen& vt, TerminalSize size, const Placement& at) {
  for (int row = 0; row < size.rows; ++row) {
    for (int col = 0; col < size.cols; ++col) {
      const bool inside = row >= at.row_offset && row < at.row_offset + kScreenRows &&
                          col >= at.col_offset && col < at.col_offset + kScreenCols;
      if (!inside && vt.glyph(row, col) != U' ')
        return "terminal cell " + std::to_string(row) + "," + std::to_string(col) +
               " outside the screen is not blank";
    }
  }
  return {};
}

TEST(RendererLargeFrames, WindowsResizesAndRefreshesShowExactlyTheFrame) {
  static constexpr TerminalSize kSizes[] = {{25, 80}, {43, 132}, {30, 100}, {25, 81}, {26, 80}};
  int options_tried = 0;
  for (const Repeat repeat : {Repeat::Any, Repeat::Ascii, Repeat::Off}) {
    for (const bool truecolor : {false, true}) {
      for (const bool erase : {true, false}) {
        const RenderOptions options{true, truecolor, repeat, erase};
        SCOPED_TRACE(::testing::Message()
                     << "repeat " << static_cast<int>(repeat) << (truecolor ? ", truecolour" : "")
                     << (erase ? ", ECH" : ""));
        std::mt19937 rng(static_cast<unsigned>(++options_tried));
        Renderer renderer(options);
        TerminalSize size = kSizes[0];
        Placement at = place_screen(size.rows, size.cols);
        VtScreen vt(size.rows, size.cols, repeat == Repeat::Ascii);
        Frame frame = testing_support::desktop_with_window();
        // The frames under the windows open now, to close them again.
        std::vector<Frame> below;
        std::string what = "first frame";
        for (int step = 0; step < 150; ++step) {
          if (step > 0) {
            frame.touched.clear();
            switch (rng() % 4) {
              case 0:
              case 1:
                if (below.size() < 4 && rng() % 3 != 0) {
                  below.push_back(frame);
                  open_window(frame, rng);
                  what = "a window opens";
                } else if (!below.empty()) {
                  // What the window covered comes back: a composition marks all of its rows.
                  const Frame under = below.back();
                  below.pop_back();
                  for (int row = 0; row < kScreenRows; ++row) {
                    for (int col = 0; col < kScreenCols; ++col) {
                      if (frame.grid.at(row, col) == under.grid.at(row, col)) continue;
                      frame.touched.add(row);
                      break;
                    }
                  }
                  frame.grid = under.grid;
                  what = "a window closes";
                }
                break;
              case 2: {
                // A resize: the terminal's cells are the reflowed old ones, or whatever.
                size = kSizes[any(rng, sizeof kSizes / sizeof kSizes[0])];
                at = place_screen(size.rows, size.cols);
                vt = VtScreen(size.rows, size.cols, repeat == Repeat::Ascii);
                ASSERT_TRUE(vt.apply(stray_output(rng, size.rows, size.cols))) << vt.error();
                renderer.set_offset(screen_offset(at));
                renderer.invalidate();
                what = "a resize to " + std::to_string(size.cols) + "x" + std::to_string(size.rows);
                break;
              }
              default:
                // Ctrl+L after another program wrote over the screen.
                ASSERT_TRUE(vt.apply(stray_output(rng, size.rows, size.cols, true))) << vt.error();
                renderer.forget_terminal();
                what = "Ctrl+L";
                break;
            }
            frame.cursor_visible = rng() % 2 == 0;
            frame.cursor_row = any(rng, kScreenRows);
            frame.cursor_col = any(rng, kScreenCols);
          }
          SCOPED_TRACE("step " + std::to_string(step) + ": " + what);
          ASSERT_TRUE(vt.apply(renderer.render(frame))) << vt.error();
          ASSERT_EQ(vt.compare(frame, at.row_offset, at.col_offset), "");
          ASSERT_EQ(outside_the_screen(vt, size, at), "");
        }
      }
    }
  }
}

}  // namespace
}  // namespace tk
