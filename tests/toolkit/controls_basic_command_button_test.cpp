/*
 * Checks how a command button draws itself and what makes it click. The drawing tests render a
 * button alone into a grid with Drawn and compare rows of text and attributes; the
 * three-dimensional element picks raised or flat edges. The input tests hand keys and mouse events
 * straight to the button, or push them into the terminal and run the application until idle, then
 * count clicks. Elements and focus take effect when a Drawn is built, so they must be set before
 * it.
 */
#include <gtest/gtest.h>

#include "tests/toolkit/controls_basic_fixture.h"
#include "toolkit/controls/check_box.h"
#include "toolkit/controls/command_button.h"
#include "toolkit/testing/application_access.h"

namespace tk::controls_basic_test {
namespace {

// Every button gets the name Command1, so a test with two of them must rename one before get can
// tell them apart.
ControlDef button_def(std::string_view caption, int height, int width, bool is_default = false) {
  ControlDef d = def("Command1", ControlKind::CommandButton, 2, 3, height, width, caption);
  d.is_default = is_default;
  return d;
}

// One drawing case: the button, the look and focus it is drawn with, and the whole expected
// picture, one string for each row of its height.
struct Look {
  const char* name;
  ControlDef def;
  bool three_d;
  bool focused;
  std::vector<std::string> rows;
};

// An odd spare cell goes to the right of the caption: Convert, 7 letters in 12 cells, starts at
// column (12 - 7) / 2 = 2. Focus marks take the cells beside the caption, so CE in 5 cells,
// starting at column 1 against the edge, gets none. A button one row high has no edges at all.
TEST(ControlsBasicCommandButton, DrawsEdgesAndTheCentredCaption) {
  const std::vector<Look> cases = {
      {"raised",
       button_def("E&xit", 3, 12),
       true,
       false,
       {"▀▀▀▀▀▀▀▀▀▀▀▀", "    Exit    ", "▄▄▄▄▄▄▄▄▄▄▄▄"}},
      {"flat",
       button_def("E&xit", 3, 12),
       false,
       false,
       {"┌──────────┐", "│   Exit   │", "└──────────┘"}},
      {"flat, focused",
       button_def("E&xit", 3, 12),
       false,
       true,
       {"╔══════════╗", "║  ►Exit◄  ║", "╚══════════╝"}},
      {"raised, focused",
       button_def("&Help", 3, 10),
       true,
       true,
       {"▀▀▀▀▀▀▀▀▀▀", "▐ ►Help◄ ▌", "▄▄▄▄▄▄▄▄▄▄"}},
      {"flat default",
       button_def("Con&vert", 3, 12, true),
       false,
       false,
       {"╔══════════╗", "║ Convert  ║", "╚══════════╝"}},
      {"raised default",
       button_def("Con&vert", 3, 12, true),
       true,
       false,
       {"▀▀▀▀▀▀▀▀▀▀▀▀", "▐ Convert  ▌", "▄▄▄▄▄▄▄▄▄▄▄▄"}},
      {"keypad key", button_def("7", 3, 5), true, false, {"▀▀▀▀▀", "  7  ", "▄▄▄▄▄"}},
      {"keypad key, flat", button_def("CE", 3, 5), false, false, {"┌───┐", "│CE │", "└───┘"}},
      {"no room for the focus marks",
       button_def("CE", 3, 5),
       false,
       true,
       {"╔═══╗", "║CE ║", "╚═══╝"}},
      {"one row: the caption alone", button_def("&OK", 1, 8), true, false, {"   OK   "}},
      {"one row, focused", button_def("&OK", 1, 8), false, true, {"  ►OK◄  "}},
  };
  for (const Look& c : cases) {
    SCOPED_TRACE(c.name);
    TestForm f({c.def});
    // -1 turns the raised look on and 0 turns it off.
    f.app.elements().set(ScreenElements::kThreeD, c.three_d ? -1 : 0);
    EXPECT_EQ(Drawn(f.get<CommandButton>("Command1"), f.app.elements(), c.focused).texts(), c.rows);
  }
}

// Enter clicks the focused button rather than the default one, and the mark says so.
TEST(ControlsBasicCommandButton, DefaultMarkGoesToTheFocusedButton) {
  ControlDef convert = button_def("Con&vert", 3, 12, true);
  convert.name = "CalculCom";
  ControlDef exit = button_def("E&xit", 3, 12);
  exit.top = 6;
  ControlDef check = def("chkOther", ControlKind::CheckBox, 10, 1, 1, 10, "Other");
  TestForm f({convert, exit, check});
  // The flat look shows the mark in the top row, as a double line instead of a single one. Raised,
  // that row is the same with or without the mark, and text(0) could not tell them apart.
  f.app.elements().set(ScreenElements::kThreeD, 0);
  CommandButton& default_button = f.get<CommandButton>("CalculCom");
  CommandButton& other = f.get<CommandButton>("Command1");

  // With the focus on a control that is no button, Enter would go to the default button, so that
  // one carries the mark.
  f.get<CheckBox>("chkOther").set_focus();
  ASSERT_TRUE(f.get<CheckBox>("chkOther").has_focus());
  EXPECT_EQ(Drawn(default_button, f.app.elements()).text(0), "╔══════════╗");
  other.set_focus();
  // Drawn is told "not focused" here as it was before; the mark disappears only because another
  // button of the form now has the focus.
  EXPECT_EQ(Drawn(default_button, f.app.elements()).text(0), "┌──────────┐");
  EXPECT_EQ(Drawn(other, f.app.elements(), true).text(0), "╔══════════╗");
}

// Text in element 4 on the button's own back colour, the access key in element 0; the raised
// edges in the light and dark shades of that back colour.
TEST(ControlsBasicCommandButton, ColoursFollowElementsAndItsBackColour) {
  TestForm f({button_def("E&xit", 3, 12)});
  CommandButton& button = f.get<CommandButton>("Command1");
  Drawn raised(button, f.app.elements());
  EXPECT_EQ(raised.attrs(0), attrs({{0x7F, 12}}));
  // Exit starts at column (12 - 4) / 2 = 4, so its key letter x is at column 5, after five cells
  // of plain text colour.
  EXPECT_EQ(raised.attrs(1), attrs({{0x70, 5}, {0x7F, 1}, {0x70, 6}}));
  EXPECT_EQ(raised.attrs(2), attrs({{0x70, 12}}));

  f.app.elements().set(ScreenElements::kButtonText, 1);
  f.app.elements().set(ScreenElements::kAccessKey, 14);
  // The back colour is the high digit of each attribute: text 1 on 3 gives 0x31, and access key 14
  // on 3 gives 0x3E.
  button.set_back_color(3);
  Drawn recoloured(button, f.app.elements());
  EXPECT_EQ(recoloured.attrs(0), attrs({{0x3F, 12}}));
  EXPECT_EQ(recoloured.attrs(1), attrs({{0x31, 5}, {0x3E, 1}, {0x31, 6}}));
  EXPECT_EQ(recoloured.attrs(2), attrs({{0x30, 12}}));

  f.app.elements().set(ScreenElements::kThreeD, 0);
  Drawn flat(button, f.app.elements());
  // Flat edges are drawn in the text colour, not in shades of the back colour.
  EXPECT_EQ(flat.attrs(0), attrs({{0x31, 12}}));
  EXPECT_EQ(flat.attrs(1), attrs({{0x31, 5}, {0x3E, 1}, {0x31, 6}}));
}

TEST(ControlsBasicCommandButton, DisabledCaptionIsInElementEight) {
  TestForm f({button_def("&Back", 3, 11)});
  CommandButton& button = f.get<CommandButton>("Command1");
  button.set_enabled(false);
  f.app.elements().set(ScreenElements::kThreeD, 0);
  Drawn drawn(button, f.app.elements());
  EXPECT_EQ(drawn.text(1), "│  Back   │");
  // The disabled colour covers the edges and the key letter as well as the caption, so the row is
  // a single run.
  EXPECT_EQ(drawn.attrs(1), attrs({{0x78, 11}}));
}

TEST(ControlsBasicCommandButton, ShowsItselfPressedWhileTheMouseIsDownOnIt) {
  TestForm f({button_def("E&xit", 3, 12)});
  CommandButton& button = f.get<CommandButton>("Command1");
  button.handle_mouse({MouseKind::Down, 1, 4, 0});
  Drawn sunken(button, f.app.elements());
  // Pressed, the edges trade shades: the top row turns dark and the bottom row light, the reverse
  // of the raised button.
  EXPECT_EQ(sunken.attrs(0), attrs({{0x70, 12}}));
  EXPECT_EQ(sunken.attrs(2), attrs({{0x7F, 12}}));

  f.app.elements().set(ScreenElements::kThreeD, 0);
  Drawn flat(button, f.app.elements());
  EXPECT_EQ(flat.text(1), "│   Exit   │");
  // A flat button has no shades to trade, so the face between its side edges swaps text and back
  // colour: 0x70 becomes 0x07, and the key letter's 0x7F becomes 0xF7. The edge cells keep 0x70.
  EXPECT_EQ(flat.attrs(1), attrs({{0x70, 1}, {0x07, 4}, {0xF7, 1}, {0x07, 5}, {0x70, 1}}));

  button.handle_mouse({MouseKind::Up, 1, 4, 0});
  EXPECT_EQ(Drawn(button, f.app.elements()).attrs(1), attrs({{0x70, 5}, {0x7F, 1}, {0x70, 6}}));
}

// The button spans rows 0 to 2 and columns 0 to 11, so a release at (2, 11) is still on it, while
// row 3 and column -1 are just outside. Only where the release falls counts, not the drags before
// it. A DoubleClick event stands in for the second press, so its release clicks again.
TEST(ControlsBasicCommandButton, MouseClicksOnlyWhenReleasedOnTheButton) {
  struct Case {
    const char* name;
    std::vector<MouseInput> script;
    int clicks;
  };
  const std::vector<Case> cases = {
      {"press and release", {{MouseKind::Down, 1, 2, 0}, {MouseKind::Up, 1, 2, 0}}, 1},
      {"released on another cell of it",
       {{MouseKind::Down, 0, 0, 0}, {MouseKind::Up, 2, 11, 0}},
       1},
      {"released outside", {{MouseKind::Down, 1, 2, 0}, {MouseKind::Up, 3, 2, 0}}, 0},
      {"released left of it", {{MouseKind::Down, 1, 2, 0}, {MouseKind::Up, 1, -1, 0}}, 0},
      {"dragged off and back",
       {{MouseKind::Down, 1, 2, 0},
        {MouseKind::Drag, 5, 20, 0},
        {MouseKind::Drag, 1, 3, 0},
        {MouseKind::Up, 1, 3, 0}},
       1},
      {"release without a press", {{MouseKind::Up, 1, 2, 0}}, 0},
      {"right button", {{MouseKind::Down, 1, 2, 2}, {MouseKind::Up, 1, 2, 2}}, 0},
      {"second press of a double click",
       {{MouseKind::Down, 1, 2, 0},
        {MouseKind::Up, 1, 2, 0},
        {MouseKind::DoubleClick, 1, 2, 0},
        {MouseKind::Up, 1, 2, 0}},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new form for each script keeps a press left over from one case out of the next.
    TestForm f({button_def("E&xit", 3, 12)});
    CommandButton& button = f.get<CommandButton>("Command1");
    int& clicks = f.count_clicks(button);
    for (const MouseInput& m : c.script) button.handle_mouse(m);
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST(ControlsBasicCommandButton, ClickedByTheMouseOnTheScreen) {
  TestForm f({button_def("E&xit", 3, 12)});
  CommandButton& button = f.get<CommandButton>("Command1");
  int& clicks = f.count_clicks(button);
  // The terminal takes screen coordinates, unlike handle_mouse, whose rows and columns count from
  // the button's own corner.
  const Rect on_screen = button.screen_rect();
  f.terminal.click(on_screen.top + 1, on_screen.left + 5);
  tk::testing::ApplicationAccess::run_until_idle(f.app);
  EXPECT_EQ(clicks, 1);
}

TEST(ControlsBasicCommandButton, EnterAndSpaceClickIt) {
  struct Case {
    const char* name;
    KeyEvent key;
    bool used;
  };
  const std::vector<Case> cases = {
      {"Enter", {Key::Enter, 0, {}}, true},
      {"Space", {Key::Char, ' ', {}}, true},
      {"a letter", {Key::Char, 'x', {}}, false},
      {"Alt+Space", {Key::Char, ' ', {false, true, false}}, false},
      {"an arrow", {Key::Down, 0, {}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestForm f({button_def("E&xit", 3, 12)});
    CommandButton& button = f.get<CommandButton>("Command1");
    int& clicks = f.count_clicks(button);
    // A key that is not used must also leave the click count at 0. Space with Alt held is such a
    // key, though plain Space clicks.
    EXPECT_EQ(button.handle_key(c.key), c.used);
    EXPECT_EQ(clicks, c.used ? 1 : 0);
  }
}

// The access key clicks the button and moves the focus to it, also when it is not a tab stop.
TEST(ControlsBasicCommandButton, AccessKeyFocusesAndClicks) {
  ControlDef other = button_def("&Help", 3, 10);
  other.name = "Command2";
  other.top = 6;
  ControlDef exit = button_def("E&xit", 3, 12);
  // Tab passes this button by, so the focus can only have come from the access key.
  exit.tab_stop = false;
  TestForm f({other, exit});
  CommandButton& button = f.get<CommandButton>("Command1");
  bool focused_at_click = false;
  int clicks = 0;
  // The focus is noted inside the handler, since a check after the run could not show that it
  // moved before the click.
  button.on_click = [&] {
    ++clicks;
    focused_at_click = button.has_focus();
  };
  f.terminal.push_alt('x');
  tk::testing::ApplicationAccess::run_until_idle(f.app);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(focused_at_click);
  EXPECT_EQ(button.access_key(), 'x');
}

}  // namespace
}  // namespace tk::controls_basic_test
