/*
 * Checks the widths of the about and disclaimer texts, then opens the two windows with access keys
 * and compares what they print with those texts. The licence window is reached through the about
 * window, so Alt+A has to come before Alt+D. Windows are looked up by name, and a null result
 * means the window is gone. The last test changes the text colours in the control panel and
 * reopens the windows to see them applied.
 */
#include <string_view>

#include "forms/names.h"
#include "info/about_form.h"
#include "info/info_texts.h"
#include "tests/info/info_fixture.h"
#include "toolkit/testing/application_access.h"

namespace info::testing {
namespace {

TEST(InfoTexts, LinesHaveTheirExactWidths) {
  const auto& about = about_text();
  ASSERT_EQ(about.size(), 15u);
  for (std::size_t i = 0; i < about.size(); ++i) {
    const std::size_t width = i == 0 ? 41 : i == 1 ? 39 : 40;
    EXPECT_EQ(about[i].size(), width) << "about line " << i + 1 << ": " << about[i];
  }
  EXPECT_NE(about[0].find("Conversions by Kestrane"), std::string::npos);
  const auto& disclaimer = disclaimer_text();
  ASSERT_EQ(disclaimer.size(), 18u);
  for (std::size_t i = 0; i < disclaimer.size(); ++i) {
    EXPECT_EQ(disclaimer[i].size(), 42u) << "disclaimer line " << i + 1 << ": " << disclaimer[i];
  }
}

TEST_F(InfoWindowsTest, AboutReplacesItsCaptionAndPrintsTheText) {
  alt('a');
  tk::Form* about = app_.find_form("About");
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->visible());
  EXPECT_EQ(about->caption(), "About Conversions by Kestrane");
  const auto& box = InfoControls(*about).text_box();
  for (int row = 0; row < 15; ++row) {
    // box_row returns the whole interior width, so the row is cut to the text's own length first;
    // cells to the right of the text are not compared.
    EXPECT_EQ(box_row(box, row).substr(0, about_text()[row].size()), about_text()[row]);
  }
}

TEST_F(InfoWindowsTest, EnterPressesTheAboutWindowsOk) {
  alt('a');
  press(tk::Key::Enter);
  EXPECT_EQ(app_.find_form("About"), nullptr);
}

TEST_F(InfoWindowsTest, LicenceOkClosesBothWindows) {
  alt('a');
  alt('d');
  tk::Form* license = app_.find_form("License");
  ASSERT_NE(license, nullptr);
  EXPECT_EQ(license->caption(), "Disclaimer");
  const auto& box = InfoControls(*license).text_box();
  // Row 17, counted from 0, is the last of the 18 disclaimer lines, so a match shows that the box
  // has room for the whole text.
  EXPECT_EQ(box_row(box, 17).substr(0, 42), disclaimer_text()[17]);
  alt('o');
  EXPECT_EQ(app_.find_form("License"), nullptr);
  EXPECT_EQ(app_.find_form("About"), nullptr);
  EXPECT_EQ(app_.active_form()->name(), "Form1");
}

TEST_F(InfoWindowsTest, LicenceControlBoxClosesOnlyItself) {
  alt('a');
  alt('d');
  press(tk::Key::F4, {.ctrl = true});
  EXPECT_EQ(app_.find_form("License"), nullptr);
  EXPECT_NE(app_.find_form("About"), nullptr);
}

// The "Help & About Text" group of the control panel (entry 6) recolours the text of all three
// information windows at their next opening.
TEST_F(InfoWindowsTest, TextColoursChosenInTheControlPanelShowAtTheNextOpening) {
  // The starting colours, 7 on 0, are checked first so that the later 14 on 1 proves a change.
  // Help is then closed, since new colours are expected only at the next opening.
  alt('h');
  ASSERT_NE(help(), nullptr);
  EXPECT_EQ(help_controls().page_box(HelpControls::kKeyboard).cell_attr(0, 0), tk::make_attr(7, 0));
  alt('o');

  alt('s');
  tk::Form* panel = app_.find_form("frmControlPanel");
  ASSERT_TRUE(panel != nullptr && panel->visible());
  term_.push_alt('e');
  // Home starts the count at entry 0, so six Downs end on entry 6 wherever the selection stood.
  term_.push_key(tk::Key::Home);
  for (int i = 0; i < 6; ++i) term_.push_key(tk::Key::Down);
  tk::testing::ApplicationAccess::run_until_idle(app_);
  for (const char* grid : {"picFColor", "picBColor"}) {
    // The control index picks the colour: element 14 of picFColor and element 1 of picBColor lead
    // to the make_attr(14, 1) expected below.
    const tk::Rect box =
        panel->control(grid, grid == std::string_view("picFColor") ? 14 : 1).screen_rect();
    term_.wait(1000);
    term_.click(box.top, box.left);
  }
  tk::testing::ApplicationAccess::run_until_idle(app_);
  alt('o');
  ASSERT_EQ(app_.find_form("frmControlPanel"), nullptr);

  // The help window's first page box, or the about or licence window's text box.
  const auto expect_new_colours = [&](std::string_view name) {
    SCOPED_TRACE(name);
    tk::Form* window = app_.find_form(name);
    // ASSERT_NE returns from the lambda only, so after a missing window the test still goes on to
    // the next one.
    ASSERT_NE(window, nullptr);
    const tk::PictureBox& box = name == forms::kHelp
                                    ? HelpControls(*window).page_box(HelpControls::kKeyboard)
                                    : InfoControls(*window).text_box();
    EXPECT_EQ(box.cell_attr(0, 0), tk::make_attr(14, 1));
    // The bottom right cell shows that the colours fill the whole interior, not just the first
    // cell.
    EXPECT_EQ(box.cell_attr(box.interior().height - 1, box.interior().width - 1),
              tk::make_attr(14, 1));
  };
  alt('h');
  expect_new_colours(forms::kHelp);
  alt('o');
  alt('a');
  expect_new_colours(forms::kAbout);
  alt('d');
  expect_new_colours(forms::kLicense);
}

}  // namespace
}  // namespace info::testing
