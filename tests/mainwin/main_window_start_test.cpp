#include <initializer_list>
#include <string>
#include <string_view>

#include "forms/names.h"
#include "tests/mainwin/main_window_fixture.h"

namespace mainwin::testing {
namespace {

TEST_F(MainWindowTest, StartsWithFocusInTheListAndNothingSelected) {
  EXPECT_EQ(focused(), list().name());
  EXPECT_EQ(list().list_count(), 85);
  EXPECT_EQ(list().list_index(), -1);
  EXPECT_EQ(list().list(0), "attoJoules - electron volts");
  EXPECT_EQ(input().text(), "");
  for (const tk::Control* c : pair_and_result()) EXPECT_EQ(c->caption(), "") << c->name();
}

// The list at the top left, the button block at the top right, Convert and Exit between the
// input box and the result.
TEST_F(MainWindowTest, DrawsItsFrameAtRowThreeColumnNine) {
  const tk::Rect rect = form().screen_rect();
  EXPECT_EQ(rect, (tk::Rect{3, 9, 17, 63}));
  struct Case {
    int row, col, width;
    const char* text;
  };
  const Case cases[] = {
      {3, 9, 63, "CONVERSIONS BY KESTRANE  v. 1.11"},
      {6, 10, 35, "attoJoules - electron volts"},
      {5, 45, 26, "Metric to Imperial"},
      {8, 45, 26, "Screen"},
      {8, 45, 26, "Calculator"},
      {11, 45, 26, "Help"},
      {11, 45, 26, "About"},
      {14, 34, 12, "Convert"},
      {17, 34, 12, "Exit"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(term_.text(c.row, c.col, c.width).find(c.text), std::string::npos)
        << c.text << "\n"
        << term_.region(3, 9, 17, 63);
  }
}

// Only the selected option button is a tab stop; the five other buttons never are.
TEST_F(MainWindowTest, TabWalksListInputConvertSelectedOptionAndBack) {
  const Form1Module& w = main_window();
  struct Case {
    char orientation_key;  // 0: as started
    const tk::Control& option;
  };
  for (const Case& c : {Case{0, w.metric_to_imperial()}, Case{'i', w.imperial_to_metric()}}) {
    SCOPED_TRACE(c.option.name());
    if (c.orientation_key != 0) alt(c.orientation_key);
    ASSERT_EQ(focused(), list().name());
    for (const tk::Control* next : std::initializer_list<const tk::Control*>{
             &w.input(), &w.convert_button(), &c.option, &w.units()}) {
      press(tk::Key::Tab);
      EXPECT_EQ(focused(), next->name());
    }
    for (const tk::Control* next : std::initializer_list<const tk::Control*>{
             &c.option, &w.convert_button(), &w.input(), &w.units()}) {
      press(tk::Key::Tab, {.shift = true});
      EXPECT_EQ(focused(), next->name());
    }
  }
}

TEST_F(MainWindowTest, TabIntoTheInputBoxSelectsTheFirstLine) {
  press(tk::Key::Tab);
  EXPECT_EQ(focused(), input().name());
  EXPECT_EQ(list().list_index(), 0);
  EXPECT_EQ(from_unit(), "attoJoules");
  EXPECT_EQ(to_unit(), "electron volts");
}

TEST_F(MainWindowTest, DoubleClickTakesThePair) {
  double_click_line("kilometres - miles");
  EXPECT_EQ(from_unit(), "kilometres");
  EXPECT_EQ(to_unit(), "miles");
  EXPECT_EQ(focused(), input().name());
  EXPECT_EQ(input().text(), "");
}

TEST_F(MainWindowTest, SpaceTakesThePairSelectedWithTheCursorKeys) {
  select_with_space("kilometres - miles");
  EXPECT_EQ(from_unit(), "kilometres");
  EXPECT_EQ(to_unit(), "miles");
  EXPECT_EQ(focused(), input().name());
}

TEST_F(MainWindowTest, ImperialOrientationRefillsTheListAndEmptiesTheFields) {
  double_click_line("kilometres - miles");
  type("5\r");
  ASSERT_EQ(result(), "3.107");

  alt('i');
  EXPECT_EQ(list().list_count(), 85);
  EXPECT_EQ(list().list_index(), -1);
  EXPECT_EQ(list().list(0), "acres - hectares");
  EXPECT_EQ(list().list(84), "yards^3 - metres^3");
  EXPECT_EQ(focused(), list().name());
  EXPECT_EQ(input().text(), "");
  for (const tk::Control* c : pair_and_result()) EXPECT_EQ(c->caption(), "") << c->name();

  alt('m');
  EXPECT_EQ(list().list_count(), 85);
  EXPECT_EQ(list().list(0), "attoJoules - electron volts");
}

TEST_F(MainWindowTest, ArrowKeysOnTheOptionButtonsSwitchOrientation) {
  press(tk::Key::Tab, {.shift = true});
  ASSERT_EQ(focused(), main_window().metric_to_imperial().name());
  press(tk::Key::Down);
  EXPECT_EQ(list().list(0), "acres - hectares");
  EXPECT_EQ(focused(), list().name());
  // The tab stop moved to the chosen button.
  press(tk::Key::Tab, {.shift = true});
  EXPECT_EQ(focused(), main_window().imperial_to_metric().name());
}

// kestconv.ini as the control panel writes it: the 18 screen elements, then the wallpaper index.
std::string settings_lines(std::initializer_list<int> values) {
  std::string text;
  for (int v : values) text += (v < 0 ? "-" : " ") + std::to_string(v < 0 ? -v : v) + " \r\n";
  return text;
}

// Elements 9 and 10 colour the list, 13 and 14 the labels and the input box: distinct values
// show which element went where.
class SavedSchemeTest : public MainWindowTest {
 protected:
  SavedSchemeTest()
      : MainWindowTest(
            {}, settings_lines({15, 7, 0, -1, 0, 0, 7, 176, 8, 1, 14, 0, 7, 4, 11, -1, 0, 15, 0})) {
  }
};

// The control panel is loaded, and so the file read, before the main window takes its colours.
TEST_F(SavedSchemeTest, ControlsTakeTheColoursSavedInTheSettingsFile) {
  ASSERT_NE(window("frmControlPanel"), nullptr);
  EXPECT_FALSE(shown("frmControlPanel"));
  namespace form1 = forms::form1;
  struct Case {
    std::string_view name;
    int fore, back;
  };
  const Case cases[] = {
      {form1::kList1, 14, 1},   {form1::kUnitLab, 11, 4},  {form1::kOption1, 11, 4},
      {form1::kOption2, 11, 4}, {form1::kInputLab, 11, 4}, {form1::kOutputLab, 11, 4},
      {form1::kLabel1, 11, 4},  {form1::kLabel3, 11, 4},   {form1::kLabel4, 11, 4},
      {form1::kLabel5, 11, 4},  {form1::kText1, 11, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(form().control(c.name).fore_color(), c.fore);
    EXPECT_EQ(form().control(c.name).back_color(), c.back);
  }
  // On the screen, "Units" is light cyan on red.
  const tk::Rect units = form().control(form1::kUnitLab).screen_rect();
  EXPECT_EQ(term_.attrs(units.top, units.left, 5), "4B4B4B4B4B");
}

}  // namespace
}  // namespace mainwin::testing
