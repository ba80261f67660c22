// The calculator window on a headless terminal: keyboard, mouse, focus, showing and hiding, and
// the messages of the engine.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_form.h"
#include "calc/calc_module.h"
#include "forms/names.h"
#include "tests/support/recording_terminal.h"
#include "toolkit/application/application.h"
#include "toolkit/forms/form.h"
#include "toolkit/terminal/headless_terminal.h"
#include "toolkit/testing/application_access.h"

namespace {

constexpr core::Separators kPoint{'.', ','};
constexpr core::Separators kComma{',', '.'};

using test_support::RecordingTerminal;

class CalcWindow : public ::testing::Test {
 protected:
  // A fresh program with only the calculator, shown as the main window's Calculator button shows
  // it.
  void open(core::Separators separators = kPoint) {
    app_.reset();
    terminal_ = std::make_unique<RecordingTerminal>();
    app_ = std::make_unique<tk::Application>(*terminal_);
    module_ = std::make_unique<calc::CalcModule>(*app_, separators);
    app_->add_module(*module_);
    show();
  }
  // The Calculator button's two halves: a show, which loads the window when it is not loaded, and
  // a hide followed by an unload.
  void show() {
    app_->form(forms::kFrmCalc).show();
    tk::testing::ApplicationAccess::run_until_idle(*app_);
  }
  void hide_and_unload() {
    tk::Form& calculator = form();
    calculator.hide();
    calculator.unload();
    tk::testing::ApplicationAccess::run_until_idle(*app_);
  }

  tk::Form& form() {
    tk::Form* calculator = app_->find_form("frmCalc");
    if (calculator == nullptr) throw std::runtime_error("frmCalc is not loaded");
    return *calculator;
  }
  calc::CalcControls controls() { return calc::CalcControls(form()); }
  std::string readout() { return controls().readout().caption(); }
  std::string focused() {
    tk::Control* control = form().active_control();
    return control == nullptr ? "" : control->name();
  }

  // Characters as typed; "\x1b" is Esc and "\b" Backspace.
  void type(std::string_view keys) {
    for (char key : keys) {
      if (key == '\x1b') {
        terminal_->push_key(tk::Key::Escape);
      } else if (key == '\b') {
        terminal_->push_key(tk::Key::Backspace);
      } else {
        terminal_->push_text(std::string_view(&key, 1));
      }
    }
    tk::testing::ApplicationAccess::run_until_idle(*app_);
  }
  // A mouse click in the middle of the control, placed from the form's and the control's
  // geometry.
  void click(const tk::Control& control) {
    const tk::Rect client = form().client_screen_rect();
    terminal_->click(client.top + control.top() + control.height() / 2,
                     client.left + control.left() + control.width() / 2);
    tk::testing::ApplicationAccess::run_until_idle(*app_);
  }

  std::string screen_row(int row) { return terminal_->text(row); }
  // The inner row of the readout as the screen shows it.
  std::string readout_on_screen() {
    const tk::Control& label = controls().readout();
    const tk::Rect client = form().client_screen_rect();
    return terminal_->text(client.top + label.top() + 1, client.left + label.left() + 1,
                           label.width() - 2);
  }
  static std::string right_aligned(const std::string& text, int width) {
    return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
  }
  // The screen that showed a message box with this text, and the row of the text.
  std::optional<std::pair<std::vector<std::string>, int>> screen_with(std::string_view text) {
    for (const auto& screen : terminal_->screens()) {
      for (int row = 0; row < tk::kScreenRows; ++row) {
        if (screen[static_cast<std::size_t>(row)].find(text) != std::string::npos) {
          return std::pair{screen, row};
        }
      }
    }
    return std::nullopt;
  }
  // A message box was shown with this text, titled "Calculator" on a row above it (below the
  // calculator's own title row); the readout showed `readout_then` meanwhile.
  void expect_message(std::string_view text, const std::string& readout_then) {
    const auto shown = screen_with(text);
    ASSERT_TRUE(shown.has_value()) << "no screen showed " << text;
    const auto& [screen, row] = *shown;
    bool titled = false;
    for (int r = form().top() + 1; r < row; ++r) {
      titled =
          titled || screen[static_cast<std::size_t>(r)].find("Calculator") != std::string::npos;
    }
    EXPECT_TRUE(titled) << "message box title";
    const tk::Control& label = controls().readout();
    const tk::Rect client = form().client_screen_rect();
    const std::string& label_row = screen[static_cast<std::size_t>(client.top + label.top() + 1)];
    EXPECT_NE(label_row.find(readout_then), std::string::npos) << label_row;
  }

