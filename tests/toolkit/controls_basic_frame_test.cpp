/*
 * Checks how a frame control draws its caption and border, where its access key sends the focus,
 * and how it governs the controls it contains. Each test builds a TestForm from colour_frame(),
 * changes the frame or the screen elements, then either captures a drawing through Drawn or lets
 * the application run and looks at the focus or the composed screen. A capture is taken again
 * after each change, as the expectations compare whole rows of text and runs of colour attributes.
 */
#include <gtest/gtest.h>

#include "tests/toolkit/controls_basic_fixture.h"
#include "toolkit/controls/check_box.h"
#include "toolkit/controls/frame.h"
#include "toolkit/controls/picture_box.h"
#include "toolkit/testing/application_access.h"

namespace tk::controls_basic_test {
namespace {

// The control panel's fore-colour frame with a row of four colour boxes; box 2 holds the tab
// stop, as the current colour does.
std::vector<ControlDef> colour_frame() {
  ControlDef frame = def("fraFC", ControlKind::Frame, 1, 26, 6, 18, "&ForeColor");
  frame.tab_index = 3;
  std::vector<ControlDef> controls = {frame};
  for (int k = 0; k < 4; ++k) {
    // Positions are relative to the frame's interior, so box k starts 2 * k columns in from its
    // left border.
    ControlDef box = def("picFColor", ControlKind::PictureBox, 0, 2 * k, 2, 2);
    box.index = k;
    box.container = "fraFC";
    box.tab_index = 4 + k;
    // The list holds the frame at 0, the boxes at 1 to 4 and the check box at 5, so this tab stop
    // is on controls[3].
    box.tab_stop = k == 2;
    box.back = k;
    controls.push_back(box);
  }
  ControlDef after = def("chkThreeD", ControlKind::CheckBox, 13, 1, 1, 21, "&Three Dimensional");
  after.tab_index = 37;
  controls.push_back(after);
  return controls;
}

TEST(ControlsBasicFrame, CaptionSitsInTheTopLine) {
  TestForm f(colour_frame());
  FrameControl& frame = f.get<FrameControl>("fraFC");
  f.app.elements().set(ScreenElements::kThreeD, 0);
  Drawn flat(frame, f.app.elements());
  EXPECT_EQ(flat.texts(), (std::vector<std::string>{
                              "┌ ForeColor ─────┐",
                              "│                │",
                              "│                │",
                              "│                │",
                              "│                │",
                              "└────────────────┘",
                          }));
  // The runs add up to the frame's 18 cells: corner and blank, the access letter F in 0x7F, then
  // the other 15.
  EXPECT_EQ(flat.attrs(0), attrs({{0x70, 2}, {0x7F, 1}, {0x70, 15}}));
  EXPECT_EQ(flat.attrs(3), attrs({{0x70, 18}}));

  frame.set_caption("* &ForeColor");
  EXPECT_EQ(Drawn(frame, f.app.elements()).text(0), "┌ * ForeColor ───┐");
  frame.set_caption("");
  EXPECT_EQ(Drawn(frame, f.app.elements()).text(0), "┌────────────────┐");
  frame.set_caption("A caption far too long");
  // Two cells at each end stay reserved, so 18 - 4 = 14 characters of the caption are kept, the
  // last one a blank.
  EXPECT_EQ(Drawn(frame, f.app.elements()).text(0), "┌ A caption far  ┐");
}

// Lit from the top left in the three-dimensional look: light top and left lines, dark bottom and
// right lines.
TEST(ControlsBasicFrame, ThreeDimensionalLookShadesTheEdges) {
  TestForm f(colour_frame());
  FrameControl& frame = f.get<FrameControl>("fraFC");
  frame.set_caption("");
  // kThreeD is left as the form sets it up, which is what gives the shaded edges here.
  Drawn raised(frame, f.app.elements());
  EXPECT_EQ(raised.text(0), "┌────────────────┐");
  // The corners belong to different edges: the top right one is dark with the right line, while
  // the bottom left one is light with the left line.
  EXPECT_EQ(raised.attrs(0), attrs({{0x7F, 17}, {0x70, 1}}));
  EXPECT_EQ(raised.attrs(2), attrs({{0x7F, 1}, {0x70, 17}}));
  EXPECT_EQ(raised.attrs(5), attrs({{0x7F, 1}, {0x70, 17}}));
}

TEST(ControlsBasicFrame, DisabledCaptionIsInElementEight) {
  TestForm f(colour_frame());
  FrameControl& frame = f.get<FrameControl>("fraFC");
  frame.set_enabled(false);
  f.app.elements().set(ScreenElements::kThreeD, 0);
  // The 11 cells in 0x78 are the nine letters of ForeColor and the blank on either side; the
  // access letter loses its own colour too.
  EXPECT_EQ(Drawn(frame, f.app.elements()).attrs(0), attrs({{0x70, 1}, {0x78, 11}, {0x70, 6}}));
}

TEST(ControlsBasicFrame, AccessKeyFocusesTheTabStopInside) {
  TestForm f(colour_frame());
  // Focus starts outside the frame, so the key has to move it.
  f.get<CheckBox>("chkThreeD").set_focus();
  f.terminal.push_alt('f');
  tk::testing::ApplicationAccess::run_until_idle(f.app);
  EXPECT_TRUE(f.get<PictureBox>("picFColor", 2).has_focus());
  EXPECT_FALSE(f.get<FrameControl>("fraFC").has_focus());
}

TEST(ControlsBasicFrame, AccessKeyFallsBackToTheFirstControlInside) {
  std::vector<ControlDef> controls = colour_frame();
  controls[3].tab_stop = false;  // no box of the grid is a tab stop now
  TestForm f(controls);
  f.get<CheckBox>("chkThreeD").set_focus();
  // With box 0 hidden the fallback must go on to box 1, which shows that invisible controls are
  // passed over.
  f.get<PictureBox>("picFColor", 0).set_visible(false);
  f.get<FrameControl>("fraFC").access_key_pressed();
  EXPECT_TRUE(f.get<PictureBox>("picFColor", 1).has_focus());
}

TEST(ControlsBasicFrame, ChildrenAreShownInsideItAndHiddenWithIt) {
  TestForm f(colour_frame());
  FrameControl& frame = f.get<FrameControl>("fraFC");
  PictureBox& box = f.get<PictureBox>("picFColor", 1);
  box.print("\xDA\xBF");
  box.print("\xC0\xD9");
  const Rect inside = box.screen_rect();
  EXPECT_EQ(inside.top, frame.screen_rect().top + 1);
  // One column for the frame's border plus the box's own left of 2 gives 3.
  EXPECT_EQ(inside.left, frame.screen_rect().left + 3);
  tk::testing::ApplicationAccess::compose(f.app);
  // Attribute 0x10 is the box's back colour 1 in the high digit and fore colour 0 in the low one.
  EXPECT_EQ(f.app.frame().grid.at(inside.top, inside.left), (Cell{0xDA, 0x10}));
  EXPECT_EQ(f.app.frame().grid.at(inside.top + 1, inside.left + 1), (Cell{0xD9, 0x10}));

  frame.set_visible(false);
  EXPECT_FALSE(box.effectively_visible());
  tk::testing::ApplicationAccess::compose(f.app);
  EXPECT_NE(f.app.frame().grid.at(inside.top, inside.left).ch, 0xDA);
}

}  // namespace
}  // namespace tk::controls_basic_test
