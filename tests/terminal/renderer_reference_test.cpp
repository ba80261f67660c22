// The renderer takes shortcuts to find and write what changed (whole words compared at once,
// stretches of text copied in one go, costs weighed without building the moves). None of them
// may change a byte: over long runs of the changes a session makes, it must send exactly what
// the plain rules send, with every set of options and wherever the screen sits.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "tests/support/screen_frames.h"
#include "tests/terminal/reference_option_sets.h"
#include "tests/terminal/reference_renderer.h"
#include "tests/terminal/window_shadow.h"
#include "toolkit/terminal/renderer.h"

namespace tk {
namespace {

using testing_support::ReferenceRenderer;

// Five lines of a list of unit pairs from first on, one of them selected, as scrolling shows it:
// the lines share their colours and often their first letters, so that rows differ in stretches
// with unchanged cells between them.
void paint_list(Frame& frame, int first, int selected) {
  static constexpr std::string_view kItems[] = {
      "acres - hectares",
      "attoJoules - electron volts",
      "calories - B.T.U.'s",
      "Celsius - Fahrenheit",
      "centimetres - feet",
      "centimetres - inches",
      "centimetres^2 - inches^2",
      "cubic feet - litres",
      "feet - metres",
      "feet^2 - metres^2",
      "gallons - litres",
      "hectolitres - bushels (US)",
  };
  constexpr int kLines = 5, kItemCount = sizeof kItems / sizeof kItems[0];
  for (int line = 0; line < kLines; ++line) {
    const int item = (first + line) % kItemCount;
    const std::uint8_t attr =
        item == selected ? testing_support::kListSelectedAttr : testing_support::kListAttr;
    const int row = testing_support::kListTop + line;
    for (int c = 0; c < testing_support::kListWidth; ++c)
      frame.grid.at(row, testing_support::kListLeft + c) = Cell{' ', attr};
    const std::string_view text = kItems[item];
    for (std::size_t i = 0; i < text.size(); ++i)
      frame.grid.at(row, testing_support::kListLeft + 1 + static_cast<int>(i)) =
          Cell{static_cast<std::uint8_t>(text[i]), attr};
    frame.touched.add(row);
  }
}

// A window of text as the help window or the control panel shows it, at a random place and of a
// random size up to the whole screen: a frame of box lines, lines of words in one of a few colour
// pairs with runs of blanks, doubled letters and the odd PC glyph, and a shadow to the right and
// below.
void paint_window(Frame& frame, std::mt19937& rng) {
  static constexpr std::string_view kWords[] = {
      "Press",       "F1",       "for",    "help;", "Tab",     "&",        "Shift",
      "+",           "Tab",      "to",     "move",  "between", "the",      "controls.",
      "Arrow",       "keys",     "scroll", "lines", "and",     "select",   "a",
      "pair",        "of",       "units,", "then",  "Enter",   "converts", "it.",
      "millilitres", "B.T.U.'s", "    ",   "\xB0",  "\xFE",    "--"};
  static constexpr std::uint8_t kTextAttrs[] = {0x70, 0x7F, 0x1F, 0x30, 0x07};
  const int height = 10 + static_cast<int>(rng() % 16), width = 40 + static_cast<int>(rng() % 41);
  const int top = static_cast<int>(rng() % static_cast<unsigned>(kScreenRows - height + 1));
  const int left = static_cast<int>(rng() % static_cast<unsigned>(kScreenCols - width + 1));
  const std::uint8_t frame_attr = rng() % 2 == 0 ? 0x70 : 0x1F;
  for (int row = top; row < top + height; ++row) {
    const bool edge = row == top || row == top + height - 1;
    const std::uint8_t attr = kTextAttrs[rng() % 5];
    int col = left + 1;
    // Words until the line is full, then blanks to the frame.
    while (!edge && col < left + width - 1) {
      const std::string_view word = kWords[rng() % (sizeof kWords / sizeof kWords[0])];
      for (std::size_t i = 0; i < word.size() && col < left + width - 1; ++i, ++col)
        frame.grid.at(row, col) = Cell{static_cast<std::uint8_t>(word[i]), attr};
      if (col < left + width - 1) frame.grid.at(row, col++) = Cell{' ', attr};
    }
    for (int c = left; c < left + width; ++c) {
      const bool side = c == left || c == left + width - 1;
      if (!edge && !side) continue;
      const std::uint8_t glyph = !edge   ? std::uint8_t{0xB3}
                                 : !side ? std::uint8_t{0xC4}
                                 : row == top
                                     ? (c == left ? std::uint8_t{0xDA} : std::uint8_t{0xBF})
                                 : c == left ? std::uint8_t{0xC0}
                                             : std::uint8_t{0xD9};
      frame.grid.at(row, c) = Cell{glyph, frame_attr};
    }
  }
  cast_shadow(frame, top, left, height, width);
}

// One step of a session: what changes, and which rows the frame names as touched (always the
// changed ones, often more).
void change(Frame& frame, std::mt19937& rng, int& list_top, int& selected) {
  frame.touched.clear();
  const auto span = [&](int row, int col, int len, Cell cell) {
    for (int c = col; c < col + len && c < kScreenCols; ++c) frame.grid.at(row, c) = cell;
    frame.touched.add(row);
  };
  switch (rng() % 9) {
    case 0:
    case 1: {  // the selection moves, and the list scrolls when it leaves the five lines
      selected = (selected + (rng() % 2 == 0 ? 1 : 11)) % 12;
      if (selected < list_top || selected >= list_top + 5)
        list_top = rng() % 2 == 0 ? selected : (selected + 8) % 12;
      paint_list(frame, list_top, selected);
      break;
    }
    case 2: {  // typed at the caret, the character before it deleted, or (at the end of a
               // full box) the text shifted under a caret that stays
      const int row = testing_support::kTextBoxRow;
      const int left = testing_support::kTextBoxLeft;
      const std::uint8_t digit = static_cast<std::uint8_t>('0' + rng() % 10);
      frame.cursor_row = row;
      frame.cursor_visible = true;
      switch (rng() % 3) {
        case 0:
          frame.grid.at(row, frame.cursor_col) = Cell{digit, 0x1E};
          if (frame.cursor_col + 1 < kScreenCols) ++frame.cursor_col;
          break;
        case 1:
          if (frame.cursor_col > left) --frame.cursor_col;
          frame.grid.at(row, frame.cursor_col) = Cell{' ', 0x1E};
          break;
        default:
          if (frame.cursor_col > left) frame.grid.at(row, frame.cursor_col - 1) = Cell{digit, 0x1E};
          break;
      }
      frame.touched.add(row);
      break;
    }
    case 3: {  // scattered small changes, a third of them blanks in a few colours
      const int changes = static_cast<int>(rng() % 12) + 1;
      for (int k = 0; k < changes; ++k) {
        const bool blank = rng() % 3 == 0;
        const Cell cell = blank ? Cell{rng() % 4 == 0 ? std::uint8_t{0} : std::uint8_t{' '},
                                       static_cast<std::uint8_t>(0x70 + rng() % 3)}
                                : Cell{static_cast<std::uint8_t>(rng() % 256),
                                       static_cast<std::uint8_t>(rng() % 256)};
        span(static_cast<int>(rng() % 25), static_cast<int>(rng() % 80),
             static_cast<int>(rng() % (blank ? 40 : 12)) + 1, cell);
      }
      break;
    }
    case 4: {  // text in one of the colours a selection move leaves in force: letters, runs of
               // them, blanks, and characters at the edges of printable ASCII
      static constexpr std::uint8_t kAttrs[] = {0x70, 0x1F, 0x07};
      static constexpr std::uint8_t kOdd[] = {'~', 0x7f, 0x1f, ' ', '!', 0, 0xb0, 'z'};
      const int row = static_cast<int>(rng() % 25);
      const std::uint8_t attr = kAttrs[rng() % 3];
      const int left = static_cast<int>(rng() % 60);
      std::uint8_t ch = 'a';
      for (int c = left; c < left + 8 + static_cast<int>(rng() % 24) && c < kScreenCols; ++c) {
        // Half the time the character before again: runs of two, three and more.
        if (rng() % 2 == 0) ch = rng() % 5 == 0 ? kOdd[rng() % 8] : 'a' + c % 26;
        frame.grid.at(row, c) = Cell{ch, attr};
      }
      frame.touched.add(row);
      break;
    }
    case 5: {  // a window opens or closes: many rows, too many to weigh their order
      const int top = static_cast<int>(rng() % 10), left = static_cast<int>(rng() % 40);
      const Cell cell{static_cast<std::uint8_t>(rng() % 2 == 0 ? ' ' : 176),
                      static_cast<std::uint8_t>(rng() % 256)};
      for (int row = top; row < top + 12; ++row) span(row, left, 40, cell);
      break;
    }
    case 7: {  // a large window opens over what is there (help, a resize, Ctrl+L): most of the
               // screen rewritten with frame lines, lines of text and their shadow
      paint_window(frame, rng);
      break;
    }
    case 6: {  // only the caret moves, shows or hides
      frame.cursor_visible = rng() % 4 != 0;
      frame.cursor_row = static_cast<int>(rng() % 25);
      frame.cursor_col = static_cast<int>(rng() % 80);
      break;
    }
    default:  // nothing changes
      break;
  }
  const int extra = static_cast<int>(rng() % 25);
  frame.touched.add_rows(extra, extra + static_cast<int>(rng() % 4));
  if (rng() % 10 == 0) frame.touched = RowSet::first(kScreenRows);
}

TEST(RendererReference, EveryFrameOfALongSessionSendsWhatThePlainRulesSend) {
  const ScreenOffset offsets[] = {{0, 0, 80}, {1, 1, 83}, {7, 20, 120}, {0, 0, 81}};
  testing_support::for_each_option_set(
      offsets, testing_support::TrueColourSets::Every,
      [](Renderer& renderer, ReferenceRenderer& reference, std::mt19937& rng) {
        Frame frame = testing_support::desktop_with_window();
        int list_top = 0, selected = 0;
        for (int step = 0; step < 400; ++step) {
          if (step > 0) change(frame, rng, list_top, selected);
          if (rng() % 60 == 0) {
            renderer.invalidate();
            reference.invalidate();
          } else if (rng() % 60 == 0) {
            renderer.forget_terminal();
            reference.forget_terminal();
          }
          ASSERT_EQ(renderer.render(frame), reference.render(frame)) << "step " << step;
        }
      });
}

// A row of runs of random length from a small set of cells: blanks (a space or the null byte)
// in the colours in force or others, letters, printable ASCII's last character, DEL's PC glyph,
// glyphs of one to three bytes in UTF-8; runs often end at the sixteen-cell blocks' edges, where
// the row's masks are joined, and some rows are one cell repeated.
void paint_runs(Frame& frame, int row, std::mt19937& rng) {
  static constexpr Cell kCells[] = {{' ', 0x70},  {0, 0x70},    {' ', 0x07},  {'a', 0x70},
                                    {'b', 0x70},  {'~', 0x1F},  {0x7F, 0x70}, {0xB0, 0x07},
                                    {0xC4, 0x70}, {0x10, 0x7F}, {0xE6, 0x70}, {0xB3, 0x70}};
  constexpr int kCellCount = sizeof kCells / sizeof kCells[0];
  Cell* const cells = frame.grid.row_cells(row);
  if (rng() % 8 == 0) {
    const Cell one = kCells[rng() % kCellCount];
    for (int col = 0; col < kScreenCols; ++col) cells[col] = one;
    return;
  }
  int col = 0;
  while (col < kScreenCols) {
    int length = 1 + static_cast<int>(rng() % (rng() % 3 == 0 ? 20 : 4));
    if (rng() % 4 == 0)
      length = std::max(1, (col / 16 + 1) * 16 - col + static_cast<int>(rng() % 3) - 1);
    const Cell cell = kCells[rng() % kCellCount];
    for (int end = std::min(col + length, kScreenCols); col < end; ++col) cells[col] = cell;
  }
}

TEST(RendererReference, FramesDrawnInFullAndRowsChangedAcrossSendWhatThePlainRulesSend) {
  const ScreenOffset offsets[] = {{0, 0, 80}, {9, 26, 132}, {0, 0, 81}, {2, 10, 90}};
  testing_support::for_each_option_set(
      offsets, testing_support::TrueColourSets::OneOfFour,
      [](Renderer& renderer, ReferenceRenderer& reference, std::mt19937& rng) {
        Frame frame;
        for (int step = 0; step < 60; ++step) {
          // Every third frame is drawn in full; the others change rows across or in part.
          if (step % 3 == 0) {
            renderer.invalidate();
            reference.invalidate();
          }
          frame.touched = RowSet::first(kScreenRows);
          for (int row = 0; row < kScreenRows; ++row) {
            if (step % 3 == 0 || rng() % 3 == 0) paint_runs(frame, row, rng);
          }
          ASSERT_EQ(renderer.render(frame), reference.render(frame)) << "step " << step;
        }
      });
}

// The move from a row's end to the next row's start is remembered from row to row: from another
// placement of the screen the same columns of the terminal lead elsewhere. Rows that end at the
// terminal's column 80, written out at the first placement and erased at the second.
TEST(RendererReference, AMoveRememberedAtOnePlacementIsNotMadeAtAnother) {
  Frame written, erased;
  for (int row = 0; row < kScreenRows; ++row) {
    for (int col = 0; col < kScreenCols; ++col) {
      written.grid.at(row, col) = Cell{'a', 0x07};
      erased.grid.at(row, col) = Cell{static_cast<std::uint8_t>(col < 70 ? 'a' : ' '), 0x07};
    }
  }
  const RenderOptions options{true, false, Repeat::Off, true};
  Renderer renderer(options);
  ReferenceRenderer reference(options);
  for (const auto& [offset, frame] : {std::pair{ScreenOffset{0, 0, 100}, &written},
                                      std::pair{ScreenOffset{0, 10, 100}, &erased}}) {
    renderer.set_offset(offset);
    reference.set_offset(offset);
    ASSERT_EQ(renderer.render(*frame), reference.render(*frame)) << "at column " << offset.col;
  }
}

}  // namespace
}  // namespace tk
