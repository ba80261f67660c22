// The main window's buttons that open the other windows of the program, and the exit question
// while they are open.

#include <filesystem>
#include <initializer_list>

#include "calc/calc_form.h"
#include "tests/mainwin/main_window_fixture.h"
#include "toolkit/testing/application_access.h"

namespace mainwin::testing {
namespace {

// Alt+C works from whichever control of the main window has the focus.
TEST_F(MainWindowTest, CalculatorButtonShowsThenUnloadsThenLoadsAfresh) {
  const Form1Module& w = main_window();
  for (tk::Control* from : std::initializer_list<tk::Control*>{
           &w.units(), &w.input(), &w.convert_button(), &w.metric_to_imperial()}) {
    SCOPED_TRACE(from->name());
    const auto press_calculator = [&] {
      activate_main_window();
      from->set_focus();
      tk::testing::ApplicationAccess::run_until_idle(app_);
      ASSERT_EQ(focused(), from->name());
      alt('c');
    };

    press_calculator();
    ASSERT_TRUE(shown("frmCalc"));
    tk::Form& calculator = *window("frmCalc");
    EXPECT_EQ(app_.active_form(), &calculator);
    type("57");
    EXPECT_EQ(calc::CalcControls(calculator).readout().caption(), "57");
    calculator.set_top(4);

    press_calculator();
    EXPECT_EQ(window("frmCalc"), nullptr);

    press_calculator();
    ASSERT_TRUE(shown("frmCalc"));
    EXPECT_EQ(calc::CalcControls(*window("frmCalc")).readout().caption(), "0");
    EXPECT_EQ(window("frmCalc")->top(), 2);
    EXPECT_EQ(window("frmCalc")->left(), 24);
    press_calculator();
    ASSERT_EQ(window("frmCalc"), nullptr);
  }
}

TEST_F(MainWindowTest, ScreenShowsTheOneLoadedPanelAndAfterOkLoadsItAfresh) {
  tk::Form* panel = window("frmControlPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->visible());
  alt('s');
  EXPECT_EQ(window("frmControlPanel"), panel);
  EXPECT_TRUE(panel->visible());
  activate_main_window();
  ASSERT_EQ(app_.active_form(), &form());
  alt('s');
  EXPECT_EQ(window("frmControlPanel"), panel);
  EXPECT_EQ(app_.active_form(), panel);

  alt('o');  // the panel's OK writes kestconv.ini and unloads the panel
  ASSERT_EQ(window("frmControlPanel"), nullptr);
  ASSERT_TRUE(std::filesystem::exists(settings_path()));
  // A scheme saved meanwhile is the one the next load reads: element 5, the desktop back colour,
  // is 1 in it.
  write_settings(
      " 15 \r\n 7 \r\n 0 \r\n-1 \r\n 0 \r\n 1 \r\n 7 \r\n 176 \r\n 8 \r\n 7 \r\n"
      " 0 \r\n 0 \r\n 7 \r\n 7 \r\n 0 \r\n-1 \r\n 0 \r\n 15 \r\n 0 \r\n");
  ASSERT_EQ(app_.elements().get(tk::ScreenElements::kDesktopBack), 0);
  alt('s');
  EXPECT_TRUE(shown("frmControlPanel"));
  EXPECT_EQ(app_.elements().get(tk::ScreenElements::kDesktopBack), 1);
}

TEST_F(MainWindowTest, HelpAndAboutButtonsOpenTheirWindows) {
  alt('h');
  ASSERT_TRUE(shown("Help"));
  EXPECT_EQ(window("Help")->caption(), "Keyboard Help");
  activate_main_window();
  alt('a');
  ASSERT_TRUE(shown("About"));
  EXPECT_EQ(app_.active_form(), window("About"));
}

// Yes ends the program at once: no window is unloaded, so no unload handler (the control
// panel's close question among them) runs.
TEST_F(MainWindowTest, ExitAnsweredYesEndsWhileOtherWindowsAreOpen) {
  for (char button : {'c', 'h', 'a', 's'}) {
    alt(button);
    activate_main_window();
  }
  term_.push_alt('x');
  term_.push_key(tk::Key::Enter);  // Yes is the default button
  tk::testing::ApplicationAccess::run_until_idle(app_);
  EXPECT_TRUE(app_.ended());
  for (const char* name : {"frmCalc", "Help", "About", "frmControlPanel"}) {
    EXPECT_TRUE(shown(name)) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(settings_path()));
}

}  // namespace
}  // namespace mainwin::testing
