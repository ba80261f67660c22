/*
 * Checks that option buttons in one container act as a single group: choosing one clears the
 * others, moves the tab stop to it and fires its click once. The fixture holds two groups, one
 * directly on the form and one in a frame, and drives the first by value, arrow keys, mouse and
 * access key while watching that the second stays as it was. Separate tests with forms of their
 * own cover the order in which the arrows walk a group and the way a button is drawn.
 */
#include <gtest/gtest.h>

#include "tests/toolkit/controls_basic_fixture.h"
#include "toolkit/controls/check_box.h"
#include "toolkit/controls/frame.h"
#include "toolkit/controls/option_button.h"
#include "toolkit/testing/application_access.h"

namespace tk::controls_basic_test {
namespace {

// A chosen button has value -1, not 1, and is also the tab stop of its group; both are set
// together here so that each group starts out consistent.
ControlDef option_def(std::string_view name, int top, std::string_view caption, int tab_index,
                      bool chosen, std::string_view container = {}) {
  ControlDef d = def(name, ControlKind::OptionButton, top, 36, 1, 24, caption);
  d.tab_index = tab_index;
  d.tab_stop = chosen;
  d.value = chosen ? -1 : 0;
  d.container = container;
  return d;
}

// The main window's pair (Option2 comes first in the control list) and a second group inside a
// frame, which the first group's choices must leave alone.
class ControlsBasicOptionGroup : public ::testing::Test {
 protected:
  static std::vector<ControlDef> controls() {
    ControlDef list = def("chkList", ControlKind::CheckBox, 5, 1, 1, 10, "List");
    ControlDef frame = def("fraOther", ControlKind::Frame, 8, 1, 5, 30, "Other");
    ControlDef a = option_def("optA", 0, "A", 10, true, "fraOther");
    ControlDef b = option_def("optB", 1, "B", 11, false, "fraOther");
    // The default left of 36 would fall outside a frame 30 columns wide.
    a.left = b.left = 1;
    return {option_def("Option2", 2, "&Imperial to Metric", 4, false),
            list,
            option_def("Option1", 1, "&Metric to Imperial", 3, true),
            frame,
            a,
            b};
  }
  ControlsBasicOptionGroup()
      : f(controls()),
        option1(f.get<OptionButton>("Option1")),
        option2(f.get<OptionButton>("Option2")),
        opt_a(f.get<OptionButton>("optA")),
        opt_b(f.get<OptionButton>("optB")),
        clicks1(f.count_clicks(option1)),
        clicks2(f.count_clicks(option2)),
        clicks_a(f.count_clicks(opt_a)) {}

  // Value and tab stop must change together, so every way of choosing a button is checked through
  // this one helper.
  void expect_choice(OptionButton& chosen, OptionButton& other) {
    EXPECT_EQ(chosen.value(), -1);
    EXPECT_EQ(other.value(), 0);
    EXPECT_TRUE(chosen.tab_stop());
    EXPECT_FALSE(other.tab_stop());
  }

