#include "toolkit/terminal/renderer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/support/screen_frames.h"
#include "tests/support/vt_screen.h"

namespace tk {
namespace {

using testing_support::VtScreen;

std::size_t count(const std::string& haystack, const std::string& needle) {
  std::size_t n = 0;
  for (std::size_t pos = haystack.find(needle); pos != std::string::npos;
       pos = haystack.find(needle, pos + 1)) {
    ++n;
  }
  return n;
}

// Escape sequences ending in final_byte ("ESC [ ... H").
std::size_t count_csi(const std::string& s, char final_byte) {
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if (s[i] != '\x1b' || s[i + 1] != '[') continue;
    std::size_t j = i + 2;
    while (j < s.size() && ((s[j] >= '0' && s[j] <= '9') || s[j] == ';' || s[j] == '?')) ++j;
    if (j < s.size() && s[j] == final_byte) ++n;
  }
  return n;
}

const char* repeat_name(Repeat r) {
  return r == Repeat::Any ? "REP" : r == Repeat::Ascii ? "REP of ASCII" : "no REP";
}

Frame blank_frame() {
  Frame f;
  f.grid.fill(Cell{' ', 0x07});
  return f;
}

TEST(Renderer, FirstFrameIsDrawnInFullAndShowsExactlyTheFrame) {
  for (const Repeat repeat : {Repeat::Any, Repeat::Ascii, Repeat::Off}) {
    for (const bool truecolor : {false, true}) {
      SCOPED_TRACE(std::string(repeat_name(repeat)) + (truecolor ? ", truecolor" : ", 16 colours"));
      Renderer r(RenderOptions{true, truecolor, repeat});
      const Frame frame = testing_support::desktop_with_window();
      const std::string bytes = r.render(frame);
      EXPECT_EQ(bytes.find("\x1b[0m\x1b[2J"), 0u);
      VtScreen vt(25, 80, repeat == Repeat::Ascii);
      ASSERT_TRUE(vt.apply(bytes)) << vt.error();
      EXPECT_EQ(vt.compare(frame, 0, 0), "");
      EXPECT_EQ(count(bytes, "\x1b[?25h"), 1u);
      if (repeat != Repeat::Any) {
        EXPECT_EQ(count(bytes, "\xe2\x96\x91"), 2000u - 63u * 17u);
      }
    }
  }
}

TEST(Renderer, UnchangedFrameSendsNothing) {
  Renderer r;
  const Frame frame = testing_support::desktop_with_window();
  r.render(frame);
  EXPECT_EQ(r.render(frame), "");
}

TEST(Renderer, OneChangedCellIsOneMoveOneColourAndOneCharacter) {
  Renderer r;
  Frame frame = blank_frame();
  r.render(frame);
  frame.grid.at(10, 40) = Cell{'X', 0x1E};
  const std::string bytes = r.render(frame);
  EXPECT_EQ(bytes, "\x1b[11;41H\x1b[93;44mX");
}

TEST(Renderer, AdjacentChangedCellsShareOneMove) {
  Renderer r;
  Frame frame = blank_frame();
  r.render(frame);
  frame.grid.at(5, 10) = Cell{'A', 0x07};
  frame.grid.at(5, 11) = Cell{'B', 0x07};
  const std::string bytes = r.render(frame);
  EXPECT_EQ(count_csi(bytes, 'H'), 1u);
  EXPECT_EQ(count_csi(bytes, 'm'), 0u) << "the colours are already in force";
  EXPECT_NE(bytes.find("AB"), std::string::npos);
}

TEST(Renderer, NoColourChangeIsRepeated) {
  Renderer r;
  Frame frame = blank_frame();
  r.render(frame);
  // Scattered cells in one new colour: one SGR, however many moves.
  for (int row = 0; row < 25; row += 3) frame.grid.at(row, row * 3) = Cell{'#', 0x4E};
  const std::string first = r.render(frame);
  EXPECT_EQ(count_csi(first, 'm'), 1u);
  EXPECT_EQ(count(first, "\x1b[93;41m"), 1u);
  // The terminal still draws in that colour: a later change in it needs none.
  frame.grid.at(1, 1) = Cell{'%', 0x4E};
  EXPECT_EQ(count_csi(r.render(frame), 'm'), 0u);
  // Only the part that changes is named.
  frame.grid.at(2, 2) = Cell{'%', 0x4A};
  const std::string fore_only = r.render(frame);
  EXPECT_EQ(count_csi(fore_only, 'm'), 1u);
  EXPECT_EQ(fore_only.substr(fore_only.size() - 6), "\x1b[92m%");
}

// A selection that moves down: the new line is drawn in the colours still in force from the
// last frame first, then the old line, so that one SGR does for both.
TEST(Renderer, RowsInTheColoursInForceGoFirst) {
  Renderer r;
  Frame frame = blank_frame();
  VtScreen vt(25, 80);
  ASSERT_TRUE(vt.apply(r.render(frame))) << vt.error();
  const auto paint_line = [&frame](int row, std::uint8_t attr) {
    for (int c = 10; c < 30; ++c)
      frame.grid.at(row, c) = Cell{static_cast<std::uint8_t>('a' + c % 26), attr};
  };
  paint_line(3, 0x1F);
  ASSERT_TRUE(vt.apply(r.render(frame))) << vt.error();
  for (int row = 4; row < 8; ++row) {
    SCOPED_TRACE(row);
    paint_line(row - 1, 0x70);
    paint_line(row, 0x1F);
    const std::string bytes = r.render(frame);
    EXPECT_EQ(count_csi(bytes, 'm'), 1u);
    ASSERT_TRUE(vt.apply(bytes)) << vt.error();
    EXPECT_EQ(vt.compare(frame, 0, 0), "");
  }
}

TEST(Renderer, PcColoursMapToAnsiOrder) {
  struct ColourCase {
    std::uint8_t attr;
    std::string sgr;
  };
  const std::vector<ColourCase> cases = {
      {0x01, "\x1b[34;40m"}, {0x04, "\x1b[31;40m"},  {0x06, "\x1b[33;40m"}, {0x03, "\x1b[36;40m"},
      {0x0E, "\x1b[93;40m"}, {0x09, "\x1b[94;40m"},  {0x17, "\x1b[37;44m"}, {0xC0, "\x1b[30;101m"},
      {0x6F, "\x1b[97;43m"}, {0x85, "\x1b[35;100m"},
  };
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.attr));
    Renderer r;
    Frame frame = blank_frame();
    frame.grid.at(0, 0) = Cell{'x', c.attr};
    EXPECT_NE(r.render(frame).find(c.sgr + "x"), std::string::npos);
  }
}

