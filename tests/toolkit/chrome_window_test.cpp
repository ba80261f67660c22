/*
 * Checks how windows, icons and the control menu are drawn, placed and hit, by calling the
 * functions directly on forms that are loaded but never run. The Application serves to make the
 * forms and hold the screen colours; drawing goes into the fixture's own grid, which keeps its
 * contents between calls within a test. Two forms cover the variants: a fixed one with a minimise
 * button, and a sizable one with both buttons.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/toolkit/chrome_form_fixture.h"
#include "tests/toolkit/chrome_grid_checks.h"
#include "toolkit/overlays/control_menu.h"
#include "toolkit/windows/window_chrome.h"
#include "toolkit/windows/window_frame.h"

namespace tk {
namespace {

using chrome_test::all_attr;
using chrome_test::all_cells;
using chrome_test::row_text;

// Shaped like the calculator and the help window.
FormDef calculator_def() {
  // Covers rows 2 to 22 and columns 24 to 54, the source of the positions checked below.
  FormDef def;
  def.name = "frmCalc";
  def.caption = "Calculator";
  def.top = 2;
  def.left = 24;
  def.height = 21;
  def.width = 31;
  def.border = FormBorder::SingleFixed;
  def.min_button = true;
  return def;
}

FormDef help_def() {
  // Covers rows 2 to 23 and columns 25 to 72, so the size grip belongs at (23,72).
  FormDef def;
  def.name = "Help";
  def.caption = "Help";
  def.top = 2;
  def.left = 25;
  def.height = 22;
  def.width = 48;
  def.border = FormBorder::SingleSizable;
  def.min_button = def.max_button = true;
  return def;
}

class ChromeWindow : public chrome_test::ChromeFormFixture {
 protected:
  ChromeWindow() {
    app.elements().set(ScreenElements::kActiveBorderBack, 1);
    app.elements().set(ScreenElements::kActiveBorderFore, 14);
    app.elements().set(ScreenElements::kShadow, 0);
  }
  // An attribute holds the background in its high four bits and the foreground in the low four:
  // the border's 14 on 1 is 0x1E. kOwnAttr is the form's own colour, which also takes over the
  // frame when the window is inactive.
  static constexpr std::uint8_t kBorderAttr = 0x1E, kTitleAttr = 0x0F, kOwnAttr = 0x70;
  const ScreenElements& elements() { return app.elements(); }

  CellGrid grid;
};

TEST_F(ChromeWindow, FormDrawnFromItsSettingsActiveAndInactive) {
  Form& calc = load(calculator_def());
  for (const bool active : {true, false}) {
    SCOPED_TRACE(active ? "active" : "inactive");
    // The inactive window is drawn over the active one in the same grid, so any cell it failed to
    // repaint would show the active colours.
    draw_window(grid, calc, elements(), active);
    // The caption is centred on the full width, rounding down, and not between the control box and
    // the button: (31 - 10) / 2 = 10 cells before it. "Calc" below gets (31 - 4) / 2 = 13.
    EXPECT_EQ(row_text(grid, 2, 24, 31), "\xDA[\xF0]      Calculator         \x19\xBF");
    EXPECT_TRUE(all_attr(grid, Rect{2, 25, 1, 29}, active ? kTitleAttr : kOwnAttr));
    EXPECT_TRUE(all_attr(grid, Rect{2, 24, 1, 1}, active ? kBorderAttr : kOwnAttr));
    EXPECT_TRUE(all_attr(grid, Rect{22, 24, 1, 31}, active ? kBorderAttr : kOwnAttr));
    EXPECT_TRUE(all_cells(grid, calc.client_screen_rect(), Cell{' ', kOwnAttr}));
  }
  calc.set_caption("Calc");
  draw_window(grid, calc, elements(), true);
  EXPECT_EQ(row_text(grid, 2, 24, 31),
            "\xDA[\xF0]" + std::string(9, ' ') + "Calc" + std::string(12, ' ') + "\x19\xBF");
}

TEST_F(ChromeWindow, MaximisedFormFillsTheScreenAndShowsTheRestoreGlyph) {
  Form& help = load(help_def());
  help.set_window_state(WindowState::Maximized);
  EXPECT_EQ(window_rect(help), (Rect{0, 0, kScreenRows, kScreenCols}));
  draw_window(grid, help, elements(), true);
  EXPECT_EQ(grid.at(0, 0).ch, cp437::kTopLeft);
  EXPECT_EQ(grid.at(0, 79).ch, cp437::kTopRight);
  EXPECT_EQ(grid.at(24, 0).ch, cp437::kBottomLeft);
  EXPECT_EQ(grid.at(24, 79).ch, cp437::kBottomRight) << "no size grip while maximised";
  EXPECT_EQ(row_text(grid, 0, 77, 2), "\x19\x12");

  help.set_window_state(WindowState::Normal);
  EXPECT_EQ(window_rect(help), (Rect{2, 25, 22, 48}));
  // Clears away the maximised frame first; without it the last check would find the old corner at
  // (24,79) and not the desktop.
  draw_desktop(grid, elements(), nullptr);
  draw_window(grid, help, elements(), true);
  EXPECT_EQ(row_text(grid, 2, 70, 3), "\x19\x18\xBF");
  EXPECT_EQ(grid.at(23, 72).ch, 254) << "the size grip";
  EXPECT_EQ(grid.at(24, 79).ch, 176) << "the desktop beyond the window";
}

TEST_F(ChromeWindow, MinimisedFormShowsAsALabelledIcon) {
  Form& help = load(help_def());
  help.set_window_state(WindowState::Minimized);
  draw_desktop(grid, elements(), nullptr);
  // Kept to prove that drawing a minimised window changes no cell at all.
  const CellGrid desktop = grid;
  draw_window(grid, help, elements(), true);
  EXPECT_EQ(grid, desktop) << "no frame for a minimised window";

  const Rect icon = icon_rect(1);
  draw_icon(grid, help, 1, elements(), true);
  EXPECT_EQ(row_text(grid, icon.top, icon.left, 12), "\xDA\xF0" + std::string(9, '\xC4') + "\xBF");
  EXPECT_EQ(row_text(grid, icon.top + 1, icon.left, 12), "\xB3   Help   \xB3");
  EXPECT_EQ(row_text(grid, icon.top + 2, icon.left, 12), "\xC0" + std::string(10, '\xC4') + "\xD9");
  EXPECT_TRUE(all_attr(grid, Rect{icon.top + 1, icon.left + 1, 1, 10}, kTitleAttr));
  EXPECT_TRUE(all_attr(grid, Rect{icon.top, icon.left, 1, 12}, kBorderAttr));

  help.set_caption("Control Panel");
  draw_icon(grid, help, 1, elements(), false);
  // Ten cells lie between the icon's borders, so the 13 characters of "Control Panel" are cut to
  // "Control Pa". The literal is in two parts because the C would otherwise be read as another
  // digit of the hex escape.
  EXPECT_EQ(row_text(grid, icon.top + 1, icon.left, 12),
            "\xB3"
            "Control Pa\xB3");
  EXPECT_TRUE(all_attr(grid, icon, kOwnAttr));
}

TEST_F(ChromeWindow, HitTestOfAForm) {
  Form& calc = load(calculator_def());
  Form& help = load(help_def());
  EXPECT_EQ(hit_test_window(calc, 2, 25), ChromeHit::ControlBox);
  EXPECT_EQ(hit_test_window(calc, 2, 40), ChromeHit::TitleBar);
  // With no maximise button the minimise button moves up beside the corner: 24 + 31 - 2 = 53.
  EXPECT_EQ(hit_test_window(calc, 2, 53), ChromeHit::MinButton);
  EXPECT_EQ(hit_test_window(calc, 10, 30), ChromeHit::Client);
  // The bottom right corner, which is plain border because this form cannot be sized.
  EXPECT_EQ(hit_test_window(calc, 22, 54), ChromeHit::Border);
  EXPECT_EQ(hit_test_window(calc, 23, 54), ChromeHit::None);
  EXPECT_EQ(hit_test_window(help, 23, 72), ChromeHit::SizeCorner);
  help.set_window_state(WindowState::Maximized);
  EXPECT_EQ(hit_test_window(help, 0, 78), ChromeHit::MaxButton);
  // The same corner of a sizable form is no size corner while maximised, in step with the missing
  // grip.
  EXPECT_EQ(hit_test_window(help, 24, 79), ChromeHit::Border);
  help.set_window_state(WindowState::Minimized);
  // The point lies inside the normal rectangle, which must no longer answer once the form is an
  // icon.
  EXPECT_EQ(hit_test_window(help, 10, 30), ChromeHit::None);
}

// The client area of a normal window is answered without its frame: on every cell of the
// screen, in every state, the answer must still be the frame's.
TEST_F(ChromeWindow, HitTestAgreesWithTheFrameOnEveryCell) {
  Form& calc = load(calculator_def());
  Form& help = load(help_def());
  for (Form* form : {&calc, &help}) {
    for (const WindowState state :
         {WindowState::Normal, WindowState::Maximized, WindowState::Minimized}) {
      form->set_window_state(state);
      // Taken after the state is set, since the frame depends on it.
      const WindowFrame frame = frame_of(*form);
      for (int row = 0; row < kScreenRows; ++row) {
        for (int col = 0; col < kScreenCols; ++col) {
          ASSERT_EQ(hit_test_window(*form, row, col), hit_test_frame(frame, row, col))
              << form->caption() << " in state " << static_cast<int>(state) << " at " << row << ","
              << col;
        }
      }
    }
  }
}

TEST_F(ChromeWindow, ControlMenuOpensUnderTheControlBoxOrAboveTheIcon) {
  Form& calc = load(calculator_def());
  Form& help = load(help_def());
  ControlMenu menu;
  menu.open(calc);
  EXPECT_EQ(menu.screen_rect().top, 3);
  EXPECT_EQ(menu.screen_rect().left, 24);
  EXPECT_TRUE(menu.enabled(MenuCommand::Minimize));
  EXPECT_FALSE(menu.enabled(MenuCommand::Maximize)) << "the calculator has no maximise button";
  EXPECT_FALSE(menu.enabled(MenuCommand::Size)) << "fixed border";

  // The same menu object is opened again for another form, so the enabled commands must be worked
  // out afresh at each open.
  menu.open(help);
  EXPECT_TRUE(menu.enabled(MenuCommand::Size));
  EXPECT_TRUE(menu.enabled(MenuCommand::Maximize));
  EXPECT_FALSE(menu.enabled(MenuCommand::Restore));

  help.set_window_state(WindowState::Minimized);
  menu.open(help, 2);
  // bottom() is the row after the last, so equality means that the menu ends directly above the
  // icon.
  EXPECT_EQ(menu.screen_rect().bottom(), icon_rect(2).top);
  EXPECT_EQ(menu.screen_rect().left, icon_rect(2).left);
  EXPECT_TRUE(menu.enabled(MenuCommand::Restore));
  EXPECT_FALSE(menu.enabled(MenuCommand::Minimize));

  // A menu opened at row 19 would run off the 25-row screen, so it has to end just above row 18.
  calc.set_top(18);
  menu.open(calc);
  EXPECT_EQ(menu.screen_rect().bottom(), 18) << "no room below: above the title bar";

  help.set_window_state(WindowState::Maximized);
  menu.open(help);
  EXPECT_EQ(menu.screen_rect().top, 1);
  EXPECT_EQ(menu.screen_rect().left, 0);
  EXPECT_FALSE(menu.enabled(MenuCommand::Move));
}

}  // namespace
}  // namespace tk
