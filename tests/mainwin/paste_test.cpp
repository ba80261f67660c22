// A paste (one event, as the terminal marks it) into each kind of control of the program.

#include <string>
#include <string_view>

#include "calc/calc_form.h"
#include "tests/mainwin/main_window_fixture.h"
#include "toolkit/testing/application_access.h"

namespace mainwin::testing {
namespace {

class PasteTest : public MainWindowTest {
 protected:
  void paste(std::string_view text) {
    term_.push(tk::PasteEvent{std::string(text)});
    tk::testing::ApplicationAccess::run_until_idle(app_);
  }
  tk::Form& calculator() { return *window("frmCalc"); }
  std::string readout() { return calc::CalcControls(calculator()).readout().caption(); }
};

TEST_F(PasteTest, IntoTheInputBoxEachCharacterPassesTheKeyFilterAndOneBellRings) {
  struct Case {
    const char* pasted;
    const char* text;
    int bells;
  };
  const Case cases[] = {
      {"12.5 km", "12.5", 1},
      // A line end must not press Convert, a Backspace or Delete must not delete.
      {"5\r\n", "5", 0},
      {"12\b\x7f"
       "3",
       "123", 0},
      {"\t7", "7", 0},
      // The bytes of a key sequence in the paste are not that key: ESC goes, "[A" is refused.
      {"\x1b[A8", "8", 1},
      {"1-", "-1", 0},
      {"abc", "", 1},
      // The filter's length rule works as for typed keys: the key after a thirteenth character
      // cuts back to twelve and is refused, the next one stands again.
      {"12345678901234567", "1234567890127", 1},
  };
  double_click_line("kilometres - miles");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    input().set_text("");
    const int bells_before = term_.bell_count();
    const int frames_before = term_.present_count();
    paste(c.pasted);
    EXPECT_EQ(input().text(), c.text);
    EXPECT_EQ(term_.bell_count() - bells_before, c.bells);
    EXPECT_EQ(result(), "") << "nothing was converted";
    EXPECT_EQ(focused(), input().name());
    // One frame for the whole paste (and the one run_until_idle sends at its end).
    EXPECT_LE(term_.present_count() - frames_before, 2);
  }
}

TEST_F(PasteTest, APasteInsertsAtTheCaretAsTypingWould) {
  double_click_line("kilometres - miles");
  type("19");
  press(tk::Key::Left);
  paste("2.");
  EXPECT_EQ(input().text(), "12.9");
  type("\r");
  EXPECT_EQ(result(), "8.016");
}

TEST_F(PasteTest, IntoTheCalculatorPastedKeysWorkItAsTypedOnes) {
  struct Case {
    const char* pasted;
    const char* readout;
    int bells;
  };
  const Case cases[] = {
      {"12+3=", "15", 0},
      {"1a2b3", "123", 1},
      // Typed, Enter would be "=", Esc would clear and Backspace clear the entry.
      {"7*6\r5=", "455", 0},
      {"9\x1b"
       "1",
       "91", 0},
      {"9\b1", "91", 0},
  };
  alt('c');
  ASSERT_TRUE(shown("frmCalc"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    press(tk::Key::Escape);
    const int bells_before = term_.bell_count();
    paste(c.pasted);
    EXPECT_EQ(readout(), c.readout);
    EXPECT_EQ(term_.bell_count() - bells_before, c.bells);
  }
}

TEST_F(PasteTest, APasteThatDividesByZeroShowsTheMessageAndDropsTheRest) {
  alt('c');
  term_.push(tk::PasteEvent{"8/0=2"});
  term_.push_key(tk::Key::Enter);  // answers the message box
  tk::testing::ApplicationAccess::run_until_idle(app_);
  EXPECT_EQ(app_.active_form(), window("frmCalc"));
  // The division is finished with the entry it had; the pasted 2 after it never arrives.
  EXPECT_EQ(readout(), "8");
  type("+2=");
  EXPECT_EQ(readout(), "10");
}

TEST_F(PasteTest, OtherControlsAndOpenMessageBoxesIgnoreIt) {
  {
    SCOPED_TRACE("the units list, where a typed letter would move the selection");
    list().set_focus();
    tk::testing::ApplicationAccess::run_until_idle(app_);
    const int selected = list().list_index();
    const int bells_before = term_.bell_count();
    paste("m");
    EXPECT_EQ(list().list_index(), selected);
    EXPECT_EQ(term_.bell_count(), bells_before);
  }
  {
    SCOPED_TRACE("a command button, where a typed space or Enter would click it");
    main_window().about_button().set_focus();
    tk::testing::ApplicationAccess::run_until_idle(app_);
    paste(" \r");
    EXPECT_FALSE(shown("About"));
  }
  {
    SCOPED_TRACE("the exit question, which a typed Enter would answer");
    term_.push_alt('x');
    term_.push(tk::PasteEvent{"\ry"});
    EXPECT_THROW(tk::testing::ApplicationAccess::run_until_idle(app_), tk::ScriptExhausted)
        << "the question is still open";
    EXPECT_FALSE(app_.ended());
  }
}

}  // namespace
}  // namespace mainwin::testing