TEST(Renderer, TruecolourUsesTheVgaPalette) {
  Renderer r(RenderOptions{true, true, Repeat::Any});
  Frame frame = blank_frame();
  frame.grid.at(0, 0) = Cell{'x', 0x1E};
  frame.grid.at(0, 1) = Cell{'y', 0x68};
  const std::string bytes = r.render(frame);
  EXPECT_NE(bytes.find("\x1b[38;2;255;255;85;48;2;0;0;170mx"), std::string::npos);
  EXPECT_NE(bytes.find("\x1b[38;2;85;85;85;48;2;170;85;0my"), std::string::npos);
}

TEST(Renderer, PcGlyphsInUtf8AndTheirAsciiStandIns) {
  struct GlyphCase {
    std::uint8_t ch;
    std::string utf8;
    char ascii;
  };
  const std::vector<GlyphCase> cases = {
      {218, "\xe2\x94\x8c", '+'},  // box corner
      {196, "\xe2\x94\x80", '-'}, {179, "\xe2\x94\x82", '|'},
      {205, "\xe2\x95\x90", '='}, {176, "\xe2\x96\x91", ':'},  // wallpapers from here
      {177, "\xe2\x96\x92", '%'}, {178, "\xe2\x96\x93", '#'},
      {2, "\xe2\x98\xbb", 'o'},   {254, "\xe2\x96\xa0", '#'},
      {219, "\xe2\x96\x88", '#'}, {13, "\xe2\x99\xaa", 'd'},
      {3, "\xe2\x99\xa5", '*'},   {1, "\xe2\x98\xba", 'o'},
      {127, "\xe2\x8c\x82", '^'}, {0, " ", ' '},
      {0x82, "\xc3\xa9", 'e'},
  };
  for (const GlyphCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ch));
    Frame frame = blank_frame();
    frame.grid.at(0, 0) = Cell{c.ch, 0x07};
    Renderer utf8(RenderOptions{true, false, Repeat::Off});
    Renderer ascii(RenderOptions{false, false, Repeat::Off});
    const std::string u = utf8.render(frame);
    const std::string a = ascii.render(frame);
    EXPECT_NE(u.find("\x1b[37;40m" + c.utf8), std::string::npos);
    EXPECT_NE(a.find(std::string("\x1b[37;40m") + c.ascii), std::string::npos);
    for (const char b : a) EXPECT_LT(static_cast<unsigned char>(b), 0x80);
  }
}