  // Members are initialised in declaration order, and all the references below are obtained from
  // f, so it has to stay first.
  TestForm f;
  OptionButton& option1;
  OptionButton& option2;
  OptionButton& opt_a;
  OptionButton& opt_b;
  int& clicks1;
  int& clicks2;
  int& clicks_a;
};

TEST_F(ControlsBasicOptionGroup, OnlyTheChosenButtonStartsAsATabStop) {
  expect_choice(option1, option2);
  expect_choice(opt_a, opt_b);
}

TEST_F(ControlsBasicOptionGroup, SettingTheValueChoosesItAndClearsTheGroup) {
  option2.set_value(-1);
  expect_choice(option2, option1);
  // A choice made from code fires the click just as a user's choice does, while the button that
  // loses the choice fires nothing.
  EXPECT_EQ(clicks2, 1);
  EXPECT_EQ(clicks1, 0);
  expect_choice(opt_a, opt_b);  // another container, another group

  // Choosing the chosen one again does nothing.
  option2.set_value(-1);
  EXPECT_EQ(clicks2, 1);
  expect_choice(option2, option1);

  // Tab now stops at Option2 and never at Option1.
  std::vector<Control*> order = f.form().tab_order();
  EXPECT_NE(std::find(order.begin(), order.end(), &option2), order.end());
  EXPECT_EQ(std::find(order.begin(), order.end(), &option1), order.end());
}

TEST_F(ControlsBasicOptionGroup, ClearingTheChosenOneFiresNothing) {
  // A group may end up with no choice at all: clearing the chosen button does not pass the choice
  // to its neighbour.
  option1.set_value(0);
  EXPECT_EQ(option1.value(), 0);
  EXPECT_EQ(option2.value(), 0);
  EXPECT_EQ(clicks1 + clicks2, 0);
}

TEST_F(ControlsBasicOptionGroup, ArrowsMoveTheChoiceWithFocusAndClick) {
  option1.set_focus();
  bool focused_at_click = false;
  // This handler takes the place of the counting one, so it has to increment clicks2 itself. It
  // also records whether the focus had already moved when the click fired, which a check after
  // handle_key could not tell.
  option2.on_click = [&] {
    ++clicks2;
    focused_at_click = option2.has_focus();
  };
  EXPECT_TRUE(option1.handle_key({Key::Down, 0, {}}));
  expect_choice(option2, option1);
  EXPECT_TRUE(option2.has_focus());
  EXPECT_TRUE(focused_at_click);
  EXPECT_EQ(clicks2, 1);

  // Down from the last one wraps to the first; Left and Up go back.
  EXPECT_TRUE(option2.handle_key({Key::Down, 0, {}}));
  expect_choice(option1, option2);
  EXPECT_TRUE(option1.has_focus());
  EXPECT_EQ(clicks1, 1);
  // Option1 is the first of the group, so Left wraps back to Option2, and Up from there returns to
  // Option1. With the two Down keys before, each button has been clicked twice.
  EXPECT_TRUE(option1.handle_key({Key::Left, 0, {}}));
  EXPECT_TRUE(option2.has_focus());
  EXPECT_TRUE(option2.handle_key({Key::Up, 0, {}}));
  EXPECT_TRUE(option1.has_focus());
  EXPECT_EQ(clicks1, 2);
  EXPECT_EQ(clicks2, 2);
  EXPECT_EQ(clicks_a, 0);

  // A false result tells the caller that the key was not used by the button.
  EXPECT_FALSE(option1.handle_key({Key::Char, 'x', {}}));
}

TEST_F(ControlsBasicOptionGroup, MouseAndAccessKeyChooseIt) {
  // The press alone makes the choice; no release is sent.
  option2.handle_mouse({MouseKind::Down, 0, 5, 0});
  expect_choice(option2, option1);
  EXPECT_TRUE(option2.has_focus());
  EXPECT_EQ(clicks2, 1);
  // A second press on the chosen button changes nothing and so fires no further click.
  option2.handle_mouse({MouseKind::Down, 0, 5, 0});
  EXPECT_EQ(clicks2, 1);

  // Alt+M matches the marked letter in "&Metric to Imperial", the caption of Option1.
  f.terminal.push_alt('m');
  tk::testing::ApplicationAccess::run_until_idle(f.app);
  expect_choice(option1, option2);
  EXPECT_TRUE(option1.has_focus());
  EXPECT_EQ(clicks1, 1);
}

TEST_F(ControlsBasicOptionGroup, CursorKeysReachTheGroupThroughTheKeyboard) {
  option1.set_focus();
  f.terminal.push_key(Key::Down);
  tk::testing::ApplicationAccess::run_until_idle(f.app);
  expect_choice(option2, option1);
  EXPECT_TRUE(option2.has_focus());
  EXPECT_EQ(clicks2, 1);
}

// The arrows walk the group in tab-index order, whatever the control-list order, and pass over
// the buttons that cannot be chosen.
TEST(ControlsBasicOptionButton, ArrowsFollowTabIndexAndSkipDisabledButtons) {
  auto option = [](std::string_view name, int tab_index, bool enabled) {
    // The tab index also serves as the row, and the button with index 1 starts as the chosen one.
    ControlDef d = option_def(name, tab_index, name, tab_index, tab_index == 1);
    d.enabled = enabled;
    return d;
  };
  // The list order 3, 1, 2, 4 differs from the tab order on purpose, and index 2 is disabled.
  TestForm f({option("optThird", 3, true), option("optFirst", 1, true),
              option("optSecond", 2, false), option("optFourth", 4, true)});
  auto& first = f.get<OptionButton>("optFirst");
  auto& third = f.get<OptionButton>("optThird");
  auto& fourth = f.get<OptionButton>("optFourth");
  first.set_focus();
  // The walk goes from 1 past the disabled 2 to 3, then to 4, wraps to 1, and with Up wraps back
  // to 4.
  first.handle_key({Key::Right, 0, {}});
  EXPECT_EQ(third.value(), -1);
  third.handle_key({Key::Right, 0, {}});
  EXPECT_EQ(fourth.value(), -1);
  fourth.handle_key({Key::Right, 0, {}});
  EXPECT_EQ(first.value(), -1);
  first.handle_key({Key::Up, 0, {}});
  EXPECT_EQ(fourth.value(), -1);
  EXPECT_TRUE(fourth.has_focus());
}

TEST(ControlsBasicOptionButton, DrawsTheMarkAndTheCaption) {
  ControlDef chosen = option_def("Option1", 1, "&Metric to Imperial", 3, true);
  ControlDef other = option_def("Option2", 2, "&Imperial to Metric", 4, false);
  TestForm f({chosen, other});
  Drawn on(f.get<OptionButton>("Option1"), f.app.elements());
  EXPECT_EQ(on.text(0), "(•) Metric to Imperial  ");
  // The mark and its blank fill four cells, the M is the access letter, and 17 more letters with
  // two padding blanks make 19.
  EXPECT_EQ(on.attrs(0), attrs({{0x70, 4}, {0x7F, 1}, {0x70, 19}}));
  EXPECT_EQ(Drawn(f.get<OptionButton>("Option2"), f.app.elements()).text(0),
            "( ) Imperial to Metric  ");

  auto& option2 = f.get<OptionButton>("Option2");
  option2.set_fore_color(14);
  option2.set_back_color(1);
  option2.set_enabled(false);
  Drawn disabled(option2, f.app.elements());
  // Disabled, the whole row of 24 cells takes fore colour 8 in place of 14 but keeps back colour
  // 1, padding and access letter included.
  EXPECT_EQ(disabled.attrs(0), attrs({{0x18, 24}}));
}

}  // namespace
}  // namespace tk::controls_basic_test
