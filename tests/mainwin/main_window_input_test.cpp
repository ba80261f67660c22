/*
 * Types scripted keys into the main window's input box, then checks the text left there, the
 * result caption and the bells rung. Two fixtures first double-click a line of the units list,
 * which sets the unit pair and moves the focus to the input box, so the keys land there. The tests
 * on the plain main window choose their own line or leave the focus in the list.
 */
#include "tests/mainwin/main_window_fixture.h"
#include "toolkit/testing/application_access.h"

namespace mainwin::testing {
namespace {

class InputBoxTest : public MainWindowTest {
 protected:
  // The base constructor has already started the program and run it until idle, so the list is
  // filled and can be clicked here.
  InputBoxTest() { double_click_line("kilometres - miles"); }
};

TEST_F(InputBoxTest, KeyFilter) {
  struct Case {
    const char* keys;
    const char* text;
    int bells;
  };
  // A minus typed after digits goes to the front, so "12--" becomes "--12". A refused key leaves
  // the text alone and costs one bell.
  const Case cases[] = {
      {"12-", "-12", 0}, {"12--", "--12", 0}, {"1.5", "1.5", 0}, {"a", "", 1},     {",", "", 1},
      {"/", "", 1},      {"+", "", 1},        {" ", "", 1},      {"7a8", "78", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const int bells = type_afresh(c.keys);
    EXPECT_EQ(input().text(), c.text);
    EXPECT_EQ(bells, c.bells);
  }
}

TEST_F(InputBoxTest, ThirteenCharactersStandAndTheNextKeyCutsBackToTwelve) {
  struct Case {
    const char* name;
    tk::Key key;
    char ch;  // for tk::Key::Char
    const char* text;
    int bells;
  };
  // At thirteen characters Backspace, a digit and a minus all end the same way: the first twelve
  // characters stay, the key itself has no effect, and two bells ring.
  const Case cases[] = {
      {"backspace", tk::Key::Backspace, 0, "123456789012", 2},
      {"digit", tk::Key::Char, '4', "123456789012", 2},
      {"minus", tk::Key::Char, '-', "123456789012", 2},
      // Keys without a character code never reach the filter.
      {"cursor left", tk::Key::Left, 0, "1234567890123", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input().set_text("");
    type("1234567890123");
    EXPECT_EQ(input().text(), "1234567890123");
    const int bells_before = term_.bell_count();
    term_.push_key(tk::KeyEvent{c.key, static_cast<std::uint8_t>(c.ch), {}});
    tk::testing::ApplicationAccess::run_until_idle(app_);
    EXPECT_EQ(input().text(), c.text);
    EXPECT_EQ(term_.bell_count() - bells_before, c.bells);
  }
}

TEST_F(InputBoxTest, BackspaceDeletesWhileShort) {
  type("123");
  press(tk::Key::Backspace);
  EXPECT_EQ(input().text(), "12");
}

TEST_F(InputBoxTest, EnterConvertsAndTheResultShowsOnScreen) {
  type("5\r");
  EXPECT_EQ(result(), "3.107");
  const tk::Rect result = main_window().result().screen_rect();
  EXPECT_NE(term_.text(result.top + 1, result.left, result.width).find("3.107"), std::string::npos)
      << term_.region(result.top, result.left, result.height, result.width);
}

TEST_F(InputBoxTest, AltVConverts) {
  type("1");
  alt('v');
  EXPECT_EQ(result(), ".621");
}

TEST_F(InputBoxTest, TooSmallKeepsTheInput) {
  // 0.0001 km is about 0.00006 miles, too little to show in the three decimals the other results
  // have.
  type("0.0001\r");
  EXPECT_EQ(result(), "Inp. too small");
  EXPECT_EQ(input().text(), "0.0001");
}

// A country whose decimal separator is a comma (de_DE).
class CommaCountryInputTest : public MainWindowTest {
 protected:
  CommaCountryInputTest() : MainWindowTest(core::Separators{',', '.'}) {
    double_click_line("kilometres - miles");
  }
};

TEST_F(CommaCountryInputTest, TheCommaShowsAsTypedAndTheFirstSeparatorIsThePoint) {
  struct Case {
    const char* keys;
    const char* text;
    int bells;
    const char* result;
  };
  // A second separator ends the number: "1,5.3" gives 1.5 x 0.6214 = 0.932, where 1.53 would give
  // 0.951. The semicolon is refused with a bell, so "1;5" converts as 15.
  const Case cases[] = {
      {"1,5", "1,5", 0, ",932"},     {"1.5", "1.5", 0, ",932"},  {"1,5.3", "1,5.3", 0, ",932"},
      {"1.5,3", "1.5,3", 0, ",932"}, {",5-", "-,5", 0, "-,311"}, {"1;5", "15", 1, "9,321"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const int bells = type_afresh(c.keys);
    EXPECT_EQ(input().text(), c.text);
    EXPECT_EQ(bells, c.bells);
    const tk::Rect box = input().screen_rect();
    EXPECT_NE(term_.text(box.top + 1, box.left, box.width).find(c.text), std::string::npos)
        << term_.region(box.top, box.left, box.height, box.width);
    type("\r");
    EXPECT_EQ(result(), c.result);
  }
}

TEST_F(MainWindowTest, TooBigEmptiesTheInput) {
  double_click_line("metres^3 - board ft.");
  // Twelve digits stay within the length rule. A cubic metre is about 424 board feet, so the
  // result would pass 4 x 10^14.
  type("999999999999\r");
  EXPECT_EQ(result(), "Input too Big");
  EXPECT_EQ(input().text(), "");
}

TEST_F(MainWindowTest, ConvertsImperialToMetric) {
  alt('i');
  double_click_line("miles - kilometres");
  EXPECT_EQ(from_unit(), "miles");
  EXPECT_EQ(to_unit(), "kilometres");
  type("1\r");
  EXPECT_EQ(result(), "1.609");
}

TEST_F(MainWindowTest, EnterInTheListWithNoInputEmptiesTheResultWithABell) {
  const int bells_before = term_.bell_count();
  press(tk::Key::Enter);
  EXPECT_EQ(result(), "");
  EXPECT_EQ(term_.bell_count() - bells_before, 1);
  EXPECT_EQ(focused(), list().name());
}

TEST_F(MainWindowTest, ExitAnsweredNoGoesOnWithTheFocusInTheList) {
  double_click_line("kilometres - miles");
  // The 5 gives the last check something to see emptied.
  type("5");
  // The answer is scripted before the question: the message box reads it in its own loop.
  term_.push_alt('x');
  term_.push_text("n");
  tk::testing::ApplicationAccess::run_until_idle(app_);
  EXPECT_FALSE(app_.ended());
  EXPECT_EQ(focused(), list().name());
  EXPECT_EQ(input().text(), "");
}

}  // namespace
}  // namespace mainwin::testing
