/*
 * Drives one sizable window through a running Application: each test queues keys or mouse events
 * on the headless terminal, lets the application work until idle, then reads back the composed
 * screen and the form's rectangle. Queued input has no effect before run_until_idle, so the checks
 * must follow it.
 */
#include <gtest/gtest.h>

#include "tests/toolkit/chrome_form_fixture.h"
#include "toolkit/testing/application_access.h"

namespace tk {
namespace {

using chrome_test::mouse;

// The chrome as the Application uses it: composed with the desktop, driven by scripted input.
class ChromeInApp : public chrome_test::ChromeFormFixture {
 protected:
  ChromeInApp() {
    FormDef def;
    def.name = "Notes";
    def.caption = "Notes";
    def.top = 2;
    def.left = 25;
    def.height = 10;
    def.width = 30;
    def.border = FormBorder::SingleSizable;
    def.min_button = def.max_button = true;
    form = &load(def);
    tk::testing::ApplicationAccess::start(app, "Notes");
  }
  Rect rect() const { return Rect{form->top(), form->left(), form->height(), form->width()}; }

  Form* form = nullptr;
};

TEST_F(ChromeInApp, ActiveWindowIsComposedOverTheDesktopWithItsShadow) {
  tk::testing::ApplicationAccess::run_until_idle(app);
  EXPECT_EQ(terminal.text(2, 25, 4), "\xDA[\xF0]");
  EXPECT_EQ(terminal.attrs(2, 26, 1), "0F") << "title bar 17 on 16";
  EXPECT_EQ(terminal.text(12, 27, 30), std::string(30, '\xB0')) << "the desktop under the shadow";
  // The shadow lies one row down and two columns right: the window starts at column 25, so column
  // 26 keeps the desktop's 07 and 27 is the first to turn 08.
  EXPECT_EQ(terminal.attrs(12, 26, 3), "070808");
  // The window's last column is 25 + 30 - 1 = 54; the shadow takes 55 and 56, and 57 is desktop
  // again.
  EXPECT_EQ(terminal.attrs(3, 55, 3), "080807");
}

TEST_F(ChromeInApp, AltMinusOpensTheMenuAndMoveWorksFromTheKeyboard) {
  terminal.push_char('-', Modifiers{false, true, false});
  tk::testing::ApplicationAccess::run_until_idle(app);
  EXPECT_EQ(terminal.text(4, 25, 18), "\xB3 Restore        \xB3");

  terminal.push_char('m');
  terminal.push_key(Key::Right);
  terminal.push_key(Key::Right);
  terminal.push_key(Key::Down);
  terminal.push_key(Key::Enter);
  tk::testing::ApplicationAccess::run_until_idle(app);
  // Two steps right and one down: left 25 becomes 27 and top 2 becomes 3, with the size unchanged.
  EXPECT_EQ(rect(), (Rect{3, 27, 10, 30}));
  EXPECT_EQ(terminal.text(3, 27, 1), "\xDA");

  terminal.push_char('-', Modifiers{false, true, false});
  terminal.push_char('s');
  terminal.push_key(Key::Left);
  terminal.push_key(Key::Escape);
  tk::testing::ApplicationAccess::run_until_idle(app);
  EXPECT_EQ(rect(), (Rect{3, 27, 10, 30})) << "Esc undoes the sizing";
}

TEST_F(ChromeInApp, DraggingTheTitleBarAndTheSizeCorner) {
  // Grabbed ten columns in from the left edge and moved by (+3, +5), so the corner goes from
  // (2,25) to (5,30).
  terminal.push_mouse(mouse(MouseAction::Press, 2, 35));
  terminal.push_mouse(mouse(MouseAction::Drag, 5, 40));
  terminal.push_mouse(mouse(MouseAction::Release, 5, 40));
  tk::testing::ApplicationAccess::run_until_idle(app);
  EXPECT_EQ(rect(), (Rect{5, 30, 10, 30}));

  // The corner is now at row 5 + 10 - 1 = 14, column 30 + 30 - 1 = 59; dragging it by (+2, +5)
  // gives height 12 and width 35.
  terminal.push_mouse(mouse(MouseAction::Press, 14, 59));
  terminal.push_mouse(mouse(MouseAction::Drag, 16, 64));
  terminal.push_mouse(mouse(MouseAction::Release, 16, 64));
  tk::testing::ApplicationAccess::run_until_idle(app);
  EXPECT_EQ(rect(), (Rect{5, 30, 12, 35}));
  EXPECT_EQ(terminal.text(16, 64, 1), "\xFE") << "the size grip followed the corner";
}

}  // namespace
}  // namespace tk
