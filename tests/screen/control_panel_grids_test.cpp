// Showing an element group, and choosing its colours with the mouse and the arrow keys.

#include <string>
#include <vector>

#include "tests/screen/control_panel_session.h"
#include "toolkit/testing/application_access.h"

namespace screen::testing {
namespace {

using ControlPanelGridsTest = ControlPanelTest;

// Walks through all nine groups on one open panel, so each case also starts from the markers and
// grid visibility that the group before it left. Showing a group reads elements into the grids and
// the sample and must never write one.
TEST_F(ControlPanelGridsTest, ShowGroupShowsTheGroupsColoursWithoutChangingAnything) {
  struct Case {
    int group;
    bool back_grid;
    int fore, back;  // sample colours and marked boxes
  };
  // With the initial scheme.
  const std::vector<Case> cases = {
      {0, false, 15, 7}, {1, true, 0, 7}, {2, false, 0, 7}, {3, true, 7, 0},  {4, false, 8, 7},
      {5, true, 0, 7},   {6, true, 7, 0}, {7, true, 0, 7},  {8, true, 15, 0},
  };
  open_panel();
  for (const Case& c : cases) {
    SCOPED_TRACE("group " + std::to_string(c.group));
    session_.select_group(c.group);
    EXPECT_EQ(session_.panel_module.back_frame().visible(), c.back_grid);
    EXPECT_EQ(session_.sample().fore_color(), c.fore);
    EXPECT_EQ(session_.sample().back_color(), c.back);
    EXPECT_EQ(session_.panel_module.current_fore_box(), c.fore);
    // A group without a back element leaves the hidden back grid's marker in box 0.
    EXPECT_EQ(session_.panel_module.current_back_box(), c.back_grid ? c.back : 0);
    // Tab enters a grid at its marked box, so the tab stop has to move along with the marker.
    EXPECT_TRUE(session_.fore_box(c.fore).tab_stop());
  }
  // Checked once after the whole walk: had showing any group stored a colour or set the flag, it
  // would still be visible here.
  EXPECT_EQ(session_.scheme(), kInitialScheme);
  EXPECT_EQ(session_.panel_module.changed(), 0);
}

// Group 3 is shown first to leave a back colour of 4 in the sample. Group 2 has no back element,
// so the sample must go to the panel's 7 instead of keeping that 4.
TEST_F(ControlPanelGridsTest, CommandButtonHidesTheBackGridAndSamplesOnThePanelColour) {
  open_panel();
  session_.select_group(3);  // desktop: both grids
  session_.click(session_.back_box(4));
  ASSERT_EQ(session_.sample().back_color(), 4);
  session_.select_group(2);
  EXPECT_FALSE(session_.panel_module.back_frame().visible());
  // The box is hidden through the frame that contains it, so this asks for its visibility with its
  // containers taken into account.
  EXPECT_FALSE(session_.back_box(0).effectively_visible());
  EXPECT_EQ(session_.sample().back_color(), 7);
  EXPECT_EQ(session_.sample().fore_color(), 0);
}

// The two grids write separate elements: the fore click changes 17 alone, and the later back click
// changes 16 and must leave the 12 in element 17.
TEST_F(ControlPanelGridsTest, ClickingABoxSetsTheElementSampleMarkerAndChangedFlag) {
  open_panel();
  session_.select_group(8);  // "Title Bar": element 17 on 16
  session_.click(session_.fore_box(12));
  EXPECT_EQ(session_.element(17), 12);
  EXPECT_EQ(session_.sample().fore_color(), 12);
  EXPECT_EQ(session_.panel_module.current_fore_box(), 12);
  EXPECT_TRUE(session_.fore_box(12).tab_stop());
  // The box left behind must lose both signs of being current, its tab stop and its marker;
  // otherwise Tab would have two stops in one grid and two boxes would look chosen.
  EXPECT_FALSE(session_.fore_box(15).tab_stop());
  EXPECT_EQ(session_.fore_box(15).cell_char(0, 0), ' ');
  EXPECT_EQ(session_.panel_module.changed(), -1);

  session_.click(session_.back_box(1));
  EXPECT_EQ(session_.element(16), 1);
  EXPECT_EQ(session_.element(17), 12);
  EXPECT_EQ(session_.sample().back_color(), 1);
  EXPECT_EQ(session_.panel_module.current_back_box(), 1);
}

// Box 15 is current from the start, so the click stores the value already there. The flag is set
// by the act of choosing, not by comparing colours, and the marker must survive being moved onto
// its own box.
TEST_F(ControlPanelGridsTest, ClickingTheCurrentBoxStillCountsAsAChange) {
  open_panel();
  session_.click(session_.fore_box(15));
  EXPECT_EQ(session_.element(0), 15);
  EXPECT_EQ(session_.panel_module.changed(), -1);
  EXPECT_EQ(session_.fore_box(15).cell_char(0, 0), 0xDA);
}

// The boxes of a panel loaded again start blank, though the module still knows the boxes its
// markers stood in: they are put there again.
TEST_F(ControlPanelGridsTest, APanelLoadedAgainShowsItsMarkers) {
  open_panel();
  session_.alt('c');
  ASSERT_FALSE(session_.panel_shown());
  session_.press_screen();
  ASSERT_TRUE(session_.panel_shown());
  // On opening, the first group puts the fore marker in box 15, and the back grid, hidden for that
  // group, has its marker in box 0. A marker is 0xDA in cell (0, 0) and 0xD9 in cell (1, 1).
  for (const tk::PictureBox* b : {&session_.fore_box(15), &session_.back_box(0)}) {
    SCOPED_TRACE(Session::label(*b));
    EXPECT_EQ(b->cell_char(0, 0), 0xDA);
    EXPECT_EQ(b->cell_char(1, 1), 0xD9);
    EXPECT_TRUE(b->tab_stop());
  }
}

// The 16 boxes form two rows of eight, numbered through. Left and Right step by one and wrap at
// the ends, so 15 goes to 0 and 7 goes on to 8 in the other row. Up and Down both step by eight
// modulo 16: 3 goes to 11 either way, and 12 to 4. Shift makes no difference.
TEST_F(ControlPanelGridsTest, ArrowsMoveFromTheCurrentBoxWithWrapping) {
  struct Case {
    int from;
    tk::Key key;
    tk::Modifiers mods;
    int to;
  };
  const std::vector<Case> cases = {
      {15, tk::Key::Right, {}, 0}, {0, tk::Key::Left, {}, 15},
      {3, tk::Key::Down, {}, 11},  {3, tk::Key::Up, {}, 11},
      {12, tk::Key::Up, {}, 4},    {12, tk::Key::Down, {}, 4},
      {7, tk::Key::Right, {}, 8},  {8, tk::Key::Left, {}, 7},
      {5, tk::Key::Right, {}, 6},  {5, tk::Key::Right, {.shift = true}, 6},
  };
  open_panel();
  session_.select_group(8);
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.from) + " to " + std::to_string(c.to));
    // The click makes the starting box current, which makes each case independent of where the one
    // before it ended.
    session_.click(session_.fore_box(c.from));
    session_.press(c.key, c.mods);
    EXPECT_EQ(session_.panel_module.current_fore_box(), c.to);
    EXPECT_EQ(session_.element(17), c.to);
    EXPECT_EQ(session_.sample().fore_color(), c.to);
    // Focus has to travel with the marker, or the next arrow key would act on a current box other
    // than the one that shows the focus.
    EXPECT_EQ(session_.focused(), Session::label(session_.fore_box(c.to)));
    EXPECT_TRUE(session_.fore_box(c.to).tab_stop());
    EXPECT_EQ(session_.fore_box(c.to).cell_char(1, 1), 0xD9);
    if (c.from != c.to) {
      EXPECT_FALSE(session_.fore_box(c.from).tab_stop());
      EXPECT_EQ(session_.fore_box(c.from).cell_char(0, 0), ' ');
    }
  }
}

