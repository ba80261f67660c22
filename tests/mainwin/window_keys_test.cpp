// Keys that work from any window: Ctrl+L redraws the screen, F1 opens the help window.

#include <functional>

#include "tests/mainwin/main_window_fixture.h"
#include "toolkit/controls/combo_box.h"
#include "toolkit/testing/application_access.h"

namespace mainwin::testing {
namespace {

// The flags stand in the order shift, alt, ctrl.
constexpr tk::Modifiers kCtrl{false, false, true};

class WindowKeysTest : public MainWindowTest {
 protected:
  void ctrl_l() {
    term_.push_char('l', kCtrl);
    tk::testing::ApplicationAccess::run_until_idle(app_);
  }
  tk::Form* top_window() { return app_.z_order().back(); }
  bool menu_shown() {
    return term_.region(0, 0, tk::kScreenRows, tk::kScreenCols).find("Move") != std::string::npos;
  }
};

TEST_F(WindowKeysTest, CtrlLRedrawsInEveryWindowAndChangesNothingElse) {
  double_click_line("kilometres - miles");
  type("5");
  const auto check_redraw = [&](const char* where) {
    SCOPED_TRACE(where);
    const int refreshes_before = term_.refresh_count();
    const tk::Frame frame_before = term_.frame();
    tk::Form* active_before = app_.active_form();
    ctrl_l();
    EXPECT_EQ(term_.refresh_count() - refreshes_before, 1);
    EXPECT_EQ(term_.frame(), frame_before);
    EXPECT_EQ(app_.active_form(), active_before);
  };
  check_redraw("the main window's input box");
  EXPECT_EQ(input().text(), "5") << "the key was not typed into the box";
  alt('c');
  check_redraw("the calculator");
  press(tk::Key::F1);
  check_redraw("the help window");
  term_.push_alt('-');
  tk::testing::ApplicationAccess::run_until_idle(app_);
  ASSERT_TRUE(menu_shown());
  check_redraw("the control-box menu");
}

TEST_F(WindowKeysTest, CtrlLRedrawsUnderAnOpenMessageBox) {
  term_.push_alt('x');
  term_.push_char('l', kCtrl);
  EXPECT_THROW(tk::testing::ApplicationAccess::run_until_idle(app_), tk::ScriptExhausted);
  EXPECT_EQ(term_.refresh_count(), 1);
  EXPECT_FALSE(app_.ended());
}

TEST_F(WindowKeysTest, F1OpensTheHelpWindowFromAnyWindow) {
  press(tk::Key::F1);
  ASSERT_TRUE(shown("Help"));
  EXPECT_EQ(app_.active_form(), window("Help"));
  // The main window in front again, then the calculator: F1 brings the open help window back
  // to the front, as the Help button does.
  activate_main_window();
  ASSERT_EQ(app_.active_form(), window("Form1"));
  alt('c');
  ASSERT_EQ(app_.active_form(), window("frmCalc"));
  press(tk::Key::F1);
  EXPECT_EQ(app_.active_form(), window("Help"));
  // Being active and being in front are checked separately, as a window could take the keys and
  // still be drawn behind another.
  EXPECT_EQ(top_window(), window("Help"));
}

TEST_F(WindowKeysTest, F1DoesNothingWhileAMenuOrADropDownListIsOpen) {
  {
    SCOPED_TRACE("the calculator's control-box menu");
    alt('c');
    term_.push_alt('-');
    tk::testing::ApplicationAccess::run_until_idle(app_);
    ASSERT_TRUE(menu_shown());
    press(tk::Key::F1);
    EXPECT_FALSE(shown("Help"));
    EXPECT_TRUE(menu_shown());
    press(tk::Key::Escape);
    ASSERT_FALSE(menu_shown());
  }
  {
    SCOPED_TRACE("the control panel's wallpaper list");
    activate_main_window();
    alt('s');
    tk::Form* panel = window("frmControlPanel");
    ASSERT_EQ(app_.active_form(), panel);
    tk::ComboBox& wallpaper = control_panel().wallpaper_list();
    wallpaper.set_focus();
    wallpaper.open_list();
    tk::testing::ApplicationAccess::run_until_idle(app_);
    ASSERT_TRUE(wallpaper.is_open());
    press(tk::Key::F1);
    EXPECT_FALSE(shown("Help"));
    EXPECT_EQ(app_.active_form(), panel);
  }
}

TEST_F(WindowKeysTest, F1DoesNothingWhileAMessageBoxIsOpen) {
  term_.push_alt('x');
  term_.push_key(tk::Key::F1);
  EXPECT_THROW(tk::testing::ApplicationAccess::run_until_idle(app_), tk::ScriptExhausted);
  EXPECT_FALSE(shown("Help"));
}

// A window minimised and then opened again by its key is its icon, active. Only Enter (which
// restores it) and the control-box keys work there: the main window's keys do not reach the
// main window behind it.
TEST_F(WindowKeysTest, AWindowOpenedAgainWhileMinimisedIsRestoredByEnter) {
  struct Case {
    const char* window;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"About", [this] { alt('a'); }},
      {"Help", [this] { press(tk::Key::F1); }},
  };
  double_click_line("kilometres - miles");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    c.open();
    ASSERT_EQ(app_.active_form(), window(c.window));
    alt('-');
    type("n");
    ASSERT_EQ(window(c.window)->window_state(), tk::WindowState::Minimized);
    ASSERT_EQ(app_.active_form(), window("Form1"));
    // Where digits would go if the main window heard them (Alt+A moves the focus to About).
    input().set_focus();
    tk::testing::ApplicationAccess::run_until_idle(app_);
    c.open();
    EXPECT_EQ(app_.active_form(), window(c.window)) << "the icon is the active window";
    type("12");
    alt('c');
    EXPECT_NO_THROW(alt('x')) << "no exit question waits";
    EXPECT_EQ(input().text(), "");
    EXPECT_FALSE(shown("frmCalc"));
    press(tk::Key::Enter);
    EXPECT_EQ(window(c.window)->window_state(), tk::WindowState::Normal);
    EXPECT_EQ(app_.active_form(), window(c.window));
    EXPECT_EQ(top_window(), window(c.window));
    EXPECT_EQ(result(), "") << "Enter did not press Convert";
    // Closed again, so that the next case starts from the main window.
    press(tk::Key::F4, kCtrl);
    ASSERT_EQ(app_.active_form(), window("Form1"));
  }
}

}  // namespace
}  // namespace mainwin::testing
