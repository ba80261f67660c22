/*
 * Drives a TextBox directly and checks its editing keys, sideways scrolling, drawing, mouse caret
 * and text properties. A test builds its box through make, feeds it events or property changes,
 * then reads back the text, the caret and the painted cells. Three positions have to agree:
 * sel_start counts the characters before the caret, scroll is the first character shown, and caret
 * gives the cell. Painted cells date from the last render, so a test renders again after a change
 * before it reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls_list_support.h"
#include "toolkit/controls/text_box.h"
#include "toolkit/errors.h"

namespace tk::list_test {
namespace {

// The main window's input box: 3 x 16 with a single-line border, so 14 columns of text.
class ControlsListText : public ListControlTest {
 protected:
  // The box sits at row 0, column 0, so its own cells and the screen cells read by row_text have
  // the same numbers.
  TextBox make(std::string_view text, bool border = true, int height = 3, int width = 16) {
    ControlDef d = def(ControlKind::TextBox, 0, 0, height, width);
    d.caption = text;
    d.border = border;
    return TextBox(form_, d);
  }
  // Row first, then column, counted from the box's top left cell with the border included:
  // position 0 in a bordered box is (1, 1).
  static std::pair<int, int> caret_of(const TextBox& box) { return box.caret().value(); }
};

TEST_F(ControlsListText, EditingAtTheCaret) {
  struct Case {
    const char* name;
    std::string initial;
    std::vector<KeyEvent> keys;
    std::string text;
    int caret;
  };
  // A box starts with the caret after its initial text. For "125" that is 3; two Lefts bring it to
  // 1, and typing '7' there gives "1725" with the caret at 2.
  const std::vector<Case> cases = {
      {"typing appends",
       "",
       {character('1'), character('2'), character('.'), character('5')},
       "12.5",
       4},
      {"insertion at the caret",
       "125",
       {key(Key::Left), key(Key::Left), character('7')},
       "1725",
       2},
      {"Home then type", "23", {key(Key::Home), character('1')}, "123", 1},
      {"Backspace deletes before the caret",
       "1234",
       {key(Key::Left), key(Key::Backspace)},
       "124",
       2},
      {"Backspace at the start", "12", {key(Key::Home), key(Key::Backspace)}, "12", 0},
      {"Delete deletes at the caret", "1234", {key(Key::Home), key(Key::Delete)}, "234", 0},
      {"Delete at the end", "12", {key(Key::Delete)}, "12", 2},
      {"Right stops at the end", "ab", {key(Key::Right), key(Key::Right)}, "ab", 2},
      {"Left stops at the start", "ab", {key(Key::Home), key(Key::Left)}, "ab", 0},
      {"End", "abc", {key(Key::Home), key(Key::Right), key(Key::End)}, "abc", 3},
      {"a character the key hook turned into a backspace", "123", {character('\b')}, "12", 2},
      {"control characters insert nothing", "12", {character('\x7F'), character('\x01')}, "12", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextBox box = make(c.initial);
    for (const auto& k : c.keys) box.handle_key(k);
    EXPECT_EQ(box.text(), c.text);
    EXPECT_EQ(box.sel_start(), c.caret);
    // These texts fit in the box, so nothing is scrolled and the column is the caret plus one for
    // the border.
    EXPECT_EQ(caret_of(box), std::make_pair(1, 1 + c.caret));
  }
}

// A false result hands the key back to the caller, which is how Enter can reach a default button
// and Tab can move the focus.
TEST_F(ControlsListText, EnterAndTabAreLeftToTheForm) {
  TextBox box = make("12");
  EXPECT_FALSE(box.uses_enter());
  EXPECT_FALSE(box.handle_key(key(Key::Enter)));
  EXPECT_FALSE(box.handle_key(key(Key::Tab)));
  EXPECT_FALSE(box.handle_key(key(Key::Up)));
  EXPECT_EQ(box.text(), "12");
}

TEST_F(ControlsListText, LongTextScrollsToKeepTheCaretInTheBox) {
  struct Step {
    const char* name;
    std::vector<KeyEvent> keys;
    std::string shown;  // the 14 columns inside the border
    int caret_col;
  };
  TextBox box = make("");
  box.set_text("abcdefghijklmnopqrst");
  // The steps share one box, so each starts where the one before ended and their order matters.
  // The caret needs a cell even after the last character: 20 characters in 14 columns scroll by 7,
  // which shows 'h' first and a blank last. Twelve Rights from position 2 reach 14, one column too
  // far, so the text scrolls by 1.
  const std::vector<Step> steps = {
      {"set_text: caret after the end", {}, "hijklmnopqrst ", 14},
      {"Home", {key(Key::Home)}, "abcdefghijklmn", 1},
      {"Right within the box", {key(Key::Right), key(Key::Right)}, "abcdefghijklmn", 3},
      {"Right past the last column", std::vector<KeyEvent>(12, key(Key::Right)), "bcdefghijklmno",
       14},
      {"Left within the box", {key(Key::Left)}, "bcdefghijklmno", 13},
      {"End", {key(Key::End)}, "hijklmnopqrst ", 14},
      {"Backspace at the end scrolls back", {key(Key::Backspace)}, "ghijklmnopqrs ", 14},
      {"typing at the end", {character('X'), character('Y')}, "ijklmnopqrsXY ", 14},
      {"Home then Delete", {key(Key::Home), key(Key::Delete)}, "bcdefghijklmno", 1},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    for (const auto& k : step.keys) box.handle_key(k);
    render(box, true);
    EXPECT_EQ(row_text(1, 1, 14), step.shown);
    EXPECT_EQ(caret_of(box), std::make_pair(1, step.caret_col));
    EXPECT_EQ(caret_of(box).second, 1 + box.sel_start() - box.scroll());
  }
}

TEST_F(ControlsListText, DrawsInItsOwnColoursInsideTheBorder) {
  TextBox box = make("Text1");
  render(box, false);
  // Seventeen columns are read from a box of 16 to show that nothing is painted to its right.
  EXPECT_EQ(row_text(0, 0, 17), "\xDA" + std::string(14, '\xC4') + "\xBF ");
  EXPECT_EQ(row_text(1, 0, 17), "\xB3Text1" + std::string(9, ' ') + "\xB3 ");
  EXPECT_EQ(row_text(2, 0, 17), "\xC0" + std::string(14, '\xC4') + "\xD9 ");
  for (int r = 0; r < 3; ++r) EXPECT_EQ(row_attrs(r, 0, 16, legend()), std::string(16, 'n'));
  box.set_enabled(false);
  render(box, false);
  // Disabling recolours the five letters of the text; the border and the blanks after the text
  // keep their colour.
  EXPECT_EQ(row_attrs(1, 0, 16, legend()), "n" + std::string(5, 'g') + std::string(10, 'n'));
}

TEST_F(ControlsListText, WithoutBorderTheTextFillsTheBox) {
  TextBox box = make("12345678", false, 1, 6);
  render(box, true);
  // Without a border all six columns hold text. Eight characters and the caret's cell need a
  // scroll of 3, so '4' comes first and the caret is at 8 - 3 = 5.
  EXPECT_EQ(row_text(0, 0, 7), "45678  ");
  EXPECT_EQ(caret_of(box), std::make_pair(0, 5));
  box.handle_key(key(Key::Home));
  render(box, true);
  EXPECT_EQ(row_text(0, 0, 7), "123456 ");
  EXPECT_EQ(caret_of(box), std::make_pair(0, 0));
}

TEST_F(ControlsListText, MousePlacesTheCaret) {
  struct Case {
    const char* name;
    std::string text;
    bool home_first;
    int col;
    int caret;
  };
  // The position is the column less one for the border, plus the scroll, held within the text and
  // the visible columns. Column 12 on "hello" would be 11 and becomes 5; the right border counts
  // as the last text column, 13; with a scroll of 7, column 1 is position 7.
  const std::vector<Case> cases = {
      {"inside the text", "hello", true, 3, 2},
      {"after the end of the text", "hello", true, 12, 5},
      {"on the left border", "hello", true, 0, 0},
      {"on the right border", "abcdefghijklmnopqrst", true, 15, 13},
      {"in a scrolled box", "abcdefghijklmnopqrst", false, 1, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextBox box = make(c.text);
    if (c.home_first) box.handle_key(key(Key::Home));
    box.handle_mouse(mouse(MouseKind::Down, 1, c.col));
    EXPECT_EQ(box.sel_start(), c.caret);
  }
}

TEST_F(ControlsListText, SetTextAndSelStart) {
  TextBox box = make("Text1");
  EXPECT_EQ(box.sel_start(), 5);
  box.set_text("");
  EXPECT_EQ(box.text(), "");
  EXPECT_EQ(box.sel_start(), 0);
  box.set_text("-12");
  EXPECT_EQ(box.sel_start(), 3);
  box.set_sel_start(1);
  box.handle_key(character('5'));
  EXPECT_EQ(box.text(), "-512");
  // A position past the end is cut to the length, 4 here, while a negative one raises an error and
  // leaves the caret where it was.
  box.set_sel_start(99);
  EXPECT_EQ(box.sel_start(), 4);
  try {
    box.set_sel_start(-1);
    ADD_FAILURE() << "no error for a negative position";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.code(), err::kInvalidPropertyValue);
  }
  EXPECT_EQ(box.sel_start(), 4);
}

}  // namespace
}  // namespace tk::list_test