// Shows that an arrow key writes the element of the grid it was pressed in. Up in the back grid
// goes from 7 to 15 and stores it in element 9, while element 10, the fore colour, stays 0.
TEST_F(ControlPanelGridsTest, ArrowsInTheBackGridColourTheBackElement) {
  open_panel();
  session_.select_group(5);  // "Units List": 10 on 9 = 0 on 7
  // Each grid has a single tab stop, so two Tabs lead from the element list through the fore grid
  // to the current back box. Tabbing chooses no colour, which is why the flag must still be 0.
  session_.press(tk::Key::Tab);
  session_.press(tk::Key::Tab);
  ASSERT_EQ(session_.focused(), Session::label(session_.back_box(7)));
  ASSERT_EQ(session_.panel_module.changed(), 0);
  session_.press(tk::Key::Up);
  EXPECT_EQ(session_.element(9), 15);
  EXPECT_EQ(session_.element(10), 0);
  EXPECT_EQ(session_.sample().back_color(), 15);
  EXPECT_EQ(session_.focused(), Session::label(session_.back_box(15)));
  EXPECT_EQ(session_.panel_module.back_frame().caption(), "* &BackColor");
  EXPECT_EQ(session_.panel_module.changed(), -1);
}

TEST_F(ControlPanelGridsTest, TheMoveStartsFromTheCurrentBoxNotTheOneWithTheKey) {
  open_panel();
  session_.select_group(8);  // fore box 15 is current
  // Focus set from code moves neither the marker nor the current box, so the two now disagree.
  // Right counts from the current box: 15 goes to 0, whereas counting from the focused box would
  // give 10.
  session_.fore_box(9).set_focus();
  session_.press(tk::Key::Right);
  EXPECT_EQ(session_.panel_module.current_fore_box(), 0);
  EXPECT_EQ(session_.element(17), 0);
  EXPECT_EQ(session_.focused(), Session::label(session_.fore_box(0)));
}

