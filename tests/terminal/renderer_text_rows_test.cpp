// Rows that change as a list's lines do, text in one colour pair where the new line shares some
// letters with the old one and ends in blanks, are sent as their characters without weighing
// runs, erases or moves inside them. Around the edges of that shape (unchanged gaps of three and
// four cells, three and four equal cells, blanks at the end partly unchanged, a cell in other
// colours or a PC glyph, the row's first and last columns) every frame must still send exactly
// what the plain rules send.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/support/screen_frames.h"
#include "tests/terminal/reference_option_sets.h"
#include "tests/terminal/reference_renderer.h"
#include "toolkit/terminal/renderer.h"

namespace tk {
namespace {

using testing_support::ReferenceRenderer;

int any(std::mt19937& rng, int n) {
  return static_cast<int>(rng() % static_cast<unsigned>(n));
}

// New text over a stretch of one row: letters of a small alphabet, so that many fall on the same
// letter as before (unchanged gaps) or on the letter beside them (runs), sometimes a blank,
// rarely a cell that breaks the shape; then, as often as not, a run of blanks of which the first
// or last few may be blank already.
void rewrite_stretch(Frame& frame, std::mt19937& rng) {
  static constexpr std::uint8_t kAttrs[] = {0x70, 0x1F, 0x07};
  static constexpr std::uint8_t kLetters[] = {'a', 'b', 'c', ' '};
  static constexpr std::uint8_t kOdd[] = {0xB3, 0x00, 0x1F, 0x7F, '~', 'z'};
  const int row = any(rng, kScreenRows);
  const std::uint8_t attr = kAttrs[any(rng, 3)];
  const int first = any(rng, 4) == 0 ? 0 : any(rng, kScreenCols);
  const int length = 1 + any(rng, any(rng, 3) == 0 ? kScreenCols : 40);
  const int text_end = std::min(kScreenCols, first + length);
  for (int col = first; col < text_end; ++col) {
    Cell& cell = frame.grid.at(row, col);
    if (any(rng, 3) == 0) continue;  // left as it was: unchanged when it was text already
    cell = Cell{kLetters[any(rng, 4)], attr};
    if (any(rng, 40) == 0) cell.ch = kOdd[any(rng, 6)];
    if (any(rng, 40) == 0) cell.attr = kAttrs[any(rng, 3)];
  }
  if (any(rng, 2) == 0) {
    const int blanks_end = std::min(kScreenCols, text_end + any(rng, 12));
    for (int col = text_end; col < blanks_end; ++col) frame.grid.at(row, col) = Cell{' ', attr};
  }
  frame.touched.add(row);
}

TEST(RendererTextRows, RowsOfTextInOneColourPairSendWhatThePlainRulesSend) {
  const ScreenOffset offsets[] = {{0, 0, 80}, {1, 1, 83}, {7, 20, 120}, {0, 0, 81}};
  testing_support::for_each_option_set(
      offsets, testing_support::TrueColourSets::Every,
      [](Renderer& renderer, ReferenceRenderer& reference, std::mt19937& rng) {
        Frame frame = testing_support::desktop_with_window();
        frame.cursor_visible = false;
        for (int step = 0; step < 300; ++step) {
          if (step > 0) {
            frame.touched.clear();
            // One row, as a selection move within the shown lines, or a few, as a scroll.
            for (int rows = any(rng, 3) == 0 ? 1 + any(rng, 6) : 1; rows > 0; --rows)
              rewrite_stretch(frame, rng);
          }
          ASSERT_EQ(renderer.render(frame), reference.render(frame)) << "step " << step;
        }
      });
}

}  // namespace
}  // namespace tk