TEST(Renderer, RunsOfOneCellUseRepWhereShorter) {
  Renderer r;
  Frame frame = blank_frame();
  r.render(frame);
  for (int c = 0; c < 30; ++c) frame.grid.at(4, c) = Cell{176, 0x07};
  const std::string bytes = r.render(frame);
  EXPECT_NE(bytes.find("\xe2\x96\x91\x1b[29b"), std::string::npos);
  // Three spaces are cheaper written out.
  for (int c = 40; c < 43; ++c) frame.grid.at(4, c) = Cell{'-', 0x07};
  EXPECT_EQ(count_csi(r.render(frame), 'b'), 0u);
}

TEST(Renderer, AsciiOnlyRepeatWritesOtherGlyphsOut) {
  Renderer r(RenderOptions{true, false, Repeat::Ascii});
  Frame frame = blank_frame();
  r.render(frame);
  for (int c = 0; c < 30; ++c) frame.grid.at(4, c) = Cell{176, 0x07};
  for (int c = 40; c < 70; ++c) frame.grid.at(4, c) = Cell{'=', 0x07};
  const std::string bytes = r.render(frame);
  EXPECT_EQ(count(bytes, "\xe2\x96\x91"), 30u);
  EXPECT_NE(bytes.find("=\x1b[29b"), std::string::npos);
}

// Some terminals cancel a repeat after any other sequence, so a colour change or a cursor move
// must never come between a character and its REP: runs that start after a move, in new colours,
// next to each other and at the caret's row are drawn and then played to a terminal that takes
// REP only straight after its character.
TEST(Renderer, RepFollowsItsCharacterDirectly) {
  testing_support::VtScreen strict(25, 80);
  EXPECT_FALSE(strict.apply("x\x1b[31m\x1b[3b")) << "the model takes REP only after its character";

  Renderer r;
  VtScreen vt(25, 80);
  Frame frame = blank_frame();
  ASSERT_TRUE(vt.apply(r.render(frame))) << vt.error();
  for (int c = 0; c < 20; ++c) frame.grid.at(4, c) = Cell{176, 0x07};
  for (int c = 20; c < 40; ++c) frame.grid.at(4, c) = Cell{176, 0x1F};
  for (int c = 40; c < 60; ++c) frame.grid.at(4, c) = Cell{'=', 0x1F};
  for (int c = 10; c < 30; ++c) frame.grid.at(9, c) = Cell{219, 0x4E};
  for (int c = 60; c < 80; ++c) frame.grid.at(24, c) = Cell{'-', 0x70};
  frame.cursor_visible = true;
  frame.cursor_row = 9;
  frame.cursor_col = 31;
  const std::string bytes = r.render(frame);
  EXPECT_EQ(count_csi(bytes, 'b'), 5u);
  ASSERT_TRUE(vt.apply(bytes)) << vt.error();
  EXPECT_EQ(vt.compare(frame, 0, 0), "");
}