TEST_F(ControlPanelGridsTest, OtherKeysOnABoxChangeNothing) {
  open_panel();
  session_.select_group(8);
  session_.press(tk::Key::Tab);
  ASSERT_EQ(session_.focused(), Session::label(session_.fore_box(15)));
  for (tk::Key key : {tk::Key::Home, tk::Key::End, tk::Key::PageUp, tk::Key::PageDown,
                      tk::Key::Insert, tk::Key::Delete, tk::Key::F2}) {
    session_.press(key);
  }
  // Characters must be ignored just like the keys above, the space included: it does not choose
  // the box that has the focus.
  session_.term.push_text("a5 ");
  tk::testing::ApplicationAccess::run_until_idle(session_.app);
  EXPECT_EQ(session_.focused(), Session::label(session_.fore_box(15)));
  EXPECT_EQ(session_.panel_module.current_fore_box(), 15);
  EXPECT_EQ(session_.scheme(), kInitialScheme);
  EXPECT_EQ(session_.panel_module.changed(), 0);
  // The flag, once set, is left set by such keys too.
  session_.press(tk::Key::Left);
  session_.press(tk::Key::Home);
  EXPECT_EQ(session_.panel_module.changed(), -1);
  EXPECT_EQ(session_.panel_module.current_fore_box(), 14);
}

// These controls write their elements at once, whichever group is selected. The wallpaper list
// stores a character and not its index: entry 7 gives 3 and entry 4 gives 254.
TEST_F(ControlPanelGridsTest, WallpaperAndCheckBoxesSetTheirElements) {
  open_panel();
  session_.select_wallpaper(7);
  EXPECT_EQ(session_.wallpaper().text(), "Hearts");
  EXPECT_EQ(session_.element(7), 3);
  EXPECT_EQ(session_.panel_module.changed(), -1);
  session_.select_wallpaper(4);
  EXPECT_EQ(session_.element(7), 254);

  // A ticked box has value 1, but its element holds -1 for on and 0 for off. Both boxes start
  // ticked, so one Alt+T gives 0 in element 15, and pressing Alt+S twice takes element 3 to 0 and
  // back to -1.
  session_.alt('t');
  EXPECT_EQ(session_.panel_module.three_d_box().value(), 0);
  EXPECT_EQ(session_.element(15), 0);
  session_.alt('s');
  EXPECT_EQ(session_.element(3), 0);
  session_.alt('s');
  EXPECT_EQ(session_.element(3), -1);
}

}  // namespace
}  // namespace screen::testing
