#include "main_window_fixture.h"

namespace mainwin::testing {
namespace {

TEST_F(MainWindowTest, StartsWithFocusInTheUnsortedNothingSelectedList) {
  EXPECT_EQ(focused(), "List1");
  EXPECT_EQ(list().list_count(), 85);
  EXPECT_EQ(list().list_index(), -1);
  EXPECT_EQ(list().list(0), "attoJoules - electron volts");
  EXPECT_EQ(input().text(), "");
  for (const char* name : {"Label3", "Label4", "Label5"}) EXPECT_EQ(caption(name), "") << name;
}

TEST_F(MainWindowTest, DrawsItsFrameAtRowThreeColumnNine) {
  const tk::Rect rect = form().screen_rect();
  EXPECT_EQ(rect, (tk::Rect{3, 9, 17, 63}));
  EXPECT_NE(term_.text(3, 9, 63).find("CONVERSIONS BY KESTRANE  v. 1.11"), std::string::npos)
      << term_.region(3, 9, 17, 63);
  EXPECT_NE(term_.text(6, 10, 40).find("attoJoules - electron volts"), std::string::npos)
      << term_.region(3, 9, 17, 63);
}

TEST_F(MainWindowTest, TabWalksListInputConvertOptionAndBack) {
  const char* expected[] = {"Text1", "CalculCom", "Option1", "List1"};
  for (const char* name : expected) {
    press(tk::Key::Tab);
    EXPECT_EQ(focused(), name);
  }
  press(tk::Key::Tab, {.shift = true});
  EXPECT_EQ(focused(), "Option1");
}

TEST_F(MainWindowTest, TabIntoTheInputBoxSelectsTheFirstLine) {
  press(tk::Key::Tab);
  EXPECT_EQ(focused(), "Text1");
  EXPECT_EQ(list().list_index(), 0);
  EXPECT_EQ(caption("Label3"), "attoJoules");
  EXPECT_EQ(caption("Label4"), "electron volts");
}

TEST_F(MainWindowTest, DoubleClickTakesThePair) {
  double_click_line("kilometres - miles");
  EXPECT_EQ(caption("Label3"), "kilometres");
  EXPECT_EQ(caption("Label4"), "miles");
  EXPECT_EQ(focused(), "Text1");
  EXPECT_EQ(input().text(), "");
}

TEST_F(MainWindowTest, SpaceTakesThePairSelectedWithTheCursorKeys) {
  select_with_space("kilometres - miles");
  EXPECT_EQ(caption("Label3"), "kilometres");
  EXPECT_EQ(caption("Label4"), "miles");
  EXPECT_EQ(focused(), "Text1");
}

TEST_F(MainWindowTest, ImperialOrientationRefillsTheListAndEmptiesTheFields) {
  double_click_line("kilometres - miles");
  type("5\r");
  ASSERT_EQ(caption("Label5"), "3.107");

  alt('i');
  EXPECT_EQ(list().list_count(), 85);
  EXPECT_EQ(list().list_index(), -1);
  EXPECT_EQ(list().list(0), "acres - hectares");
  EXPECT_EQ(list().list(84), "yards^3 - metres^3");
  EXPECT_EQ(focused(), "List1");
  EXPECT_EQ(input().text(), "");
  for (const char* name : {"Label3", "Label4", "Label5"}) EXPECT_EQ(caption(name), "") << name;

  alt('m');
  EXPECT_EQ(list().list_count(), 85);
  EXPECT_EQ(list().list(0), "attoJoules - electron volts");
}

TEST_F(MainWindowTest, ArrowKeysOnTheOptionButtonsSwitchOrientation) {
  press(tk::Key::Tab, {.shift = true});
  ASSERT_EQ(focused(), "Option1");
  press(tk::Key::Down);
  EXPECT_EQ(list().list(0), "acres - hectares");
  EXPECT_EQ(focused(), "List1");
  // The tab stop moved to the chosen button.
  press(tk::Key::Tab, {.shift = true});
  EXPECT_EQ(focused(), "Option2");
}

TEST_F(MainWindowTest, LabelsAndListTakeTheirColoursFromTheScheme) {
  EXPECT_EQ(list().fore_color(), 0);
  EXPECT_EQ(list().back_color(), 7);
  EXPECT_EQ(form().control("Label5").fore_color(), 0);
  EXPECT_EQ(form().control("Label5").back_color(), 7);
}

}  // namespace
}  // namespace mainwin::testing