TEST(Renderer, CaretIsShownWhereTheFrameAsksAndHiddenWhileDrawing) {
  Renderer r;
  Frame frame = blank_frame();
  frame.cursor_visible = true;
  frame.cursor_row = 2;
  frame.cursor_col = 5;
  const std::string first = r.render(frame);
  EXPECT_EQ(first.substr(first.size() - 12), "\x1b[3;6H\x1b[?25h");

  frame.grid.at(20, 20) = Cell{'z', 0x07};
  const std::string change = r.render(frame);
  EXPECT_EQ(change.find("\x1b[?25l"), 0u);
  EXPECT_EQ(change.substr(change.size() - 6), "\x1b[?25h");

  // Moving only the caret needs no hiding.
  frame.cursor_col = 6;
  EXPECT_EQ(r.render(frame), "\x1b[C");

  frame.cursor_visible = false;
  EXPECT_EQ(r.render(frame), "\x1b[?25l");
}

TEST(Renderer, ScreenAtAnOffsetInALargerTerminal) {
  Renderer r;
  r.set_offset(ScreenOffset{2, 10, 100});
  Frame frame = testing_support::desktop_with_window();
  VtScreen vt(30, 100);
  ASSERT_TRUE(vt.apply(r.render(frame))) << vt.error();
  EXPECT_EQ(vt.compare(frame, 2, 10), "");
  EXPECT_EQ(vt.glyph(0, 0), U' ');
  EXPECT_EQ(vt.back(0, 0), -1) << "outside the screen: the terminal's own colours";
  frame.grid.at(0, 0) = Cell{'Q', 0x07};
  EXPECT_NE(r.render(frame).find("\x1b[3;11H"), std::string::npos);
}

TEST(Renderer, InvalidateDrawsEverythingAgain) {
  Renderer r;
  const Frame frame = testing_support::desktop_with_window();
  r.render(frame);
  r.invalidate();
  VtScreen vt(25, 80);
  // The terminal was cleared by someone else: only a full redraw restores it.
  ASSERT_TRUE(vt.apply(r.render(frame))) << vt.error();
  EXPECT_EQ(vt.compare(frame, 0, 0), "");
}

TEST(Renderer, ForgottenTerminalIsRestoredFromAnyStateStrayOutputLeft) {
  Renderer r;
  Frame frame = testing_support::desktop_with_window();
  frame.cursor_visible = true;
  frame.cursor_row = 12;
  frame.cursor_col = 40;
  VtScreen vt(25, 80);
  ASSERT_TRUE(vt.apply(r.render(frame))) << vt.error();
  ASSERT_TRUE(vt.cursor_visible());
  // Another process wrote over the screen, hid the cursor, left its colours set, narrowed the
  // scrolling region (as a progress bar at the foot of the screen does), was cut off while it
  // drew lines in the line-drawing character sets and left insert mode on.
  ASSERT_TRUE(
      vt.apply("\x1b[?25l\x1b[3;5H\x1b[31;42mstray output\x1b[20;1Hmore\x1b[5;10r"
               "\x1b(0\x1b)0\x0elqqk\x1b[4h"))
      << vt.error();
  r.forget_terminal();
  const std::string bytes = r.render(frame);
  ASSERT_TRUE(vt.apply(bytes)) << vt.error();
  // Cells, colours, caret position and the shown caret.
  EXPECT_EQ(vt.compare(frame, 0, 0), "");
  // The frames after it, drawn as changes, overwrite what they change.
  frame.grid.at(12, 30).ch = 'x';
  frame.touched.clear();
  frame.touched.add(12);
  ASSERT_TRUE(vt.apply(r.render(frame))) << vt.error();
  EXPECT_EQ(vt.compare(frame, 0, 0), "");
}