  std::unique_ptr<RecordingTerminal> terminal_;
  std::unique_ptr<calc::CalcModule> module_;
  std::unique_ptr<tk::Application> app_;
};

TEST_F(CalcWindow, LoadShowsZeroCentredWithTheFocusOnTheKeyTrap) {
  open();
  EXPECT_TRUE(form().visible());
  EXPECT_EQ(form().top(), 2);
  EXPECT_EQ(form().left(), 24);
  EXPECT_NE(screen_row(2).find("Calculator"), std::string::npos) << screen_row(2);
  EXPECT_EQ(focused(), controls().key_trap().name());
  EXPECT_EQ(readout(), "0");
  EXPECT_EQ(readout_on_screen(), right_aligned("0", 25));
  EXPECT_EQ(controls().decimal_point().caption(), ".");
}

TEST_F(CalcWindow, KeyTable) {
  struct Case {
    std::string keys;
    std::string readout;
    int bells = 0;
  };
  const std::vector<Case> cases = {
      {"12+3\r", "15"},
      {"7*2=", "14"},
      {"9-4=", "5"},
      {"8/2=", "4"},
      {"200*10%", "20"},
      {"200*10%=", "4000"},
      {"1.5+1,5=", "3"},
      {"5+3\x1b"
       "2=",
       "2"},             // Esc is C: the chain is gone
      {"5+3\b4=", "9"},  // Backspace is CE: the chain stays
      {"12\b", "0"},     // and it never removes one digit
      // The entry grows in place; an operator or a point after one starts it afresh.
      {"1.2.3", "1.23"},
      {"12+34", "34"},
      {"12+3+", "15"},
      {"4+.5", "0.5"},
      {"5a", "5", 1},
      {"5 x!", "5", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.keys));
    open();
    type(c.keys);
    EXPECT_EQ(readout(), c.readout);
    EXPECT_EQ(readout_on_screen(), right_aligned(c.readout, 25));
    EXPECT_EQ(terminal_->bell_count(), c.bells);
    EXPECT_EQ(focused(), controls().key_trap().name());
  }
}

// A paste is worked off before the next frame, however long: one frame, and the readout shows the
// start of the entry (its cells are full long before the paste ends), all of it still there.
TEST_F(CalcWindow, APasteIsOneFrameAndKeepsTheWholeEntry) {
  open();
  std::string paste;
  for (int i = 0; i < 20000; ++i) paste += static_cast<char>('1' + i % 9);
  const int frames = terminal_->present_count();
  type(paste);
  EXPECT_EQ(terminal_->present_count() - frames, 1);
  EXPECT_EQ(readout(), paste);
  EXPECT_EQ(readout_on_screen(), paste.substr(0, 25));
  type("\x1b");
  EXPECT_EQ(readout_on_screen(), right_aligned("0", 25));
}

TEST_F(CalcWindow, EveryKeypadButtonByMouse) {
  using calc::CalcControls;
  using Button = std::function<tk::Control&(const CalcControls&)>;
  const auto digit = [](int d) -> Button {
    return [d](const CalcControls& c) -> tk::Control& { return c.digit(d); };
  };
  const auto op = [](int o) -> Button {
    return [o](const CalcControls& c) -> tk::Control& { return c.operator_button(o); };
  };
  struct Press {
    Button button;      // clicked; none: the keys are typed
    std::string typed;  // without a button
    std::string readout;
  };
  const std::vector<Press> presses = {
      {digit(7), "", "7"},
      {{}, "8", "78"},  // the click gave the focus back to the trap
      {&CalcControls::decimal_point, "", "78."},
      {digit(5), "", "78.5"},
      {op(calc::kTimes), "", "78.5"},
      {digit(2), "", "2"},
      {op(calc::kEquals), "", "157"},
      {op(calc::kDivide), "", "157"},
      {digit(2), "", "2"},
      {&CalcControls::percent, "", "3.14"},
      {op(calc::kMinus), "", "50"},
      {digit(1), "", "1"},
      {op(calc::kPlus), "", "49"},
      {digit(0), "", "0"},
      {digit(9), "", "09"},
      {&CalcControls::clear_entry, "", "0"},
      {digit(3), "", "3"},
      {op(calc::kEquals), "", "52"},
      {op(calc::kPlus), "", "52"},
      {digit(6), "", "6"},
      {&CalcControls::clear, "", "0"},
      {digit(4), "", "4"},
      {{}, "=", "4"},
  };
  open();
  for (const Press& press : presses) {
    const tk::Control* button = press.button ? &press.button(controls()) : nullptr;
    SCOPED_TRACE(button != nullptr ? button->name() + " " + std::to_string(button->index())
                                   : "typed " + press.typed);
    if (button != nullptr) {
      click(*button);
    } else {
      type(press.typed);
    }
    EXPECT_EQ(readout(), press.readout);
    EXPECT_EQ(focused(), controls().key_trap().name());
  }
  EXPECT_EQ(readout_on_screen(), right_aligned("4", 25));
}

