// Recolouring through the control panel redraws only what was drawn with the changed screen
// elements: after every step the terminal, which is sent only the rows each frame says changed,
// shows the screen exactly as it would be drawn from nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forms/names.h"
#include "mainwin/form1.h"
#include "screen/control_panel_module.h"
#include "screen/scheme.h"
#include "tests/support/temp_dir.h"
#include "toolkit/application/application.h"
#include "toolkit/overlays/overlay_stack.h"
#include "toolkit/terminal/headless_terminal.h"
#include "toolkit/testing/application_access.h"
#include "toolkit/testing/screen_text.h"

namespace screen::testing {
namespace {

using tk::testing::ApplicationAccess;

// Keeps of each frame only the rows it marks as changed, as the renderer sends them.
class RowsSentTerminal : public tk::HeadlessTerminal {
 public:
  void present(const tk::Frame& frame) override {
    tk::HeadlessTerminal::present(frame);
    frame.touched.for_each([&](int row) {
      std::copy_n(frame.grid.row_cells(row), tk::kScreenCols, shown.grid.row_cells(row));
    });
    shown.cursor_visible = frame.cursor_visible;
    shown.cursor_row = frame.cursor_row;
    shown.cursor_col = frame.cursor_col;
  }

  tk::Frame shown;
};

// The rows where shown and expected differ, text and attributes; empty when they agree.
std::string difference(const tk::Frame& shown, const tk::Frame& expected) {
  std::string out;
  for (int row = 0; row < tk::kScreenRows; ++row) {
    if (tk::testing::row_text(shown, row) == tk::testing::row_text(expected, row) &&
        tk::testing::attr_row(shown, row) == tk::testing::attr_row(expected, row)) {
      continue;
    }
    const std::string r = std::to_string(row);
    out += "\n row " + r + " sent:  " + tk::testing::row_text(shown, row);
    out += "\n row " + r + " fresh: " + tk::testing::row_text(expected, row);
    out += "\n  attrs sent:  " + tk::testing::attr_row(shown, row);
    out += "\n  attrs fresh: " + tk::testing::attr_row(expected, row);
  }
  if (shown.cursor_visible != expected.cursor_visible || shown.cursor_row != expected.cursor_row ||
      shown.cursor_col != expected.cursor_col) {
    out += "\n the caret differs";
  }
  return out;
}

class ControlPanelRedrawTest : public ::testing::Test {
 protected:
  ControlPanelRedrawTest() : panel_(app_, dir_.path()) {
    app_.add_module(form1_);
    app_.add_module(panel_);
  }

  // Program start; the Screen button shows the panel, with its element list focused.
  void open_panel() {
    ApplicationAccess::start(app_, forms::kForm1);
    run("start");
    term_.push_alt('s');
    run("the panel opens");
    ASSERT_NE(app_.find_form(forms::kFrmControlPanel), nullptr);
  }

  // Works off the events pushed so far and compares what the terminal was sent.
  void run(const std::string& step) {
    ApplicationAccess::run_until_idle(app_);
    EXPECT_EQ(difference(term_.shown, ApplicationAccess::compose_from_scratch(app_)), "")
        << "after " << step;
  }
  void press(tk::Key key, const std::string& step) {
    term_.push_key(key);
    run(step);
  }
  void alt(char letter, const std::string& step) {
    term_.push_alt(letter);
    run(step);
  }
  void select_group(int group) {
    term_.push_alt('e');
    term_.push_key(tk::Key::Home);
    for (int i = 0; i < group; ++i) term_.push_key(tk::Key::Down);
    run("group " + std::to_string(group) + " selected");
  }

