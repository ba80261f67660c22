// Search as you type in the control panel's element list and wallpaper drop-down.

#include "tests/screen/control_panel_session.h"
#include "toolkit/testing/application_access.h"

namespace screen::testing {
namespace {

using ControlPanelSearchTest = ControlPanelTest;

TEST_F(ControlPanelSearchTest, TheElementListTakesAPrefixAndShowsItsGroup) {
  open_panel();
  session_.alt('e');
  session_.term.push_text("di");
  tk::testing::ApplicationAccess::run_until_idle(session_.app);
  EXPECT_EQ(session_.element_list().text(), "Disabled Items");
  EXPECT_EQ(session_.sample().fore_color(), 8);
  EXPECT_EQ(session_.term.bell_count(), 0);
}

TEST_F(ControlPanelSearchTest, TheWallpaperListStepsOnARepeatedLetterAndExtendsOnAnother) {
  open_panel();
  session_.alt('w');
  session_.term.push_text("ss");
  tk::testing::ApplicationAccess::run_until_idle(session_.app);
  EXPECT_EQ(session_.wallpaper().text(), "Shading 2");
  session_.term.wait(1000);
  // "d" goes on to "Dots"; "de" no longer matches it and wraps round to "Default".
  session_.term.push_text("d");
  tk::testing::ApplicationAccess::run_until_idle(session_.app);
  EXPECT_EQ(session_.wallpaper().text(), "Dots");
  session_.term.push_text("e");
  tk::testing::ApplicationAccess::run_until_idle(session_.app);
  EXPECT_EQ(session_.wallpaper().text(), "Default");
  session_.term.push_text("x");
  tk::testing::ApplicationAccess::run_until_idle(session_.app);
  EXPECT_EQ(session_.wallpaper().text(), "Default");
  EXPECT_EQ(session_.term.bell_count(), 1);
}

}  // namespace
}  // namespace screen::testing
