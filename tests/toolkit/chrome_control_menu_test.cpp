/*
 * Checks a window's control menu by itself, without an application. open_at takes facts about the
 * window, which decide the enabled commands, and the corner to open at. Keys and mouse events then
 * go to handle_key and handle_mouse, which return the chosen command and close the menu, or return
 * None. Since None can mean either still open or dismissed, the tests look at is_open too. The
 * last tests draw the menu into a CellGrid and check its text and colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/chrome_form_fixture.h"
#include "tests/toolkit/chrome_grid_checks.h"
#include "toolkit/draw/screen_elements.h"
#include "toolkit/overlays/control_menu.h"

namespace tk {
namespace {

using chrome_test::all_attr;
using chrome_test::row_text;

// The items from top to bottom. With the menu's top edge on row 3, item i is on row 4 + i, which
// is how the mouse tests find their rows.
constexpr MenuCommand kOrder[] = {MenuCommand::Restore,   MenuCommand::Move,     MenuCommand::Size,
                                  MenuCommand::Minimize,  MenuCommand::Maximize, MenuCommand::Close,
                                  MenuCommand::NextWindow};

// The enabled items as their access letters, "-" for a disabled one.
std::string enabled_letters(const ControlMenu& menu) {
  // Must stay in step with kOrder. Minimize has N and Maximize has X, since M belongs to Move.
  std::string letters;
  const char* all = "RMSNXCW";
  for (int i = 0; i < 7; ++i) letters += menu.enabled(kOrder[i]) ? all[i] : '-';
  return letters;
}

KeyEvent key(Key k) {
  return KeyEvent{k, 0, {}};
}
KeyEvent letter(char ch, bool alt = false) {
  return KeyEvent{Key::Char, static_cast<std::uint8_t>(ch), Modifiers{false, alt, false}};
}
using chrome_test::mouse;

// A normal fixed-size window with both buttons; the menu's top-left corner at (3, 4), so its
// items are on rows 4 (Restore) to 10 (Next Window).
const MenuWindowFacts kNormalWithButtons{WindowState::Normal, FormBorder::SingleFixed, true, true};

// Each test gets a new menu, already open, with Restore and Size disabled.
class ChromeControlMenu : public ::testing::Test {
 protected:
  ChromeControlMenu() { menu.open_at(kNormalWithButtons, 3, 4); }
  ControlMenu menu;
};

TEST(ChromeControlMenuItems, EnabledAccordingToTheWindow) {
  struct Case {
    const char* name;
    // The two flags are the minimise button and the maximise button, in that order.
    MenuWindowFacts facts;
    std::string enabled;
  };
  // Restore needs a minimised or maximised window, Move a normal one, and Size a normal one with a
  // sizable border. Minimize and Maximize need their button and a window not yet in that state.
  // Close and Next Window are enabled throughout.
  const std::vector<Case> cases = {
      {"normal, both buttons",
       {WindowState::Normal, FormBorder::SingleFixed, true, true},
       "-M-NXCW"},
      {"normal sizable, no buttons",
       {WindowState::Normal, FormBorder::SingleSizable, false, false},
       "-MS--CW"},
      {"minimised sizable",
       {WindowState::Minimized, FormBorder::SingleSizable, true, true},
       "R---XCW"},
      {"maximised sizable",
       {WindowState::Maximized, FormBorder::SingleSizable, true, true},
       "R--N-CW"},
      {"solid, no buttons", {WindowState::Normal, FormBorder::Solid, false, false}, "-M---CW"},
      {"minimised, minimise button only",
       {WindowState::Minimized, FormBorder::SingleFixed, true, false},
       "R----CW"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ControlMenu menu;
    menu.open_at(c.facts, 1, 1);
    EXPECT_TRUE(menu.is_open());
    EXPECT_EQ(enabled_letters(menu), c.enabled);
    EXPECT_TRUE(menu.enabled(menu.highlighted())) << "opens on an enabled item";
  }
}

TEST_F(ChromeControlMenu, ArrowsMoveOverEnabledItemsAndWrap) {
  // Restore comes first but is disabled, so the highlight starts on the item after it.
  EXPECT_EQ(menu.highlighted(), MenuCommand::Move);
  // The steps build on each other. The first Down passes over the disabled Size; the fifth wraps
  // from Next Window past Restore to Move, and the Up after it wraps back.
  const std::vector<std::pair<Key, MenuCommand>> steps = {
      {Key::Down, MenuCommand::Minimize}, {Key::Down, MenuCommand::Maximize},
      {Key::Down, MenuCommand::Close},    {Key::Down, MenuCommand::NextWindow},
      {Key::Down, MenuCommand::Move},     {Key::Up, MenuCommand::NextWindow},
      {Key::Up, MenuCommand::Close},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(menu.handle_key(key(steps[i].first)), MenuCommand::None);
    EXPECT_EQ(menu.highlighted(), steps[i].second);
    EXPECT_TRUE(menu.is_open());
  }
  // The last step left the highlight on Close, so that is what Enter chooses.
  EXPECT_EQ(menu.handle_key(key(Key::Enter)), MenuCommand::Close);
  EXPECT_FALSE(menu.is_open());
}

TEST_F(ChromeControlMenu, AccessLettersChooseEnabledItems) {
  struct Case {
    const char* name;
    KeyEvent key;
    MenuCommand chosen;
  };
  const std::vector<Case> cases = {
      {"x", letter('x'), MenuCommand::Maximize},
      {"Alt+x", letter('x', true), MenuCommand::Maximize},
      {"upper-case X", letter('X'), MenuCommand::Maximize},
      {"n", letter('n'), MenuCommand::Minimize},
      {"m", letter('m'), MenuCommand::Move},
      {"c", letter('c'), MenuCommand::Close},
      {"w", letter('w'), MenuCommand::NextWindow},
      {"Ctrl+F4", KeyEvent{Key::F4, 0, Modifiers{false, false, true}}, MenuCommand::Close},
      {"r of the disabled Restore", letter('r'), MenuCommand::None},
      {"s of the disabled Size", letter('s'), MenuCommand::None},
      {"a letter of no item", letter('q'), MenuCommand::None},
      {"F4 alone", key(Key::F4), MenuCommand::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opened again for each case, because a letter that chose an item has closed the menu.
    menu.open_at(kNormalWithButtons, 3, 4);
    EXPECT_EQ(menu.handle_key(c.key), c.chosen);
    // A letter that chooses nothing, disabled or unknown, leaves the menu open.
    EXPECT_EQ(menu.is_open(), c.chosen == MenuCommand::None);
  }
}

TEST_F(ChromeControlMenu, EscapeClosesWithoutAChoice) {
  EXPECT_EQ(menu.handle_key(key(Key::Escape)), MenuCommand::None);
  EXPECT_FALSE(menu.is_open());
  EXPECT_EQ(menu.handle_key(key(Key::Enter)), MenuCommand::None) << "a closed menu chooses nothing";
}

TEST_F(ChromeControlMenu, PressHighlightsAndReleaseChooses) {
  // Row 8 is item 8 - 4 = 4, Maximize. The press only moves the highlight; the choice waits for
  // the release, so the user can still slide to another item.
  EXPECT_EQ(menu.handle_mouse(mouse(MouseAction::Press, 8, 10)), MenuCommand::None);
  EXPECT_EQ(menu.highlighted(), MenuCommand::Maximize);
  EXPECT_TRUE(menu.is_open());
  EXPECT_EQ(menu.handle_mouse(mouse(MouseAction::Drag, 9, 12)), MenuCommand::None);
  EXPECT_EQ(menu.highlighted(), MenuCommand::Close);
  EXPECT_EQ(menu.handle_mouse(mouse(MouseAction::Release, 9, 12)), MenuCommand::Close);
  EXPECT_FALSE(menu.is_open());
}

TEST_F(ChromeControlMenu, DraggingFromTheControlBoxOntoAnItemAndReleasingChoosesIt) {
  // Row 2 is above the menu's top edge. A drag there must not close the menu, as the button is
  // still held from opening it.
  EXPECT_EQ(menu.handle_mouse(mouse(MouseAction::Drag, 2, 5)), MenuCommand::None);
  EXPECT_EQ(menu.handle_mouse(mouse(MouseAction::Drag, 7, 6)), MenuCommand::None);
  EXPECT_EQ(menu.highlighted(), MenuCommand::Minimize);
  // There was no press inside the menu; having dragged onto an item is enough for the release to
  // count.
  EXPECT_EQ(menu.handle_mouse(mouse(MouseAction::Release, 7, 6)), MenuCommand::Minimize);
}

TEST_F(ChromeControlMenu, DisabledItemsBorderAndTheOpeningReleaseChooseNothing) {
  struct Case {
    const char* name;
    MouseAction action;
    int row, col;
  };
  // In the last case the release is on Maximize, which is enabled, and still chooses nothing:
  // without a press or drag in the menu it is taken as the end of the click that opened it.
  const std::vector<Case> cases = {
      {"press on the disabled Restore", MouseAction::Press, 4, 10},
      {"release on the disabled Restore", MouseAction::Release, 4, 10},
      {"press on the frame", MouseAction::Press, 3, 10},
      {"release on the control box that opened it", MouseAction::Release, 2, 5},
      {"release on an item with no press or drag in the menu before", MouseAction::Release, 8, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opening again must also forget the presses of earlier cases, or the last release would
    // choose Maximize.
    menu.open_at(kNormalWithButtons, 3, 4);
    EXPECT_EQ(menu.handle_mouse(mouse(c.action, c.row, c.col)), MenuCommand::None);
    EXPECT_TRUE(menu.is_open());
    EXPECT_EQ(menu.highlighted(), MenuCommand::Move);
  }
}

TEST_F(ChromeControlMenu, PressOutsideCloses) {
  // The menu covers rows 3 to 11 and columns 4 to 21, so this is well outside it.
  EXPECT_EQ(menu.handle_mouse(mouse(MouseAction::Press, 15, 40)), MenuCommand::None);
  EXPECT_FALSE(menu.is_open());
}

TEST(ChromeControlMenuPlacement, StaysOnTheScreen) {
  ControlMenu menu;
  // From this corner the menu would run off the bottom and the right, so it is moved until its
  // last row and column are the screen's.
  menu.open_at(kNormalWithButtons, 20, 75);
  EXPECT_EQ(menu.screen_rect(),
            (Rect{kScreenRows - ControlMenu::kHeight, kScreenCols - ControlMenu::kWidth,
                  ControlMenu::kHeight, ControlMenu::kWidth}));
  // Negative positions are brought to 0, each direction on its own.
  menu.open_at(kNormalWithButtons, -3, -2);
  EXPECT_EQ(menu.screen_rect().top, 0);
  EXPECT_EQ(menu.screen_rect().left, 0);
}

TEST_F(ChromeControlMenu, DrawnInTheMenuColours) {
  ScreenElements elements;
  // Different values for each element, so that a mix-up shows. An attribute is background * 16 +
  // text: menu text is 3 * 16 + 1 = 0x31 and disabled text 3 * 16 + 8 = 0x38.
  elements.set(ScreenElements::kMenuBack, 3);
  elements.set(ScreenElements::kMenuText, 1);
  elements.set(ScreenElements::kDisabledText, 8);
  elements.set(ScreenElements::kAccessKey, 14);
  elements.set(ScreenElements::kMenuSelectedBack, 5);
  elements.set(ScreenElements::kMenuSelectedText, 15);
  // Without the maximise button Maximize is disabled too, which gives a disabled item further down
  // the menu to check.
  menu.open_at(MenuWindowFacts{WindowState::Normal, FormBorder::SingleFixed, true, false}, 3, 4);
  CellGrid grid;
  menu.draw(grid, elements);

  const std::vector<std::string> rows = {
      "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF",
      "\xB3 Restore        \xB3",
      "\xB3 Move           \xB3",
      "\xB3 Size           \xB3",
      "\xB3 Minimize       \xB3",
      "\xB3 Maximize       \xB3",
      "\xB3 Close  Ctrl+F4 \xB3",
      "\xB3 Next Window    \xB3",
      "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9",
  };
  for (int i = 0; i < static_cast<int>(rows.size()); ++i)
    EXPECT_EQ(row_text(grid, 3 + i, 4, 18), rows[i]) << "row " << 3 + i;

  EXPECT_TRUE(all_attr(grid, Rect{3, 4, 9, 1}, 0x31)) << "frame";
  // A disabled item loses its access key colour: the R would otherwise be 0x3E.
  EXPECT_TRUE(all_attr(grid, Rect{4, 5, 1, 16}, 0x38)) << "disabled Restore, its R included";
  EXPECT_TRUE(all_attr(grid, Rect{8, 5, 1, 16}, 0x38)) << "disabled Maximize";
  // Move is highlighted: 12 on 11, its access key 0 on 11.
  EXPECT_TRUE(all_attr(grid, Rect{5, 5, 1, 1}, 0x5F));
  // The label starts at column 6, after the frame and a blank, so this is the M. It keeps the
  // access key colour 14 but takes the selected background 5.
  EXPECT_TRUE(all_attr(grid, Rect{5, 6, 1, 1}, 0x5E));
  EXPECT_TRUE(all_attr(grid, Rect{5, 7, 1, 14}, 0x5F));
  // Minimize: 10 on 9 with the "n" in 0 on 9.
  EXPECT_TRUE(all_attr(grid, Rect{7, 5, 1, 3}, 0x31));
  // Column 8 is the third letter of the label, as the access key need not be the first.
  EXPECT_TRUE(all_attr(grid, Rect{7, 8, 1, 1}, 0x3E));
  EXPECT_TRUE(all_attr(grid, Rect{7, 9, 1, 12}, 0x31));
  EXPECT_TRUE(all_attr(grid, Rect{9, 7, 1, 14}, 0x31)) << "Close and its shortcut";
  EXPECT_TRUE(all_attr(grid, Rect{10, 11, 1, 1}, 0x3E)) << "the W of Next Window";
}

TEST_F(ChromeControlMenu, ClosedMenuDrawsNothing) {
  menu.close();
  ScreenElements elements;
  CellGrid grid;
  // A copy of the whole grid, so that a change to a single cell would show.
  const CellGrid before = grid;
  menu.draw(grid, elements);
  EXPECT_EQ(grid, before);
}

}  // namespace
}  // namespace tk
