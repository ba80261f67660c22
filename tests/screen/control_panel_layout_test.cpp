// The control panel as it loads: its place, its controls, its lists and the colour markers.

#include <initializer_list>
#include <string>
#include <vector>

#include "screen/scheme.h"
#include "tests/screen/control_panel_session.h"
#include "toolkit/testing/screen_text.h"

namespace screen::testing {
namespace {

using ControlPanelLayoutTest = ControlPanelTest;

// The marker is the four corners of a single-line box in code page 437, one in each cell of a 2 by
// 2 box. All four cells must match, so a partly drawn or partly erased marker does not count.
bool has_marker(const tk::PictureBox& box) {
  return box.cell_char(0, 0) == 0xDA && box.cell_char(0, 1) == 0xBF &&
         box.cell_char(1, 0) == 0xC0 && box.cell_char(1, 1) == 0xD9;
}

// Collects every marked index in ascending order instead of stopping at the first, so a comparison
// with {15} proves both that box 15 is marked and that no marker was left behind on another box.
std::vector<int> marked_boxes(const Session& s, bool fore) {
  std::vector<int> marked;
  for (int k = 0; k < kColourBoxes; ++k) {
    const tk::PictureBox& box = fore ? s.fore_box(k) : s.back_box(k);
    if (has_marker(box)) marked.push_back(k);
  }
  return marked;
}

// Read together with marked_boxes: a grid should have a single tab stop, and it should be the
// marked box, so that Tab enters the grid there and leaves it with the next press.
std::vector<int> tab_stops(const Session& s, bool fore) {
  std::vector<int> stops;
  for (int k = 0; k < kColourBoxes; ++k) {
    if ((fore ? s.fore_box(k) : s.back_box(k)).tab_stop()) stops.push_back(k);
  }
  return stops;
}

TEST_F(ControlPanelLayoutTest, LoadsUnseenAtStartAndShowsCentredWithItsListsFilled) {
  session_.start();
  // Asserted because the pointer is dereferenced on the next line. Loaded but unseen differs from
  // closed, when panel() returns null.
  ASSERT_NE(session_.panel(), nullptr);
  EXPECT_FALSE(session_.panel()->visible());
  session_.press_screen();
  tk::Form& panel = *session_.panel();
  EXPECT_TRUE(panel.visible());
  EXPECT_TRUE(panel.is_active());
  // Top, left, height, width. On 25 rows by 80 columns, (25 - 17) / 2 = 4 and (80 - 60) / 2 = 10.
  EXPECT_EQ(panel.screen_rect(), (tk::Rect{4, 10, 17, 60}));
  EXPECT_EQ(panel.caption(), "Control Panel");
  EXPECT_EQ(session_.focused(), session_.element_list().name());

  std::vector<std::string> groups, wallpapers;
  for (int i = 0; i < session_.element_list().list_count(); ++i) {
    groups.emplace_back(session_.element_list().list(i));
  }
  for (int i = 0; i < session_.wallpaper().list_count(); ++i) {
    wallpapers.emplace_back(session_.wallpaper().list(i));
  }
  // The order matters as well as the texts: select_group(e) counts cursor steps from the top, so
  // "Title Bar" is group 8.
  EXPECT_EQ(groups, (std::vector<std::string>{"AccessKey", "Active Border", "Command Button",
                                              "Desktop Colors", "Disabled Items", "Units List",
                                              "Help & About Text", "Labels", "Title Bar"}));
  EXPECT_EQ(wallpapers, (std::vector<std::string>{"Default", "Shading 1", "Shading 2", "Faces",
                                                  "Dots", "Plain", "Notes", "Hearts"}));
  EXPECT_EQ(session_.element_list().list_index(), 0);
  EXPECT_EQ(session_.wallpaper().list_index(), 0);
  // A check box reports 1 when checked, while the scheme holds its switches as -1 or 0.
  EXPECT_EQ(session_.panel_module.three_d_box().value(), 1);
  EXPECT_EQ(session_.panel_module.shadow_box().value(), 1);
  EXPECT_EQ(session_.panel_module.changed(), 0);

  const tk::Frame& frame = session_.app.frame();
  // Screen position is form origin plus one border cell plus the control's own place: row 4 + 1 +
  // 1 = 6, column 10 + 1 + 2 = 13. The ampersand marks the access key and is not drawn, which
  // leaves 15 characters.
  EXPECT_EQ(tk::testing::row_text(frame, 6, 13, 15), "Screen Element:")
      << tk::testing::region_dump(frame, panel.screen_rect());
  EXPECT_EQ(tk::testing::row_text(frame, 18, 37, 10), "Wallpaper:");
}

TEST_F(ControlPanelLayoutTest, EveryControlHasItsPlaceSizeCaptionAndTabIndex) {
  struct Placed {
    const char* name;
    // -1 for a control that is not part of a control array.
    int index;
    const char* container;  // "" for the form
    int top, left, height, width;
    const char* caption;
    int tab_index;
  };
  // The gaps in the tab indexes are the boxes: 4 to 19 lie between the two frames and 21 to 36
  // after the second, so picFColor(9) has 4 + 9 = 13.
  const std::vector<Placed> controls = {
      {"lblColorElement", -1, "", 1, 2, 1, 20, "Screen &Element:", 0},
      {"lstColorElement", -1, "", 2, 1, 8, 23, "", 1},
      {"lblSample", -1, "", 10, 1, 3, 23, "Sample", 2},
      {"fraFC", -1, "", 1, 26, 6, 18, "&ForeColor", 3},
      {"picFColor", 9, "fraFC", 2, 2, 2, 2, "", 13},
      {"fraBC", -1, "", 7, 26, 6, 18, "&BackColor", 20},
      {"picBColor", 14, "fraBC", 2, 12, 2, 2, "", 35},
      {"chkThreeD", -1, "", 13, 1, 1, 21, "&Three Dimensional", 37},
      {"chkShadow", -1, "", 14, 1, 1, 17, "Window &Shadow", 38},
      {"lblWallpaper", -1, "", 13, 26, 1, 11, "&Wallpaper:", 39},
      {"cboWallpaper", -1, "", 13, 37, 1, 18, "", 40},
      {"cmdOK", -1, "", 1, 46, 3, 11, "&OK", 41},
      {"cmdCancel", -1, "", 4, 46, 3, 11, "&Cancel", 42},
      {"cmdDefault", -1, "", 7, 46, 3, 11, "&Default", 43},
  };
  open_panel();
  tk::Form& panel = *session_.panel();
  EXPECT_EQ(panel.border(), tk::FormBorder::Solid);
  EXPECT_TRUE(panel.has_control_box());
  for (const Placed& p : controls) {
    SCOPED_TRACE(p.name);
    const tk::Control& c = panel.control(p.name, p.index);
    EXPECT_EQ(c.container() == nullptr ? "" : c.container()->name(), p.container);
    EXPECT_EQ((tk::Rect{c.top(), c.left(), c.height(), c.width()}),
              (tk::Rect{p.top, p.left, p.height, p.width}));
    EXPECT_EQ(c.caption(), p.caption);
    EXPECT_EQ(c.tab_index(), p.tab_index);
    // A colour box shows the colour of its own array index; the other controls listed have back
    // colour 7.
    EXPECT_EQ(c.back_color(), c.kind() == tk::ControlKind::PictureBox ? p.index : 7);
  }
  // Enter clicks OK, the default button; Esc is bound to no button.
  session_.press(tk::Key::Escape);
  ASSERT_TRUE(session_.panel_shown());
  session_.press(tk::Key::Enter);
  // OK unloads the panel instead of hiding it, and the file is written although no setting was
  // changed.
  EXPECT_EQ(session_.panel(), nullptr);
  EXPECT_EQ(saved_settings(), kInitialFile);
}

TEST_F(ControlPanelLayoutTest, ColourBoxesSitInTheirFramesInTwoRowsOfEight) {
  open_panel();
  struct Box {
    bool fore;
    int k;
    tk::Rect rect;
  };
  // Screen positions. The fore frame starts at row 4 + 1 + 1 = 6, column 10 + 1 + 26 = 37, and its
  // border puts box 0 at 7, 38. Box 15 is in the second row, eighth column: 7 + 2 = 9 and 38 + 7 *
  // 2 = 52. The back grid lies six rows lower.
  const std::vector<Box> boxes = {
      {true, 0, {7, 38, 2, 2}},    {true, 7, {7, 52, 2, 2}},   {true, 8, {9, 38, 2, 2}},
      {true, 15, {9, 52, 2, 2}},   {false, 0, {13, 38, 2, 2}}, {false, 9, {15, 40, 2, 2}},
      {false, 15, {15, 52, 2, 2}},
  };
  session_.select_group(1);  // a group with a back colour shows both grids
  for (const Box& b : boxes) {
    SCOPED_TRACE((b.fore ? "picFColor " : "picBColor ") + std::to_string(b.k));
    const tk::PictureBox& box = b.fore ? session_.fore_box(b.k) : session_.back_box(b.k);
    EXPECT_EQ(box.screen_rect(), b.rect);
    EXPECT_TRUE(box.effectively_visible());
  }
  for (int k = 0; k < kColourBoxes; ++k) {
    SCOPED_TRACE(k);
    // The marker is drawn in the box's fore colour, so these four boxes need 15 to make it
    // visible; the other twelve use 0.
    const bool white = k == 0 || k == 1 || k == 6 || k == 8;
    for (const tk::PictureBox* box : {&session_.fore_box(k), &session_.back_box(k)}) {
      EXPECT_EQ(box->back_color(), k);
      EXPECT_EQ(box->fore_color(), white ? 15 : 0);
      EXPECT_FALSE(box->border());
    }
    EXPECT_EQ(session_.fore_box(k).tab_index(), 4 + k);
    EXPECT_EQ(session_.back_box(k).tab_index(), 21 + k);
  }
}

TEST_F(ControlPanelLayoutTest, AccessKeyGroupMarksItsColourAndHidesTheBackGrid) {
  open_panel();
  // "AccessKey" is element 0 = 15, with no back element: the back grid is hidden, marker in 0.
  EXPECT_EQ(marked_boxes(session_, true), std::vector<int>{15});
  EXPECT_EQ(tab_stops(session_, true), std::vector<int>{15});
  EXPECT_EQ(marked_boxes(session_, false), std::vector<int>{0});
  EXPECT_EQ(tab_stops(session_, false), std::vector<int>{0});
  EXPECT_FALSE(session_.panel_module.back_frame().visible());
  EXPECT_EQ(session_.sample().fore_color(), 15);
  EXPECT_EQ(session_.sample().back_color(), 7);
  // On the screen the marker is the box's fore colour on its back colour.
  const tk::Frame& frame = session_.app.frame();
  EXPECT_EQ(tk::testing::row_text(frame, 9, 52, 2), "\xDA\xBF");
  EXPECT_EQ(tk::testing::row_text(frame, 10, 52, 2), "\xC0\xD9");
  // Each cell gives two hex digits, back colour first: F0 is 0 on 15.
  EXPECT_EQ(tk::testing::attr_row(frame, 9, 52, 2), "F0F0");
  // This is the top row of box 8, which is unmarked and so blank.
  EXPECT_EQ(tk::testing::row_text(frame, 9, 38, 2), "  ");
}

TEST_F(ControlPanelLayoutTest, TabEntersAGridAtItsMarkerAndTheFrameCaptionShowsIt) {
  open_panel();
  session_.select_group(8);  // "Title Bar": 15 on 0
  // The marker of a dark box is bright white.
  const tk::Frame& frame = session_.app.frame();
  EXPECT_EQ(tk::testing::row_text(frame, 13, 38, 2), "\xDA\xBF");
  // Row 14 is the lower half of back box 0, whose top is at row 13.
  EXPECT_EQ(tk::testing::attr_row(frame, 14, 38, 2), "0F0F");
  session_.press(tk::Key::Tab);
  EXPECT_EQ(session_.focused(), Session::label(session_.fore_box(15)));
  // The frame caption carries the "* " prefix only while the focus is inside its grid.
  EXPECT_EQ(session_.panel_module.fore_frame().caption(), "* &ForeColor");
  session_.press(tk::Key::Tab);
  EXPECT_EQ(session_.focused(), Session::label(session_.back_box(0)));
  EXPECT_EQ(session_.panel_module.fore_frame().caption(), "&ForeColor");
  EXPECT_EQ(session_.panel_module.back_frame().caption(), "* &BackColor");
  session_.press(tk::Key::Tab);
  EXPECT_EQ(session_.focused(), session_.panel_module.three_d_box().name());
  EXPECT_EQ(session_.panel_module.back_frame().caption(), "&BackColor");
  // Going backwards also lands on the marked box, not on box 15, the last of the grid.
  session_.press(tk::Key::Tab, {.shift = true});
  EXPECT_EQ(session_.focused(), Session::label(session_.back_box(0)));
  // The frame's access key reaches the grid at its marker too.
  session_.alt('f');
  EXPECT_EQ(session_.focused(), Session::label(session_.fore_box(15)));
  // The rest of the round, back to the element list.
  std::vector<std::string> round;
  // Eight presses from fore box 15 pass the seven stops after it and wrap round to the element
  // list.
  for (int i = 0; i < 8; ++i) {
    session_.press(tk::Key::Tab);
    round.push_back(session_.focused());
  }
  const ControlPanelModule& p = session_.panel_module;
  std::vector<std::string> expected;
  // The element type is spelled out because the pointers are to different control classes, from
  // which no common type can be deduced.
  for (const tk::Control* c : std::initializer_list<const tk::Control*>{
           &p.back_box(0), &p.three_d_box(), &p.shadow_box(), &p.wallpaper_list(), &p.ok_button(),
           &p.cancel_button(), &p.default_button(), &p.element_list()}) {
    expected.push_back(Session::label(*c));
  }
  EXPECT_EQ(round, expected);
  // Selecting a group and moving the focus do not count as changes.
  EXPECT_EQ(session_.panel_module.changed(), 0);
}

}  // namespace
}  // namespace screen::testing