  test_support::TempDir dir_{"kc-redraw-"};
  RowsSentTerminal term_;
  tk::Application app_{term_};
  mainwin::Form1Module form1_{app_, core::Separators{}};
  ControlPanelModule panel_;
};

TEST_F(ControlPanelRedrawTest, EveryGroupsColoursRedrawWhatShowsThem) {
  open_panel();
  for (int group = 0; group < kGroupCount; ++group) {
    const std::string name(kGroupTexts[static_cast<std::size_t>(group)]);
    select_group(group);
    // Each arrow sets the element: through a dark and a bright colour and back.
    alt('f', name + ": the fore grid takes the focus");
    press(tk::Key::Right, name + ": fore colour right");
    press(tk::Key::Down, name + ": fore colour down");
    press(tk::Key::Up, name + ": fore colour up");
    if (has_back_element(group)) {
      alt('b', name + ": the back grid takes the focus");
      press(tk::Key::Left, name + ": back colour left");
      press(tk::Key::Up, name + ": back colour up");
    }
  }
}

TEST_F(ControlPanelRedrawTest, SwitchesWallpaperDefaultAndCancelRedrawWhatTheyChange) {
  open_panel();
  alt('t', "three dimensional off");
  alt('t', "three dimensional on");
  alt('s', "shadow off");
  alt('s', "shadow on");
  alt('w', "the wallpaper list takes the focus");
  press(tk::Key::Down, "the next wallpaper");
  // Several elements at once: the title bar and the access key changed, then all put back.
  select_group(8);
  alt('f', "title bar fore grid");
  press(tk::Key::Right, "title bar text");
  select_group(0);
  alt('f', "access key fore grid");
  press(tk::Key::Left, "access key colour");
  alt('d', "the default scheme");
  alt('c', "cancel: the panel goes and the scheme read at its start returns");
}

// Every element changed twice, each time to another value, as only a program could change them.
void change_every_element(tk::Application& app, const std::function<void(const std::string&)>& run,
                          const std::string& state) {
  tk::ScreenElements& elements = app.elements();
  for (int round = 0; round < 2; ++round) {
    for (std::int16_t i = 0; i < tk::ScreenElements::kCount; ++i) {
      const std::int16_t now = elements.get(i);
      std::int16_t next = static_cast<std::int16_t>((now + 5) & 15);
      if (i == tk::ScreenElements::kShadow || i == tk::ScreenElements::kThreeD) {
        next = now == 0 ? -1 : 0;
      } else if (i == tk::ScreenElements::kDesktopPattern) {
        next = now == 177 ? 178 : 177;
      }
      elements.set(i, next);
      run(state + ": element " + std::to_string(i) + " set to " + std::to_string(next));
    }
  }
}

TEST_F(ControlPanelRedrawTest, EveryElementRedrawsWhatShowsItWithThePanelActive) {
  open_panel();
  change_every_element(
      app_, [this](const std::string& step) { run(step); }, "panel active");
}

// What lies over the windows: an open list, and the control-box menu, which draws with the menu
// elements.
TEST_F(ControlPanelRedrawTest, EveryElementRedrawsWhatShowsItWithAnOverlayOpen) {
  open_panel();
  alt('w', "the wallpaper list takes the focus");
  press(tk::Key::F4, "the wallpaper list opens");
  ASSERT_FALSE(ApplicationAccess::overlays(app_).empty());
  change_every_element(
      app_, [this](const std::string& step) { run(step); }, "list open");
  press(tk::Key::Escape, "the wallpaper list closes");
  alt('-', "the control-box menu opens");
  ASSERT_FALSE(ApplicationAccess::overlays(app_).empty());
  change_every_element(
      app_, [this](const std::string& step) { run(step); }, "menu open");
}

// The panel's shadow lies across a button of the main window: switching the shadow shows the
// button again, and the three-dimensional look changes its characters under the shadow.
TEST_F(ControlPanelRedrawTest, EveryElementRedrawsWhatShowsItUnderThePanelsShadow) {
  open_panel();
  tk::Form& panel = *app_.find_form(forms::kFrmControlPanel);
  const tk::Rect button = app_.form(forms::kForm1).control(forms::form1::kCommand5).screen_rect();
  panel.move(button.top - 2, button.left - panel.width(), panel.height(), panel.width());
  run("the panel moved beside the button");
  change_every_element(
      app_, [this](const std::string& step) { run(step); }, "shadow on button");
}

// The panel's frame then shows no element, the main window's does.
TEST_F(ControlPanelRedrawTest, EveryElementRedrawsWhatShowsItWithTheMainWindowActive) {
  open_panel();
  term_.wait(1000);
  term_.click(10, 70);  // the main window, beside the panel
  run("the main window activated");
  ASSERT_EQ(app_.active_form(), app_.find_form(forms::kForm1));
  change_every_element(
      app_, [this](const std::string& step) { run(step); }, "main active");
}

}  // namespace
}  // namespace screen::testing