TEST_F(CalcWindow, TabVisitsOnlyTheKeyTrapAndExit) {
  open();
  type("\t");
  EXPECT_EQ(focused(), controls().exit_button().name());
  type("5");
  EXPECT_EQ(readout(), "0");
  EXPECT_EQ(terminal_->bell_count(), 0);
  type("\t");
  EXPECT_EQ(focused(), controls().key_trap().name());
  type("5");
  EXPECT_EQ(readout(), "5");
}

TEST_F(CalcWindow, ExitClearsAndHidesWithoutUnloading) {
  open();
  type("5+3=");
  ASSERT_EQ(readout(), "8");
  tk::Form* loaded = &form();
  click(controls().exit_button());
  EXPECT_FALSE(form().visible());
  EXPECT_EQ(app_->find_form("frmCalc"), loaded);
  EXPECT_EQ(readout(), "0");
  EXPECT_EQ(screen_row(2).find("Calculator"), std::string::npos) << screen_row(2);

  show();
  EXPECT_TRUE(form().visible());
  EXPECT_EQ(&form(), loaded);
  EXPECT_EQ(readout_on_screen(), right_aligned("0", 25));
  // C left the chain empty: an operator now counts no operand.
  click(controls().operator_button(calc::kPlus));
  click(controls().digit(2));
  click(controls().operator_button(calc::kEquals));
  EXPECT_EQ(readout(), "2");
}

TEST_F(CalcWindow, ExitByItsAccessKey) {
  open();
  type("7");
  terminal_->push_alt('x');
  tk::testing::ApplicationAccess::run_until_idle(*app_);
  EXPECT_FALSE(form().visible());
  EXPECT_EQ(readout(), "0");
  // Shown again, the keyboard works it at once.
  show();
  type("4");
  EXPECT_EQ(readout(), "4");
}

TEST_F(CalcWindow, ToggleWhileVisibleUnloadsAndTheEngineSurvives) {
  open();
  type("200*");
  form().set_top(5);
  hide_and_unload();
  EXPECT_EQ(app_->find_form("frmCalc"), nullptr);
  EXPECT_EQ(screen_row(2).find("Calculator"), std::string::npos) << screen_row(2);

  show();
  EXPECT_TRUE(form().visible());
  EXPECT_EQ(form().top(), 2);
  EXPECT_EQ(form().left(), 24);
  EXPECT_EQ(readout(), "0");
  EXPECT_EQ(focused(), controls().key_trap().name());
  type("10%");  // the accumulator outlived the window
  EXPECT_EQ(readout(), "20");
}

TEST_F(CalcWindow, CommaSeparator) {
  open(kComma);
  EXPECT_EQ(controls().decimal_point().caption(), ",");
  const tk::Control& decimal = controls().decimal_point();
  const tk::Rect client = form().client_screen_rect();
  EXPECT_NE(
      terminal_->text(client.top + decimal.top() + 1, client.left + decimal.left(), decimal.width())
          .find(','),
      std::string::npos);
  type("2.5*2=");
  EXPECT_EQ(readout(), "5");
  type("5/2=");
  EXPECT_EQ(readout(), "2,5");
  type("1,");
  EXPECT_EQ(readout(), "1,");
  EXPECT_EQ(readout_on_screen(), right_aligned("1,", 25));
}

TEST_F(CalcWindow, DivisionByZeroShowsAMessageAndFinishesTheOperator) {
  open();
  type("8/0=\r");  // Enter answers the message box
  expect_message("Can't divide by zero", "0");
  EXPECT_EQ(readout(), "8");
  EXPECT_EQ(focused(), controls().key_trap().name());
  EXPECT_EQ(module_->engine().state().PendingOperator, "=");
  type("+2=");
  EXPECT_EQ(readout(), "10");
}

TEST_F(CalcWindow, OverflowShowsAMessageAndClears) {
  open();
  type("100000000000000000000*1%000=\r");
  expect_message("Overflow", "1D+18000");
  EXPECT_EQ(readout(), "0");
  EXPECT_EQ(readout_on_screen(), right_aligned("0", 25));
  EXPECT_EQ(focused(), controls().key_trap().name());
  EXPECT_TRUE(form().visible());
  type("2+3=");
  EXPECT_EQ(readout(), "5");
}

// A pasted chain of products overflows on its way: the box shows once and the rest of the paste
// is dropped, as typed keys would have gone to the box. Enough answers are scripted for every
// box the whole paste could open; the ones left over are the calculator's Enter (=).
TEST_F(CalcWindow, APasteEndsAtTheOverflowItsKeysCause) {
  open();
  std::string chain;
  for (int i = 0; i < 200; ++i) chain += "99999*";
  terminal_->push(tk::PasteEvent{chain + "1+2="});
  type("\r\r\r");
  expect_message("Overflow", "99999");
  EXPECT_EQ(readout(), "0");
  EXPECT_EQ(app_->active_form(), &form());
  EXPECT_EQ(focused(), controls().key_trap().name());
  type("1+2=");
  EXPECT_EQ(readout(), "3");
}

}  // namespace
