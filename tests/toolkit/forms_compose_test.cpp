// What the composed screen shows: desktop, windows bottom to top, controls clipped to their
// containers, the caret, and the redraw after a change of the element table.

#include "tests/toolkit/forms_fixture.h"
#include "toolkit/controls/text_box.h"
#include "toolkit/testing/application_access.h"

namespace tk::forms_test {
namespace {

class FormsCompose : public FormsFixture {
 protected:
  void SetUp() override {
    ControlDef frame = control(ControlKind::Frame, "fraBox", 3, 2, 4, 12, "Box", 3);
    // Wider than the frame's interior: cut at the frame's inner edge.
    ControlDef wide = label("lblWide", 0, 0, "ABCDEFGHIJKLMNOPQRST", 4);
    wide.width = 20;
    wide.container = "fraBox";
    ControlDef text = text_box("Text1", 0, 2, 0);
    text.back = 2;
    TestModule& a = module("frmA", Rect{2, 2, 10, 30}, {text, frame, wide});
    a.def().back = 1;
    a.def().fore = 15;
    TestModule& b = module("frmB", Rect{6, 20, 8, 30}, {text_box("Text1", 0, 0, 0)});
    b.def().back = 3;
    tk::testing::ApplicationAccess::start(app(), "frmA");
    h.run();
  }
  Form& a() { return *app().find_form("frmA"); }
};

TEST_F(FormsCompose, DesktopThenWindowsBottomToTopThenTheirControls) {
  // Desktop: element 7 (176) in 6 on 5 (7 on 0).
  EXPECT_EQ(testing::row_text(frame(), 0, 0, 3), "\xB0\xB0\xB0");
  EXPECT_EQ(testing::attr_row(frame(), 0, 0, 3), "070707");
  // A's client area in its own back colour; Text1 (green back) at client (0, 2).
  EXPECT_EQ(testing::attr_row(frame(), 5, 3, 2), "1F1F");
  EXPECT_EQ(testing::attr_row(frame(), 3, 5, 10), testing::attr_run(0x20, 10));

  app().form("frmB").show();
  h.run();
  // B lies over A where they overlap.
  EXPECT_EQ(testing::attr_row(frame(), 8, 22, 4), "30303030");
  a().show();
  h.run();
  EXPECT_EQ(testing::attr_row(frame(), 8, 22, 4), "1F1F1F1F");
}

TEST_F(FormsCompose, ControlsAreClippedToTheirContainersInterior) {
  const Rect frame_rect = a().control("fraBox").screen_rect();
  const int row = frame_rect.top + 1;
  // The interior is 10 columns wide: the label shows its first 10 letters, then the border.
  EXPECT_EQ(testing::row_text(frame(), row, frame_rect.left + 1, 10), "ABCDEFGHIJ");
  EXPECT_EQ(testing::row_text(frame(), row, frame_rect.right() - 1, 2), "\xB3 ");
  EXPECT_EQ(testing::find_text(frame(), "K"), std::nullopt);
}

TEST_F(FormsCompose, TheCaretFollowsTheFocusedTextBoxOfTheActiveWindow) {
  h.type("abc");
  const Rect text = a().control("Text1").screen_rect();
  EXPECT_TRUE(frame().cursor_visible);
  EXPECT_EQ(frame().cursor_row, text.top);
  EXPECT_EQ(frame().cursor_col, text.left + 3);
  EXPECT_EQ(testing::row_text(frame(), text.top, text.left, 3), "abc");
  // No caret while another window without a caret control is active, or while a menu is open.
  app().form("frmB").show();
  a().control("Text1").set_focus();
  h.run();
  EXPECT_NE(frame().cursor_col, text.left + 3);
  a().show();
  h.key(KeyEvent{Key::Char, '-', Modifiers{.alt = true}});
  EXPECT_FALSE(frame().cursor_visible);
  h.key(Key::Escape);
  EXPECT_TRUE(frame().cursor_visible);
}

TEST_F(FormsCompose, NoCaretWhereTheWindowReachesPastTheScreen) {
  a().move(kScreenRows - 1, 2, 10, 30);  // Text1 stands on the row below the last one
  h.type("abc");
  EXPECT_FALSE(frame().cursor_visible);
  a().move(kScreenRows - 2, 2, 10, 30);
  h.run();
  EXPECT_TRUE(frame().cursor_visible);
  EXPECT_EQ(frame().cursor_row, kScreenRows - 1);
}

TEST_F(FormsCompose, AChangeOfTheElementTableRedrawsAtOnce) {
  const int presents = h.terminal.present_count();
  app().elements().set(ScreenElements::kDesktopBack, 4);
  app().elements().set(ScreenElements::kDesktopPattern, 219);
  h.run();
  EXPECT_EQ(testing::attr_row(frame(), 0, 0, 1), "47");
  EXPECT_EQ(testing::row_text(frame(), 0, 0, 1), "\xDB");
  EXPECT_GT(h.terminal.present_count(), presents);
}

TEST_F(FormsCompose, PatternZeroShowsACopyOfTheScreenUntilThePatternIsSetAgain) {
  const std::string title_row = testing::row_text(frame(), 2, 0, 40);
  app().elements().set(ScreenElements::kDesktopPattern, 0);
  a().hide();
  h.run();
  // The window is gone, but the copy of the screen still shows it as the desktop.
  EXPECT_EQ(app().z_order().size(), 0u);
  EXPECT_EQ(testing::row_text(frame(), 2, 0, 40), title_row);
  app().elements().set(ScreenElements::kDesktopPattern, 177);
  h.run();
  EXPECT_EQ(testing::row_text(frame(), 2, 0, 3), "\xB1\xB1\xB1");
}

TEST_F(FormsCompose, TheScreenCopyShowsTheWindowsAsTheyAreNotAsLastDrawn) {
  const std::string a_title = testing::row_text(frame(), 2, 2, 30);
  app().form("frmB").show();
  h.run();
  // The same handler hides B and sets the pattern: the screen never showed B's absence, but it
  // would have, so the copy leaves B out and keeps the wallpaper that lay under it.
  app().form("frmB").hide();
  app().elements().set(ScreenElements::kDesktopPattern, 0);
  a().hide();
  h.run();
  EXPECT_EQ(testing::row_text(frame(), 13, 40, 10), std::string(10, '\xB0'));
  EXPECT_EQ(testing::attr_row(frame(), 13, 40, 10), testing::attr_run(0x07, 10));
  EXPECT_EQ(testing::row_text(frame(), 2, 2, 30), a_title);
}

// After a resize or a resume the terminal sends its last frame again by itself: the screen's
// cells are the same, so nothing is composed for it, while a change still is.
TEST_F(FormsCompose, ARedrawEventComposesNothingOfItsOwn) {
  using tk::testing::ApplicationAccess;
  const int presents = h.terminal.present_count();
  ApplicationAccess::dispatch(app(), RedrawEvent{});
  EXPECT_FALSE(ApplicationAccess::needs_frame(app()));
  EXPECT_EQ(h.terminal.present_count(), presents);

  ApplicationAccess::dispatch(app(), KeyEvent{Key::Char, 'x', {}});
  ASSERT_EQ(a().control("Text1").text(), "x");
  EXPECT_EQ(h.terminal.present_count(), presents + 1);
}

}  // namespace
}  // namespace tk::forms_test