// Random sequences of small and large changes, checked against the model terminal after each
// frame, in terminals exactly 80 wide (autowrap at the right edge) and wider. A third of the
// changes are blanks in a few colours, over blanks already there too, so that erased runs meet
// the row's end, unchanged blanks and more changes after them.
TEST(Renderer, IncrementalFramesKeepTheTerminalEqualToTheFrame) {
  struct Geometry {
    int rows, cols, top, left;
  };
  for (const Geometry geo :
       {Geometry{25, 80, 0, 0}, Geometry{27, 83, 1, 1}, Geometry{40, 120, 7, 20}}) {
    for (const Repeat repeat : {Repeat::Any, Repeat::Ascii, Repeat::Off}) {
      for (const bool erase : {true, false}) {
        SCOPED_TRACE(std::to_string(geo.cols) + " columns, " + repeat_name(repeat) +
                     (erase ? ", ECH" : ", no ECH"));
        std::mt19937 rng(1234);
        Renderer r(RenderOptions{true, false, repeat, erase});
        r.set_offset(ScreenOffset{geo.top, geo.left, geo.cols});
        VtScreen vt(geo.rows, geo.cols, repeat == Repeat::Ascii);
        Frame frame = testing_support::desktop_with_window();
        std::size_t erases = 0;
        for (int step = 0; step < 200; ++step) {
          const int changes = static_cast<int>(rng() % 40);
          for (int k = 0; k < changes; ++k) {
            const int row = static_cast<int>(rng() % 25);
            const int col = static_cast<int>(rng() % 80);
            const bool blank = rng() % 3 == 0;
            const int len = static_cast<int>(rng() % (blank ? 40 : 12)) + 1;
            const Cell cell = blank ? Cell{' ', static_cast<std::uint8_t>(0x70 + rng() % 3)}
                                    : Cell{static_cast<std::uint8_t>(rng() % 256),
                                           static_cast<std::uint8_t>(rng() % 256)};
            for (int c = col; c < col + len && c < 80; ++c) frame.grid.at(row, c) = cell;
          }
          frame.cursor_visible = rng() % 2 == 0;
          frame.cursor_row = static_cast<int>(rng() % 25);
          frame.cursor_col = static_cast<int>(rng() % 80);
          const std::string bytes = r.render(frame);
          erases += count_csi(bytes, 'X');
          ASSERT_TRUE(vt.apply(bytes)) << "step " << step << ": " << vt.error();
          ASSERT_EQ(vt.compare(frame, geo.top, geo.left), "") << "step " << step;
        }
        if (erase) {
          EXPECT_GT(erases, 100u) << "the blank runs are meant to be erased";
        } else {
          EXPECT_EQ(erases, 0u);
        }
      }
    }
  }
}

// A frame that names the rows it may have changed is compared on those rows alone: told the
// truth (the changed rows and some that did not change), the renderer sends exactly what a full
// compare sends; a row left out is not looked at, so a change there stays unsent; and a
// terminal whose contents are unknown gets everything, whatever the frame names.
TEST(Renderer, OnlyTheTouchedRowsAreCompared) {
  std::mt19937 rng(99);
  Renderer limited;
  Renderer full;
  Frame frame = testing_support::desktop_with_window();
  limited.render(frame);
  full.render(frame);
  for (int step = 0; step < 300; ++step) {
    frame.touched.clear();
    const int changes = static_cast<int>(rng() % 4);
    for (int k = 0; k < changes; ++k) {
      const int row = static_cast<int>(rng() % 25);
      const int col = static_cast<int>(rng() % 70);
      const Cell cell{static_cast<std::uint8_t>('a' + rng() % 26),
                      static_cast<std::uint8_t>(rng() % 256)};
      for (int c = col; c < col + static_cast<int>(rng() % 10) + 1; ++c)
        frame.grid.at(row, c) = cell;
      frame.touched.add(row);
    }
    const int extra = static_cast<int>(rng() % 25);
    frame.touched.add_rows(extra, extra + static_cast<int>(rng() % 3));
    frame.cursor_visible = rng() % 2 == 0;
    frame.cursor_row = static_cast<int>(rng() % 25);
    frame.cursor_col = static_cast<int>(rng() % 80);
    Frame every_row = frame;
    every_row.touched = RowSet::first(kScreenRows);
    ASSERT_EQ(limited.render(frame), full.render(every_row)) << "step " << step;
  }

  frame.cursor_visible = false;
  limited.render(frame);
  frame.grid.at(3, 3).ch = 'Q';
  frame.touched.clear();
  frame.touched.add(4);
  EXPECT_EQ(limited.render(frame), "");

  limited.invalidate();
  VtScreen vt(25, 80);
  ASSERT_TRUE(vt.apply(limited.render(frame))) << vt.error();
  EXPECT_EQ(vt.compare(frame, 0, 0), "");
}

