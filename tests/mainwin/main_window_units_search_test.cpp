/*
 * Tests how letters typed into the units list search it: typed without a pause they form one
 * prefix, after a pause a letter starts afresh, and a letter that leads nowhere rings the bell.
 */
#include "tests/mainwin/main_window_fixture.h"

namespace mainwin::testing {
namespace {

TEST_F(MainWindowTest, TypingAPrefixQuicklySelectsTheUnitsLineThatBeginsWithIt) {
  type("millim");
  EXPECT_EQ(list().text(), "millimetres - inches");
  EXPECT_EQ(term_.bell_count(), 0);
  // The list scrolled to show the line it selected.
  const tk::Rect rect = list().screen_rect();
  // Items start one row below the control's top. With index 40 and top index 35 the line is on row
  // rect.top + 6.
  const int row = rect.top + 1 + list().list_index() - list().top_index();
  EXPECT_NE(term_.text(row, rect.left, rect.width).find("millimetres - inches"), std::string::npos)
      << term_.region(rect.top, rect.left, rect.height, rect.width);
}

TEST_F(MainWindowTest, APauseEndsThePrefixAndTheNextLetterSearchesOn) {
  type("mil");
  EXPECT_EQ(list().text(), "millibars - inches mercury");
  term_.wait(1000);
  type("m");
  EXPECT_EQ(list().text(), "millibars - lbs./inches^2");
}

TEST_F(MainWindowTest, APrefixNoUnitsLineBeginsWithRingsAndKeepsTheSelection) {
  type("kilom");
  EXPECT_EQ(list().text(), "kilometres - furlongs");
  type("x");
  EXPECT_EQ(list().text(), "kilometres - furlongs");
  EXPECT_EQ(term_.bell_count(), 1);
}

}  // namespace
}  // namespace mainwin::testing
