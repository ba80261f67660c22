/*
 * Drives a check box through its key, mouse and access-key handlers, then by terminal input, and
 * compares its drawn row with expected text and attributes. Every test builds a fresh TestForm
 * from the same two boxes, one clear and one checked. Clicks are counted because each toggle must
 * raise exactly one.
 */
#include <gtest/gtest.h>

#include "tests/toolkit/controls_basic_fixture.h"
#include "toolkit/controls/check_box.h"
#include "toolkit/errors.h"
#include "toolkit/testing/application_access.h"

namespace tk::controls_basic_test {
namespace {

std::vector<ControlDef> panel_checks() {
  ControlDef three_d = def("chkThreeD", ControlKind::CheckBox, 13, 1, 1, 21, "&Three Dimensional");
  three_d.tab_index = 37;
  ControlDef shadow = def("chkShadow", ControlKind::CheckBox, 14, 1, 1, 17, "Window &Shadow");
  shadow.tab_index = 38;
  shadow.value = 1;
  return {three_d, shadow};
}

// From 0, Space gives 1, the left press and release 0, and the access key 1. The handler records
// the new value, so it must be stored before the click is raised.
TEST(ControlsBasicCheckBox, SpaceMouseAndAccessKeyToggleAndClick) {
  TestForm f(panel_checks());
  CheckBox& box = f.get<CheckBox>("chkThreeD");
  std::vector<int> seen;  // the value as each click sees it
  box.on_click = [&] { seen.push_back(box.value()); };

  EXPECT_EQ(box.value(), 0);
  EXPECT_TRUE(box.handle_key({Key::Char, ' ', {}}));
  box.handle_mouse({MouseKind::Down, 0, 6, 0});
  box.handle_mouse({MouseKind::Up, 0, 6, 0});
  box.handle_mouse({MouseKind::Down, 0, 6, 2});  // right button: nothing
  box.access_key_pressed();
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));
  EXPECT_TRUE(box.has_focus());

  EXPECT_FALSE(box.handle_key({Key::Char, 'x', {}}));
  EXPECT_FALSE(box.handle_key({Key::Enter, 0, {}}));
  EXPECT_EQ(seen.size(), 3u);
}

TEST(ControlsBasicCheckBox, SetValueClicksOnlyOnAChange) {
  TestForm f(panel_checks());
  CheckBox& box = f.get<CheckBox>("chkShadow");
  int& clicks = f.count_clicks(box);
  EXPECT_EQ(box.value(), 1);
  box.set_value(1);
  EXPECT_EQ(clicks, 0);
  box.set_value(0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(box.value(), 0);

  try {
    // The value is refused before anything is stored, so the box stays at 0 and no second click
    // comes.
    box.set_value(-1);
    ADD_FAILURE() << "no error for value -1";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.code(), err::kInvalidPropertyValue);
  }
  EXPECT_EQ(box.value(), 0);
  EXPECT_EQ(clicks, 1);
}

TEST(ControlsBasicCheckBox, KeyboardReachesItThroughTheForm) {
  TestForm f(panel_checks());
  CheckBox& shadow = f.get<CheckBox>("chkShadow");
  int& clicks = f.count_clicks(shadow);
  // Alt+S focuses the box and clears it from 1 to 0; the space sets it to 1 again, hence two
  // clicks and an unchanged value.
  f.terminal.push_alt('s');
  f.terminal.push_char(' ');
  tk::testing::ApplicationAccess::run_until_idle(f.app);
  EXPECT_TRUE(shadow.has_focus());
  EXPECT_EQ(shadow.value(), 1);
  EXPECT_EQ(clicks, 2);
}

TEST(ControlsBasicCheckBox, DrawsTheBoxAndTheCaption) {
  TestForm f(panel_checks());
  CheckBox& three_d = f.get<CheckBox>("chkThreeD");
  Drawn cleared(three_d, f.app.elements());
  EXPECT_EQ(cleared.text(0), "[ ] Three Dimensional");
  EXPECT_EQ(cleared.attrs(0), attrs({{0x70, 4}, {0x7F, 1}, {0x70, 16}}));
  EXPECT_EQ(Drawn(f.get<CheckBox>("chkShadow"), f.app.elements()).text(0), "[X] Window Shadow");

  // Disabled, the key letter loses its own colour, so one run covers all 21 cells.
  three_d.set_enabled(false);
  EXPECT_EQ(Drawn(three_d, f.app.elements()).attrs(0), attrs({{0x78, 21}}));
}

}  // namespace
}  // namespace tk::controls_basic_test
