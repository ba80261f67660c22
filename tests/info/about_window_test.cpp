#include "info/info_texts.h"
#include "info_fixture.h"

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
  const auto& box = about->get<tk::PictureBox>("Picture1");
  for (int row = 0; row < 15; ++row) {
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
  const auto& box = license->get<tk::PictureBox>("Picture1");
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

TEST_F(InfoWindowsTest, AboutTakesColoursChangedSinceItsLastOpening) {
  alt('a');
  alt('o');
  app_.elements().set(12, 15);
  app_.elements().set(11, 4);
  alt('a');
  const auto& box = app_.find_form("About")->get<tk::PictureBox>("Picture1");
  EXPECT_EQ(box.cell_attr(0, 0), tk::make_attr(15, 4));
}

}  // namespace
}  // namespace info::testing
