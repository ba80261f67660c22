/*
 * Checks a picture box as a small text page and as a holder of the keyboard focus. Printed text
 * goes into cells that the box keeps along with their colours, and drawing later copies those
 * cells inside the border; the tests therefore look both at the kept cells, through line_text and
 * cell_attr, and at the finished picture, through Drawn. Other tests cover boxes with little or no
 * interior, mouse events, and the key hooks that see what is typed while the box has the focus.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/toolkit/controls_basic_fixture.h"
#include "toolkit/controls/command_button.h"
#include "toolkit/controls/picture_box.h"
#include "toolkit/testing/application_access.h"

namespace tk::controls_basic_test {
namespace {

// The help window's page box: 40 columns by 14 rows inside a single-line border, white on black.
ControlDef page_def() {
  ControlDef d = def("Picture1", ControlKind::PictureBox, 0, 2, 16, 42);
  d.border = true;
  d.fore = 7;
  d.back = 0;
  return d;
}

// Reads the kept cells directly, without drawing, so rows and columns count from the interior and
// not from the border.
std::string line_text(const PictureBox& box, int row) {
  std::string out;
  for (int col = 0; col < box.interior().width; ++col)
    out += static_cast<char>(box.cell_char(row, col));
  return out;
}

// The text must not be longer than width, because the subtraction is unsigned and would wrap to a
// huge count.
std::string padded(const std::string& s, int width = 40) {
  return s + std::string(static_cast<std::size_t>(width) - s.size(), ' ');
}

class ControlsBasicPicturePage : public ::testing::Test {
 protected:
  ControlsBasicPicturePage() : f({page_def()}), box(f.get<PictureBox>("Picture1")) {}
  // Both ends are included, and each print ends its line, so the next one starts at column 0 of
  // the following row.
  void print_lines(int first, int last) {
    for (int n = first; n <= last; ++n) box.print("Line " + std::to_string(n));
  }
  TestForm f;
  PictureBox& box;
};

TEST_F(ControlsBasicPicturePage, AFullPageKeepsAllItsLines) {
  EXPECT_EQ(box.interior(), (Rect{1, 1, 14, 40}));
  print_lines(1, 14);
  for (int row = 0; row < 14; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(line_text(box, row), padded("Line " + std::to_string(row + 1)));
  }
  // Row 14 is one past the last row, 13. The scroll waits for the next print, which is why a full
  // page still shows its first line.
  EXPECT_EQ(box.current_row(), 14);
  EXPECT_EQ(box.current_col(), 0);
}

TEST_F(ControlsBasicPicturePage, PrintingBelowTheLastRowScrollsOneRow) {
  print_lines(1, 15);
  EXPECT_EQ(line_text(box, 0), padded("Line 2"));
  EXPECT_EQ(line_text(box, 12), padded("Line 14"));
  EXPECT_EQ(line_text(box, 13), padded("Line 15"));
  EXPECT_EQ(box.current_row(), 14);
  print_lines(16, 17);
  EXPECT_EQ(line_text(box, 0), padded("Line 4"));
  EXPECT_EQ(line_text(box, 13), padded("Line 17"));
}

TEST_F(ControlsBasicPicturePage, TextBeyondTheRightEdgeIsCut) {
  const std::string long_line = "Alt + C or click to show the calculator. And more";
  box.print(long_line);
  box.print("next");
  // The excess is dropped, not wrapped: the next print lands on row 1 directly below.
  EXPECT_EQ(line_text(box, 0), long_line.substr(0, 40));
  EXPECT_EQ(line_text(box, 1), padded("next"));
}

TEST_F(ControlsBasicPicturePage, ClsBlanksInTheCurrentBackColourAndStartsAtTheTop) {
  box.print("Keyboard");
  box.set_back_color(1);
  box.set_fore_color(14);
  // Existing cells keep the colours they were printed in; new prints take the new ones.
  EXPECT_EQ(box.cell_attr(0, 0), 0x07);
  EXPECT_EQ(box.cell_attr(5, 5), 0x07);
  box.print("Mouse");
  // Fore 14 on back 1 gives 0x1E, against the 0x07 of the original 7 on 0.
  EXPECT_EQ(box.cell_attr(1, 0), 0x1E);
  EXPECT_EQ(box.cell_attr(1, 6), 0x07);  // beyond the text the row is untouched

  box.cls();
  EXPECT_EQ(box.current_row(), 0);
  // Rows 0 and 1 held text and row 13 was never printed on; all of them must be blank in the new
  // colours out to the last column, 39.
  for (int row : {0, 1, 13}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(line_text(box, row), padded(""));
    EXPECT_EQ(box.cell_attr(row, 39), 0x1E);
  }
  box.print("Misc");
  EXPECT_EQ(line_text(box, 0), padded("Misc"));
}

TEST_F(ControlsBasicPicturePage, DrawsTheBorderAndTheKeptCells) {
  box.print("Tab & Shift + Tab to move between Units");
  box.set_fore_color(14);  // the border follows the current colours
  Drawn drawn(box, f.app.elements());
  EXPECT_EQ(
      drawn.text(0), "┌" + std::string() + [] {
        std::string line;
        for (int i = 0; i < 40; ++i) line += "─";
        return line;
      }() + "┐");
  EXPECT_EQ(drawn.text(1), "│" + padded("Tab & Shift + Tab to move between Units") + "│");
  // Only the two border cells follow the new fore colour. The 40 cells between them keep 0x07,
  // including the blank behind the 39 characters of text.
  EXPECT_EQ(drawn.attrs(1), attrs({{0x0E, 1}, {0x07, 40}, {0x0E, 1}}));
  EXPECT_EQ(drawn.text(14), "│" + padded("") + "│");
  EXPECT_EQ(drawn.attrs(15), attrs({{0x0E, 42}}));
}

// A box made larger keeps its cells; the room it gained shows blank in the current back colour,
// inside the border that moved with it.
TEST_F(ControlsBasicPicturePage, AGrownBoxShowsItsNewRoomBlank) {
  box.print("Line 1");
  box.set_back_color(1);
  // The new size is 17 rows by 44 columns, so the interior grows from 14 x 40 to 15 x 42.
  box.move(0, 2, 17, 44);
  Drawn drawn(box, f.app.elements());
  EXPECT_EQ(drawn.text(1), "│" + padded("Line 1", 42) + "│");
  // The left border is followed by the 40 kept cells; the last three are the two gained columns
  // and the right border, all in fore 7 on back 1.
  EXPECT_EQ(drawn.attrs(1), attrs({{0x17, 1}, {0x07, 40}, {0x17, 3}}));
  EXPECT_EQ(drawn.text(15), "│" + padded("", 42) + "│");
  // This is the gained interior row, so it has no kept cells and shows the current colours across
  // its full width.
  EXPECT_EQ(drawn.attrs(15), attrs({{0x17, 44}}));
  // The corner character takes three bytes in UTF-8, hence the substring of length 3.
  EXPECT_EQ(drawn.text(16).substr(0, 3), "└");
}

// A colour box of the control panel: 2 x 2, no border, its marker printed as two lines.
TEST(ControlsBasicPictureBox, ColourBoxShowsTheMarker) {
  ControlDef d = def("picFColor", ControlKind::PictureBox, 0, 0, 2, 2);
  d.index = 4;
  d.back = 4;
  d.fore = 0;
  TestForm f({d});
  PictureBox& box = f.get<PictureBox>("picFColor", 4);
  EXPECT_EQ(box.interior(), (Rect{0, 0, 2, 2}));
  EXPECT_EQ(Drawn(box, f.app.elements()).texts(), (std::vector<std::string>{"  ", "  "}));
  EXPECT_EQ(Drawn(box, f.app.elements()).attrs(0), attrs({{0x40, 2}}));

  // The four bytes are shown as the corners of a single-line box. Two prints fill both rows and
  // leave the position past the end, so a third would scroll.
  box.print("\xDA\xBF");
  box.print("\xC0\xD9");
  Drawn marked(box, f.app.elements());
  EXPECT_EQ(marked.texts(), (std::vector<std::string>{"┌┐", "└┘"}));
  EXPECT_EQ(marked.attrs(1), attrs({{0x40, 2}}));

  // Besides blanking the cells this takes the position back to row 0, without which the second
  // marker would push the first one up row by row.
  box.cls();
  EXPECT_EQ(Drawn(box, f.app.elements()).texts(), (std::vector<std::string>{"  ", "  "}));
  // Printed again after a clear, the marker comes back whole, not scrolled.
  box.print("\xDA\xBF");
  box.print("\xC0\xD9");
  EXPECT_EQ(Drawn(box, f.app.elements()).texts(), (std::vector<std::string>{"┌┐", "└┘"}));
}

// The calculator's key trap has a border and no room inside it.
TEST(ControlsBasicPictureBox, BoxWithoutInteriorIgnoresPrinting) {
  // A height of 2 minus two border rows leaves no interior row, although 21 columns would remain.
  ControlDef d = def("pctKeyTrap", ControlKind::PictureBox, 19, 2, 2, 23);
  d.border = true;
  TestForm f({d});
  PictureBox& box = f.get<PictureBox>("pctKeyTrap");
  EXPECT_TRUE(box.interior().empty());
  box.print("12");
  box.cls();
  EXPECT_EQ(box.current_row(), 0);
  // The border is still drawn in full: 21 line cells between the corners make up the width of 23.
  EXPECT_EQ(Drawn(box, f.app.elements()).text(0), "┌─────────────────────┐");
}

TEST(ControlsBasicPictureBox, MouseFiresClickAndDoubleClick) {
  ControlDef d = def("picFColor", ControlKind::PictureBox, 0, 0, 2, 2);
  TestForm f({d});
  PictureBox& box = f.get<PictureBox>("picFColor");
  int& clicks = f.count_clicks(box);
  int double_clicks = 0;
  box.on_dbl_click = [&] { ++double_clicks; };
  // The first press gives the single click, and the double-click event fires only its own hook.
  // The last press differs from the first just in its final field, 2 instead of 0, and must not
  // count.
  box.handle_mouse({MouseKind::Down, 1, 1, 0});
  box.handle_mouse({MouseKind::Up, 1, 1, 0});
  box.handle_mouse({MouseKind::DoubleClick, 1, 1, 0});
  box.handle_mouse({MouseKind::Down, 1, 1, 2});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(double_clicks, 1);
}

// Keys for a focused picture box reach its key hooks and change nothing on it.
TEST(ControlsBasicPictureBox, HoldsTheFocusAsAKeyTrap) {
  ControlDef trap = def("pctKeyTrap", ControlKind::PictureBox, 19, 2, 2, 23);
  trap.border = true;
  trap.tab_index = 0;
  ControlDef exit = def("Command1", ControlKind::CommandButton, 16, 10, 3, 8, "E&xit");
  exit.tab_index = 21;
  TestForm f({trap, exit});
  PictureBox& box = f.get<PictureBox>("pctKeyTrap");
  std::vector<int> downs, presses;
  // The hooks get the code by reference; these only record it, so the keys pass through unchanged.
  box.on_key_down = [&](int& code, int) { downs.push_back(code); };
  box.on_key_press = [&](int& code) { presses.push_back(code); };
  box.set_focus();
  f.terminal.push_text("5+");
  f.terminal.push_key(Key::Enter);
  tk::testing::ApplicationAccess::run_until_idle(f.app);
  EXPECT_TRUE(box.has_focus());
  // Enter reaches the key-press hook as 13, the carriage return code, in the order typed after the
  // two characters.
  EXPECT_EQ(presses, (std::vector<int>{'5', '+', 13}));
  EXPECT_EQ(downs.size(), 3u);
  // The box reports the key as unused even though it holds the focus; whatever a key does here is
  // left to the hooks.
  EXPECT_FALSE(box.handle_key({Key::Char, '5', {}}));
}

}  // namespace
}  // namespace tk::controls_basic_test
