// OK, Cancel, Default and the close question, and the panel's life beside the main window.

#include <string>
#include <string_view>
#include <vector>

#include "tests/screen/control_panel_session.h"
#include "toolkit/testing/application_access.h"
#include "toolkit/testing/screen_text.h"

namespace screen::testing {
namespace {

using ControlPanelButtonsTest = ControlPanelTest;

namespace form1 = forms::form1;
// The "Labels" group colours more than labels: the options and the text box stand in this list
// too. The test of OK looks each name up in the main window and expects both colours of the group
// on it.
const std::vector<std::string_view> kLabelsColoured = {
    form1::kUnitLab, form1::kOption1, form1::kOption2, form1::kInputLab, form1::kOutputLab,
    form1::kLabel1,  form1::kLabel3,  form1::kLabel4,  form1::kLabel5,   form1::kText1};

// Picks "Units List" 4 on 1 and "Labels" 14 on 2.
void choose_main_window_colours(Session& s) {
  // A click in a grid colours the group selected at that moment, so each selection must come
  // before its clicks. Group 5 puts 4 in element 10 and 1 in element 9; group 7 puts 14 in element
  // 14 and 2 in element 13. The changed flag is set afterwards, which the tests of the close
  // question need.
  s.select_group(5);
  s.click(s.fore_box(4));
  s.click(s.back_box(1));
  s.select_group(7);
  s.click(s.fore_box(14));
  s.click(s.back_box(2));
}

// Makes the same choices twice, ended first by Cancel and then by OK. Until OK the choices stand
// only in the scheme's elements and the panel, while the main window's controls keep the colours
// they had.
TEST_F(ControlPanelButtonsTest, TheMainWindowIsRecolouredOnlyAtOk) {
  open_panel();
  choose_main_window_colours(session_);
  tk::Form& main = session_.main_window();
  EXPECT_EQ(session_.form1.units().fore_color(), 0);
  EXPECT_EQ(main.control(form1::kLabel1).back_color(), 7);

  session_.alt('c');
  EXPECT_EQ(session_.panel(), nullptr);
  EXPECT_EQ(session_.scheme(), kInitialScheme);
  EXPECT_EQ(session_.form1.units().fore_color(), 0);
  EXPECT_EQ(session_.form1.units().back_color(), 7);
  EXPECT_FALSE(std::filesystem::exists(settings_file()));

  // Cancel dropped the first choices and wrote no file, so the panel loads with the initial scheme
  // and the choices have to be made again.
  session_.press_screen();
  choose_main_window_colours(session_);
  session_.alt('o');
  EXPECT_EQ(session_.panel(), nullptr);
  EXPECT_EQ(session_.form1.units().fore_color(), 4);
  EXPECT_EQ(session_.form1.units().back_color(), 1);
  for (std::string_view name : kLabelsColoured) {
    SCOPED_TRACE(std::string(name));
    EXPECT_EQ(main.control(name).fore_color(), 14);
    EXPECT_EQ(main.control(name).back_color(), 2);
  }
  // The file holds the 18 elements in order, then the wallpaper list's index as a 19th number.
  // Four numbers differ from the initial scheme: elements 9 and 10 went from 7 and 0 to 1 and 4,
  // elements 13 and 14 from 7 and 0 to 2 and 14. The closing 0 is the first wallpaper, which goes
  // with the 176 in element 7.
  EXPECT_EQ(saved_settings(),
            number_lines({15, 7, 0, -1, 0, 0, 7, 176, 8, 1, 4, 0, 7, 2, 14, -1, 0, 15, 0}));
}

// With -1 as the 19th number no wallpaper is selected, so element 7 keeps the 219 of the file
// instead of taking a character from the list. Cancel must bring back that loaded value, not the
// 176 of the initial scheme.
TEST_F(ControlPanelButtonsTest, CancelPutsBackTheSchemeAndWallpaperAsLoaded) {
  write_settings(number_lines({15, 7, 0, -1, 0, 0, 7, 219, 8, 7, 0, 0, 7, 7, 0, -1, 0, 15, -1}));
  open_panel();
  ASSERT_EQ(session_.wallpaper().list_index(), -1);
  session_.select_wallpaper(3);
  // Alt+T switches element 15 from -1 to 0. The first group is still selected, so the click then
  // puts 2 in element 0. Together with the wallpaper, Cancel has three kinds of change to undo.
  session_.alt('t');
  session_.click(session_.fore_box(2));
  ASSERT_EQ(session_.element(7), 2);
  session_.alt('c');
  EXPECT_EQ(session_.panel(), nullptr);
  EXPECT_EQ(session_.element(7), 219);
  EXPECT_EQ(session_.element(15), -1);
  EXPECT_EQ(session_.element(0), 15);
  EXPECT_EQ(session_.panel_module.changed(), 0);
  EXPECT_EQ(session_.term.appearances(kQuestionShown), 0);
  // The desktop must be repainted as well as the element restored: 219 is 0xDB, the character
  // expected in the top left cells.
  EXPECT_EQ(tk::testing::row_text(session_.app.frame(), 0, 0, 2), "\xDB\xDB");
}

// All 18 elements of this file differ from the initial scheme, so an element that Default left
// alone would fail the comparison. Before the panel has been closed once, Default goes to the
// initial scheme and not to the file just loaded.
TEST_F(ControlPanelButtonsTest, DefaultRestoresTheInitialSchemeUntilThePanelWasFirstClosed) {
  write_settings(number_lines({14, 1, 15, 0, 3, 1, 9, 177, 7, 3, 14, 4, 15, 2, 11, 0, 5, 14, 1}));
  open_panel();
  session_.select_group(8);
  session_.alt('d');
  EXPECT_EQ(session_.scheme(), kInitialScheme);
  // The wallpaper list keeps its selection although element 7 is 176 again.
  EXPECT_EQ(session_.wallpaper().list_index(), 1);
  // Default moves the selection from group 8 to the first entry and shows it, so marker and sample
  // take the 15 of element 0. The check boxes follow elements 15 and 3 from 0 to -1, which they
  // show as value 1. Default is itself a pending change, hence the flag.
  EXPECT_EQ(session_.element_list().list_index(), 0);
  EXPECT_EQ(session_.panel_module.three_d_box().value(), 1);
  EXPECT_EQ(session_.panel_module.shadow_box().value(), 1);
  EXPECT_EQ(session_.panel_module.current_fore_box(), 15);
  EXPECT_EQ(session_.sample().fore_color(), 15);
  EXPECT_EQ(session_.panel_module.changed(), -1);
}

// The selection is on the first entry already, so Default brings no change of selection that could
// refresh the grid. If it did not show the group itself, element 0 would be 15 again while marker
// and sample stayed at 4.
TEST_F(ControlPanelButtonsTest, DefaultRunsShowGroupAlsoWhenTheFirstEntryIsSelected) {
  open_panel();
  session_.click(session_.fore_box(4));  // AccessKey stays selected
  session_.alt('d');
  EXPECT_EQ(session_.element(0), 15);
  EXPECT_EQ(session_.panel_module.current_fore_box(), 15);
  EXPECT_EQ(session_.fore_box(15).cell_char(0, 0), 0xDA);
  EXPECT_EQ(session_.fore_box(4).cell_char(0, 0), ' ');
  EXPECT_EQ(session_.sample().fore_color(), 15);
}

// Once the panel has been saved and reopened, Default means the scheme as saved. The second click
// changes element 2 from 11 to 5, and Default must return it to 11, not to the initial 0.
TEST_F(ControlPanelButtonsTest, AfterOkAndReopeningDefaultRestoresTheSavedScheme) {
  open_panel();
  session_.select_group(1);
  session_.click(session_.fore_box(11));  // element 2
  session_.alt('o');
  session_.press_screen();
  ASSERT_TRUE(session_.panel_shown());
  SchemeCopy saved = kInitialScheme;
  saved[2] = 11;
  EXPECT_EQ(session_.panel_module.state().default_copy, saved);
  session_.select_group(1);
  session_.click(session_.fore_box(5));
  session_.alt('d');
  EXPECT_EQ(session_.scheme(), saved);
}

// Default resets element 7 but not the list's selection, so OK saves a pair that disagrees: 176 in
// element 7 and index 7 at the end. On the next load the selected entry sets the element, and 176
// gives way to the 3 of "Hearts".
TEST_F(ControlPanelButtonsTest, DefaultThenOkWithHeartsSavesBothPatternsAndHeartsWinsNextTime) {
  open_panel();
  session_.select_wallpaper(7);
  session_.alt('d');
  ASSERT_EQ(session_.element(7), 176);
  session_.alt('o');
  const std::string bytes = saved_settings();
  EXPECT_EQ(bytes, number_lines({15, 7, 0, -1, 0, 0, 7, 176, 8, 7, 0, 0, 7, 7, 0, -1, 0, 15, 7}));
  session_.press_screen();
  EXPECT_EQ(session_.wallpaper().text(), "Hearts");
  EXPECT_EQ(session_.element(7), 3);
  EXPECT_EQ(tk::testing::row_text(session_.app.frame(), 0, 0, 3), "\x03\x03\x03");
}

// Selecting a group only shows its colours and leaves the flag at 0, so Ctrl+F4 closes at once,
// with no question and no file.
TEST_F(ControlPanelButtonsTest, TheCloseQuestionComesOnlyWithChangesPending) {
  open_panel();
  session_.select_group(6);
  session_.press(tk::Key::F4, {.ctrl = true});
  EXPECT_EQ(session_.panel(), nullptr);
  EXPECT_EQ(session_.term.appearances(kQuestionShown), 0);
  EXPECT_FALSE(std::filesystem::exists(settings_file()));
}

TEST_F(ControlPanelButtonsTest, CancelAtTheCloseQuestionKeepsThePanelOpenWithItsChoices) {
  open_panel();
  session_.select_group(3);
  session_.click(session_.fore_box(10));
  // The question waits for input while F4 is still being handled, so its answer must be in the
  // queue before the application runs. Pressing F4 alone would leave the question without an
  // answer.
  session_.term.push_key(tk::Key::F4, {.ctrl = true});
  session_.term.push_key(tk::Key::Escape);  // Cancel
  tk::testing::ApplicationAccess::run_until_idle(session_.app);
  EXPECT_EQ(session_.term.appearances(kQuestionShown), 1);
  ASSERT_TRUE(session_.panel_shown());
  EXPECT_EQ(session_.element(6), 10);
  EXPECT_EQ(session_.panel_module.current_fore_box(), 10);
  EXPECT_EQ(session_.element_list().list_index(), 3);
  EXPECT_EQ(session_.panel_module.changed(), -1);
  EXPECT_FALSE(std::filesystem::exists(settings_file()));
}

TEST_F(ControlPanelButtonsTest, YesAtTheCloseQuestionSavesRecoloursAndCloses) {
  open_panel();
  choose_main_window_colours(session_);
  // The control-box menu's Close.
  session_.term.push_alt('-');
  session_.term.push_char('c');
  session_.term.push_char('y');
  tk::testing::ApplicationAccess::run_until_idle(session_.app);
  EXPECT_EQ(session_.term.appearances(kQuestionShown), 1);
  EXPECT_EQ(session_.panel(), nullptr);
  EXPECT_EQ(session_.form1.units().fore_color(), 4);
  EXPECT_EQ(session_.form1.input().back_color(), 2);
  EXPECT_EQ(saved_settings(),
            number_lines({15, 7, 0, -1, 0, 0, 7, 176, 8, 1, 4, 0, 7, 2, 14, -1, 0, 15, 0}));
  EXPECT_EQ(session_.panel_module.changed(), 0);
}

// Besides the colours, the wallpaper is changed here, so comparing the whole scheme also shows
// that element 7 is back at 176. The flag must be cleared too, although nothing was saved.
TEST_F(ControlPanelButtonsTest, NoAtTheCloseQuestionDropsTheChangesAndCloses) {
  open_panel();
  choose_main_window_colours(session_);
  session_.select_wallpaper(6);
  session_.term.push_key(tk::Key::F4, {.ctrl = true});
  session_.term.push_char('n');
  tk::testing::ApplicationAccess::run_until_idle(session_.app);
  EXPECT_EQ(session_.term.appearances(kQuestionShown), 1);
  EXPECT_EQ(session_.panel(), nullptr);
  EXPECT_EQ(session_.scheme(), kInitialScheme);
  EXPECT_EQ(session_.form1.units().fore_color(), 0);
  EXPECT_EQ(session_.panel_module.changed(), 0);
  EXPECT_FALSE(std::filesystem::exists(settings_file()));
  // The main window has the keyboard again.
  EXPECT_TRUE(session_.main_window().is_active());
}

TEST_F(ControlPanelButtonsTest, ScreenWhileShownBringsTheSamePanelBack) {
  open_panel();
  tk::Form* first = session_.panel();
  // A change is left pending on purpose: the element and the flag show afterwards whether the
  // panel was merely activated or loaded again.
  session_.click(session_.fore_box(6));
  session_.press_screen();
  ASSERT_TRUE(session_.panel_shown());
  EXPECT_EQ(session_.panel(), first);
  EXPECT_TRUE(first->is_active());
  // A second load would have cleared the flag and read the file again.
  EXPECT_EQ(session_.panel_module.changed(), -1);
  EXPECT_EQ(session_.element(0), 6);
}

TEST_F(ControlPanelButtonsTest, ScreenAfterOkLoadsThePanelAfreshFromTheFile) {
  open_panel();
  session_.alt('o');
  ASSERT_EQ(session_.panel(), nullptr);
  // Written after OK closed the panel, so that only a fresh read can bring these numbers in.
  // Element 7 says 177 but the index is 2, and the index wins: the expected scheme has 178,
  // "Shading 2".
  write_settings(number_lines({14, 1, 15, 0, 3, 1, 9, 177, 7, 3, 14, 4, 15, 2, 11, 0, 5, 14, 2}));
  session_.press_screen();
  ASSERT_TRUE(session_.panel_shown());
  EXPECT_EQ(session_.scheme(),
            (SchemeCopy{14, 1, 15, 0, 3, 1, 9, 178, 7, 3, 14, 4, 15, 2, 11, 0, 5, 14}));
  EXPECT_EQ(session_.wallpaper().text(), "Shading 2");
  EXPECT_EQ(session_.panel_module.shadow_box().value(), 0);
  // The rectangle is top, left, height and width: a newly loaded panel stands at row 4, column 10,
  // and is 17 rows by 60 columns.
  EXPECT_EQ(session_.panel()->screen_rect(), (tk::Rect{4, 10, 17, 60}));
  EXPECT_EQ(session_.panel_module.changed(), 0);
}

}  // namespace
}  // namespace screen::testing
