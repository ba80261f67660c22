/*
 * Drives the help window through its three pages with access keys and compares the caption, the
 * visible page box and the More and Back buttons with fixed expectations. HelpWindowTest opens the
 * window in its constructor, so its tests begin on the keyboard page and share expect_state for
 * the comparison. Other tests compare the page texts with the rows on the screen, and the text
 * colours with the scheme in force when the window loads.
 */
#include "forms/elements.h"
#include "info/help_pages.h"
#include "tests/info/info_fixture.h"

namespace info::testing {
namespace {

using Page = HelpControls::Page;

struct PageState {
  const char* caption;
  // The one page box that must be visible; expect_state requires the other two to be hidden.
  Page visible_box;
  const char* more_caption;
  bool more_enabled;
  bool back_enabled;
};

class HelpWindowTest : public InfoWindowsTest {
 protected:
  HelpWindowTest() { alt('h'); }

  void expect_state(const PageState& state) {
    SCOPED_TRACE(state.caption);
    // help_controls() dereferences help(), so a closed window has to stop the helper here. The
    // assertion leaves only this helper, not the test that called it.
    ASSERT_NE(help(), nullptr);
    EXPECT_EQ(help()->caption(), state.caption);
    const HelpControls c = help_controls();
    for (Page box : {HelpControls::kKeyboard, HelpControls::kMouse, HelpControls::kMiscellaneous}) {
      EXPECT_EQ(c.page_box(box).visible(), box == state.visible_box) << c.page_box(box).name();
    }
    EXPECT_EQ(c.more_button().caption(), state.more_caption);
    EXPECT_EQ(c.more_button().enabled(), state.more_enabled);
    EXPECT_EQ(c.back_button().enabled(), state.back_enabled);
  }
};

// Back is enabled on the first page when the window opens; it is pressing Back there that leads to
// the disabled state below.
const PageState kKeyboard{"Keyboard Help", HelpControls::kKeyboard, "&More", true, true};
const PageState kKeyboardBackDisabled{"Keyboard Help", HelpControls::kKeyboard, "&More", true,
                                      false};
const PageState kMouse{"Mouse Help", HelpControls::kMouse, "&More", true, true};
const PageState kMiscellaneous{"Miscellaneous Help", HelpControls::kMiscellaneous, "End", false,
                               true};

TEST_F(HelpWindowTest, PagesForwardAndBack) {
  expect_state(kKeyboard);
  alt('m');
  expect_state(kMouse);
  alt('m');
  expect_state(kMiscellaneous);
  alt('b');
  expect_state(kMouse);
  alt('b');
  expect_state(kKeyboard);
}

TEST_F(HelpWindowTest, BackOnTheFirstPageDisablesBackUntilTheNextMore) {
  alt('b');
  expect_state(kKeyboardBackDisabled);
  // Disabling Back goes with moving the focus to More. Comparing addresses checks that it is the
  // very same control, not one with an equal caption.
  EXPECT_EQ(help()->active_control(), &help_controls().more_button());
  alt('m');
  expect_state(kMouse);
}

TEST_F(HelpWindowTest, ReopeningStartsAfreshOnTheFirstPage) {
  // Two steps forward leave the window on the last page, so a reopened window that kept its page
  // would fail the check.
  alt('m');
  alt('m');
  alt('o');
  EXPECT_EQ(help(), nullptr);
  alt('h');
  expect_state(kKeyboard);
}

TEST_F(HelpWindowTest, EveryPageLineIsPrintedWithItsPadding) {
  const HelpPage* pages[] = {&keyboard_page(), &mouse_page(), &miscellaneous_page()};
  const Page boxes[] = {HelpControls::kKeyboard, HelpControls::kMouse,
                        HelpControls::kMiscellaneous};
  for (int p = 0; p < 3; ++p) {
    SCOPED_TRACE(pages[p]->title);
    const tk::PictureBox& box = help_controls().page_box(boxes[p]);
    for (int row = 0; row < kHelpPageLines; ++row) {
      const std::string_view line = pages[p]->lines[row];
      const std::string_view printed = pages[p]->printed[row].text();
      EXPECT_EQ(printed.substr(0, line.size()), line);
      // From the end of the line on, only blanks may follow. When line and printed text are both
      // 40 long, the search starts at the end and also gives npos.
      EXPECT_EQ(printed.find_first_not_of(' ', line.size()), std::string_view::npos) << printed;
      EXPECT_TRUE(printed.size() == 39 || printed.size() == 40) << printed;
      EXPECT_EQ(box_row(box, row).substr(0, printed.size()), printed) << "row " << row;
    }
    // More is disabled on the third page, so only the first two rounds move on.
    if (p < 2) alt('m');
  }
}

TEST(HelpPages, FortyCharacterLinesAreExactlyTheFourLongOnes) {
  int long_lines = 0;
  for (const HelpPage* page : {&keyboard_page(), &mouse_page(), &miscellaneous_page()}) {
    for (std::string_view line : page->lines) {
      EXPECT_LE(line.size(), 40u) << line;
      // The count runs over all three pages together, so four is the total and not a figure per
      // page.
      if (line.size() == 40) ++long_lines;
    }
  }
  EXPECT_EQ(long_lines, 4);
}

TEST_F(HelpWindowTest, TextColoursComeFromTheSchemeAtLoad) {
  EXPECT_EQ(help_controls().page_box(HelpControls::kKeyboard).fore_color(), 7);
  EXPECT_EQ(help_controls().page_box(HelpControls::kKeyboard).back_color(), 0);
  alt('o');
  // The scheme is changed while the window is closed, because the colours are read when it loads;
  // 14 and 1 differ from the 7 and 0 checked above.
  app_.elements().set(forms::elements::kHelpAboutText, 14);
  app_.elements().set(forms::elements::kHelpAboutBack, 1);
  alt('h');
  const tk::PictureBox& box = help_controls().page_box(HelpControls::kKeyboard);
  EXPECT_EQ(box.fore_color(), 14);
  EXPECT_EQ(box.back_color(), 1);
  EXPECT_EQ(box.cell_attr(0, 0), tk::make_attr(14, 1));
  EXPECT_EQ(box.cell_attr(13, 39), tk::make_attr(14, 1));
}

}  // namespace
}  // namespace info::testing