TEST(Renderer, BlankRunsAreErasedInTheirOwnColours) {
  Renderer r(RenderOptions{true, false, Repeat::Off});
  Frame frame = blank_frame();
  frame.grid.at(5, 8) = Cell{' ', 0x17};
  VtScreen vt(25, 80);
  ASSERT_TRUE(vt.apply(r.render(frame))) << vt.error();
  // A blank run at the row's end, one in the middle of the row with text after it, and one that
  // takes in a blank that already showed: each erased, the cursor moved on only where needed.
  for (int c = 50; c < 80; ++c) frame.grid.at(3, c) = Cell{' ', 0x1F};
  for (int c = 10; c < 30; ++c) frame.grid.at(4, c) = Cell{' ', 0x4E};
  frame.grid.at(4, 30) = Cell{'x', 0x4E};
  for (int c = 0; c < 20; ++c) frame.grid.at(5, c) = Cell{' ', 0x17};
  const std::string bytes = r.render(frame);
  EXPECT_NE(bytes.find("\x1b[30X"), std::string::npos);
  EXPECT_NE(bytes.find("\x1b[20X\x1b[20Cx"), std::string::npos);
  EXPECT_NE(bytes.find("\x1b[6H\x1b[44m\x1b[20X"), std::string::npos)
      << "one erase over the old blank";
  EXPECT_EQ(count_csi(bytes, 'X'), 3u);
  EXPECT_EQ(count(bytes, " "), 0u) << "no blank written out";
  ASSERT_TRUE(vt.apply(bytes)) << vt.error();
  EXPECT_EQ(vt.compare(frame, 0, 0), "");

  Renderer no_erase(RenderOptions{true, false, Repeat::Off, false});
  no_erase.render(blank_frame());
  EXPECT_EQ(count_csi(no_erase.render(frame), 'X'), 0u);
}

TEST(Renderer, TypingAtTheCaretLeavesItShowing) {
  Renderer r;
  Frame frame = blank_frame();
  frame.cursor_visible = true;
  frame.cursor_row = 5;
  frame.cursor_col = 10;
  VtScreen vt(25, 80);
  ASSERT_TRUE(vt.apply(r.render(frame))) << vt.error();

  struct Step {
    const char* name;
    int col;  // the changed cell
    std::uint8_t ch;
    int caret_col;
    bool stays_on;
  };
  const std::vector<Step> steps = {
      {"a character typed", 10, '5', 11, true},
      {"another", 11, '6', 12, true},
      {"the character before the caret deleted", 11, ' ', 11, true},
      {"a change on the caret's row away from it", 40, 'z', 11, false},
      {"typed again after that", 11, '7', 12, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    frame.grid.at(5, s.col).ch = s.ch;
    frame.cursor_col = s.caret_col;
    const std::string bytes = r.render(frame);
    EXPECT_EQ(count(bytes, "[?25l") == 0, s.stays_on);
    ASSERT_TRUE(vt.apply(bytes)) << vt.error();
    EXPECT_EQ(vt.compare(frame, 0, 0), "");
  }
  // A change on another row hides the caret while it is drawn.
  frame.grid.at(6, 11).ch = '8';
  EXPECT_EQ(r.render(frame).find("[?25l"), 0u);
}

// Byte budgets for the common updates; they guard the renderer against getting wasteful.
TEST(Renderer, CommonUpdatesStayWithinTheirByteBudgets) {
  Renderer r;
  Frame frame = testing_support::desktop_with_window();
  const std::string first = r.render(frame);
  EXPECT_LT(first.size(), 4096u);

  frame.cursor_visible = false;
  r.render(frame);
  testing_support::move_list_selection(frame, 0, 1);
  const std::string selection = r.render(frame);
  EXPECT_LT(selection.size(), 85u);

  frame.cursor_visible = true;
  frame.cursor_row = testing_support::kTextBoxRow;
  frame.cursor_col = testing_support::kTextBoxLeft;
  r.render(frame);
  frame.grid.at(frame.cursor_row, frame.cursor_col).ch = '5';
  ++frame.cursor_col;
  const std::string typed = r.render(frame);
  EXPECT_LT(typed.size(), 8u) << "the character, with the caret left on";
}

}  // namespace
}  // namespace tk
