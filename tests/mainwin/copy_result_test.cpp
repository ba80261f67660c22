// Ctrl+Insert: the main window copies its result, the calculator its readout, through the
// terminal's clipboard (OSC 52).

#include <string>

#include "tests/mainwin/main_window_fixture.h"
#include "toolkit/testing/application_access.h"

namespace mainwin::testing {
namespace {

// The flags are set by position, so this value depends on the order of the members in
// tk::Modifiers.
constexpr tk::Modifiers kCtrl{false, false, true};

class CopyResultTest : public MainWindowTest {
 protected:
  void copy() { press(tk::Key::Insert, kCtrl); }
};

TEST_F(CopyResultTest, TheResultIsCopiedAsTheCommandLinePrintsIt) {
  double_click_line("kilometres - miles");
  type("5\r");
  ASSERT_EQ(result(), "3.107");
  // The bell count runs on from the program's start, so it is taken just before the key and
  // compared afterwards: a successful copy is silent.
  const int bells_before = term_.bell_count();
  copy();
  // base64 of "3.107 miles"
  EXPECT_EQ(term_.clipboard_bytes(), "\x1b]52;c;My4xMDcgbWlsZXM=\a");
  EXPECT_EQ(term_.bell_count(), bells_before);
  EXPECT_EQ(input().text(), "5") << "the input box did not see the key";
}

TEST_F(CopyResultTest, ImperialToMetricCopiesTheMetricUnit) {
  alt('i');
  double_click_line("miles - kilometres");
  type("1\r");
  // A button has the focus now: the key reaches the window from any control.
  main_window().about_button().set_focus();
  // The focus change has to settle before the key is sent, or the test would not show that
  // Ctrl+Insert works from a button.
  tk::testing::ApplicationAccess::run_until_idle(app_);
  copy();
  EXPECT_EQ(term_.clipboard_bytes(), "\x1b]52;c;MS42MDkga2lsb21ldHJlcw==\a");  // "1.609 kilometres"
}

TEST_F(CopyResultTest, WithoutANumberShownTheBellSoundsAndNothingIsCopied) {
  struct Case {
    const char* pair;
    const char* keys;
    const char* result;
  };
  // One case has no result at all and two show a message in place of a number; none of these may
  // reach the clipboard.
  const Case cases[] = {
      {"kilometres - miles", "", ""},
      {"kilometres - miles", "0.0001\r", "Inp. too small"},
      {"metres^3 - board ft.", "999999999999\r", "Input too Big"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    double_click_line(c.pair);
    type(c.keys);
    ASSERT_EQ(result(), c.result);
    // Taken after the typing, so a bell rung by the conversion itself would not be counted as the
    // one that copy() must add.
    const int bells_before = term_.bell_count();
    copy();
    EXPECT_EQ(term_.bell_count() - bells_before, 1);
    EXPECT_EQ(term_.clipboard_bytes(), "");
  }
}

TEST_F(CopyResultTest, ATerminalWithoutClipboardDoesNothingAtAll) {
  term_.set_can_copy(false);
  double_click_line("kilometres - miles");
  // The first round enters a number and the second leaves the input box empty. Neither may ring,
  // unlike the test above, where the terminal can copy.
  for (const char* keys : {"5\r", ""}) {
    SCOPED_TRACE(keys);
    input().set_text("");
    type(keys);
    const int bells_before = term_.bell_count();
    copy();
    EXPECT_EQ(term_.bell_count(), bells_before);
    EXPECT_EQ(term_.clipboard_bytes(), "");
  }
}

TEST_F(CopyResultTest, TheCalculatorCopiesItsReadout) {
  alt('c');
  ASSERT_TRUE(shown("frmCalc"));
  // The readout is copied alone, with no unit after it as in the main window.
  type("12+3=");
  copy();
  EXPECT_EQ(term_.clipboard_bytes(), "\x1b]52;c;MTU=\a");  // "15"
}

// The help window has nothing to copy, yet the bell stays silent, whereas the main window without
// a number rings once.
TEST_F(CopyResultTest, WindowsThatCopyNothingLeaveTheKeyAlone) {
  press(tk::Key::F1);
  ASSERT_EQ(app_.active_form(), window("Help"));
  const int bells_before = term_.bell_count();
  copy();
  EXPECT_EQ(term_.bell_count(), bells_before);
  EXPECT_EQ(term_.clipboard_bytes(), "");
}

}  // namespace
}  // namespace mainwin::testing
