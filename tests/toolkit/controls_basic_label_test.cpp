/*
 * Checks how a label lays out and colours its caption, and how its access key passes the focus on,
 * since the label cannot hold it. The drawing tests build a form around one label and compare the
 * rows and attribute runs that Drawn captures. The focus tests add check boxes as possible targets
 * and read back which of them has the focus.
 */
#include <gtest/gtest.h>

#include "tests/toolkit/controls_basic_fixture.h"
#include "toolkit/controls/check_box.h"
#include "toolkit/controls/label.h"
#include "toolkit/testing/application_access.h"

namespace tk::controls_basic_test {
namespace {

// The name and position are fixed, so a test that puts several of these labels on one form has to
// rename them.
ControlDef label_def(std::string_view caption, int height, int width, Alignment alignment,
                     bool border = false) {
  ControlDef d = def("Label1", ControlKind::Label, 0, 0, height, width, caption);
  d.alignment = alignment;
  d.border = border;
  return d;
}

TEST(ControlsBasicLabel, AlignsTheCaptionWithinItsInterior) {
  struct Case {
    const char* name;
    ControlDef def;
    std::vector<std::string> rows;
  };
  // Expected rows include the padding blanks, so alignment is checked to the cell. In the odd-room
  // case 8 - 5 leaves 3 blanks, split 1 left and 2 right. A caption too long for one row keeps its
  // start even when right-aligned. In the longest flowing case && becomes one &, a single & before
  // a letter vanishes, and the & at the very end is kept; "longwordhere" is cut to 7 cells instead
  // of continuing on the next row.
  const std::vector<Case> cases = {
      {"left", label_def("Input", 1, 10, Alignment::Left), {"Input     "}},
      {"right", label_def("Input", 1, 10, Alignment::Right), {"     Input"}},
      {"centre", label_def("Input", 1, 10, Alignment::Center), {"  Input   "}},
      {"centre, odd room", label_def("Input", 1, 8, Alignment::Center), {" Input  "}},
      {"too long for it", label_def("Kilometres", 1, 6, Alignment::Right), {"Kilome"}},
      {"too long, the access-key marker takes no cell",
       label_def("Kilo&metres", 1, 6, Alignment::Right),
       {"Kilome"}},
      {"flowing caption longer than its rows",
       label_def("one two three four", 2, 5, Alignment::Left),
       {"one  ", "two  "}},
      {"bordered, centred in the middle row",
       label_def("Sample", 3, 12, Alignment::Center, true),
       {"┌──────────┐", "│  Sample  │", "└──────────┘"}},
      {"bordered, right-aligned readout",
       label_def("0", 3, 8, Alignment::Right, true),
       {"┌──────┐", "│     0│", "└──────┘"}},
      {"bordered, empty",
       label_def("", 3, 6, Alignment::Left, true),
       {"┌────┐", "│    │", "└────┘"}},
      {"taller label flows over its rows",
       label_def("Spacebar to select", 3, 10, Alignment::Left),
       {"Spacebar  ", "to select ", "          "}},
      {"flowing keeps inner blanks, drops those at a break and the start, clips a long word",
       label_def(" a&&b  c&d  longwordhere &e f&", 4, 7, Alignment::Left),
       {"a&b  cd", "longwor", "e f&   ", "       "}},
      {"flowing with blanks at both ends",
       label_def("  two  spaces ", 3, 7, Alignment::Left),
       {"two    ", "spaces ", "       "}},
      {"flowing lines are aligned one by one",
       label_def("Spacebar to select", 2, 10, Alignment::Center),
       {" Spacebar ", "to select "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case reuses the name Label1, so each one gets a form of its own.
    TestForm f({c.def});
    EXPECT_EQ(Drawn(f.get<Label>("Label1"), f.app.elements()).texts(), c.rows);
  }
}

TEST(ControlsBasicLabel, DrawsInItsOwnColoursWithTheAccessKeyInElementZero) {
  TestForm f({label_def("&Wallpaper:", 1, 12, Alignment::Left)});
  Label& label = f.get<Label>("Label1");
  Drawn plain(label, f.app.elements());
  EXPECT_EQ(plain.text(0), "Wallpaper:  ");
  // One cell for the W, then the nine other caption characters and two padding blanks make 11.
  EXPECT_EQ(plain.attrs(0), attrs({{0x7F, 1}, {0x70, 11}}));

  label.set_fore_color(14);
  label.set_back_color(1);
  f.app.elements().set(ScreenElements::kAccessKey, 12);
  // The access letter takes only its fore colour from the screen element: 12 over the label's back
  // colour 1 is 0x1C, and the rest is 14 over 1, 0x1E.
  EXPECT_EQ(Drawn(label, f.app.elements()).attrs(0), attrs({{0x1C, 1}, {0x1E, 11}}));
}

TEST(ControlsBasicLabel, BorderTakesTheLabelColours) {
  TestForm f({label_def("3.107", 3, 9, Alignment::Left, true)});
  Label& label = f.get<Label>("Label1");
  label.set_fore_color(15);
  label.set_back_color(4);
  Drawn drawn(label, f.app.elements());
  EXPECT_EQ(drawn.text(1), "│3.107  │");
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    // Fore 15 on back 4 gives 0x4F for all nine cells, border and interior alike, in the caption
    // row as well as the edges.
    EXPECT_EQ(drawn.attrs(row), attrs({{0x4F, 9}}));
  }
}

TEST(ControlsBasicLabel, DisabledCaptionIsInElementEightAccessKeyIncluded) {
  TestForm f({label_def("Screen &Element:", 1, 17, Alignment::Left)});
  Label& label = f.get<Label>("Label1");
  label.set_enabled(false);
  Drawn drawn(label, f.app.elements());
  EXPECT_EQ(drawn.text(0), "Screen Element:  ");
  // Just the 15 caption cells turn to 0x78; the two padding cells keep the label's normal 0x70.
  EXPECT_EQ(drawn.attrs(0), attrs({{0x78, 15}, {0x70, 2}}));
}

TEST(ControlsBasicLabel, NeverTakesTheFocus) {
  ControlDef check = def("Check1", ControlKind::CheckBox, 1, 0, 1, 10, "Check");
  TestForm f({label_def("&Name", 1, 10, Alignment::Left), check});
  // The active control is read first instead of assumed, so the test holds whichever control the
  // form activates at the start.
  Control* before = f.form().active_control();
  f.get<Label>("Label1").set_focus();
  EXPECT_EQ(f.form().active_control(), before);
  EXPECT_FALSE(f.get<Label>("Label1").has_focus());
}

// The access key moves the focus to the first tab stop whose tab index follows the label's,
// skipping controls without a tab stop, and wraps round after the last one.
TEST(ControlsBasicLabel, AccessKeyFocusesTheNextTabStop) {
  // The tab index doubles as the row, which keeps the check boxes from overlapping.
  auto check = [](std::string_view name, int tab_index, bool tab_stop) {
    ControlDef d = def(name, ControlKind::CheckBox, tab_index, 20, 1, 10, "Check");
    d.tab_index = tab_index;
    d.tab_stop = tab_stop;
    return d;
  };
  // Tab index 2 puts this label just before chkNoStop at 3, so its key must skip that one and
  // reach chkNext at 4.
  ControlDef middle = label_def("&Element:", 1, 10, Alignment::Left);
  middle.name = "lblMiddle";
  middle.tab_index = 2;
  ControlDef last = label_def("&Wallpaper:", 1, 10, Alignment::Left);
  last.name = "lblLast";
  last.top = 1;
  // Nothing follows index 9, so the search has to start over and finds chkFirst at 1.
  last.tab_index = 9;
  TestForm f({check("chkFirst", 1, true), middle, check("chkNoStop", 3, false),
              check("chkNext", 4, true), last});

  f.get<Label>("lblMiddle").access_key_pressed();
  EXPECT_TRUE(f.get<CheckBox>("chkNext").has_focus());
  f.get<Label>("lblLast").access_key_pressed();
  EXPECT_TRUE(f.get<CheckBox>("chkFirst").has_focus());

  // The same through the keyboard.
  f.terminal.push_alt('e');
  // The focus is on chkFirst from the wrap above, so ending on chkNext proves that Alt+E moved it.
  tk::testing::ApplicationAccess::run_until_idle(f.app);
  EXPECT_TRUE(f.get<CheckBox>("chkNext").has_focus());
}

}  // namespace
}  // namespace tk::controls_basic_test
