// The modal message box: answers of each button set by key and mouse, its look, and that other
// windows hear nothing while it is open.

#include "toolkit/windows/message_box.h"
#include "tests/toolkit/forms_fixture.h"
#include "toolkit/testing/application_access.h"

namespace tk::forms_test {
namespace {

// Drives a running application through a scripted terminal and checks the answers that msg_box
// returns and the frame it leaves behind. The click handler of frmMain calls msg_box, which runs
// its own event loop inside that handler, so events scripted behind the opening key reach the box
// first and the handler goes on only once there is an answer. If the script ends sooner,
// ScriptExhausted unwinds through the handler: no answer is recorded, but the frame still shows
// the box, and the layout tests read it from there. Tests therefore set the box's text and buttons
// before they script the opening key.
constexpr Modifiers kAlt{.alt = true};

class MessageBoxTest : public FormsFixture {
 protected:
  void SetUp() override {
    TestModule& m = module("frmMain", Rect{1, 1, 20, 60},
                           {button("cmdAsk", 0, 0, "&Ask", 0), text_box("Text1", 4, 0, 1)});
    // The handler reads text and buttons when the click runs, not when the form is bound, so a
    // test can change them before each box.
    m.binder = [this](Form& form) {
      form.control("cmdAsk").on_click = [this] {
        answers.push_back(app().msg_box(text, buttons, "Goodbye?"));
      };
    };
    // start() loads and shows the form without entering the loop, so control comes back here and
    // each test can script its own input.
    tk::testing::ApplicationAccess::start(app(), "frmMain");
    h.run();
  }
  // Scripts Alt+A (which opens the box), then the given events, and runs them.
  void ask(const std::vector<Event>& events) {
    h.terminal.push_alt('a');
    for (const Event& e : events) h.terminal.push(e);
    h.run();
  }
  // Opens the box with nothing after it: the script runs out while it waits.
  void ask_and_leave_open() {
    h.terminal.push_alt('a');
    // The exception leaves msg_box before push_back runs, so a box left open adds nothing to
    // answers.
    EXPECT_THROW(h.run(), ScriptExhausted);
  }
  static Event key(Key k, Modifiers mods = {}) { return KeyEvent{k, 0, mods}; }
  static Event chr(char c, Modifiers mods = {}) {
    return KeyEvent{Key::Char, static_cast<std::uint8_t>(c), mods};
  }

  std::string text = "Are you sure?";
  int buttons = kMbYesNo;
  std::vector<int> answers;
};

TEST_F(MessageBoxTest, KeysAnswerEachButtonSet) {
  struct Case {
    const char* name;
    int buttons;
    std::vector<Event> keys;
    int answer;
  };
  // The arrow and Tab cases start from the default button, Yes. Tab twice goes Yes, No, Cancel;
  // Left from Yes wraps to Cancel; with two buttons Shift+Tab wraps from Yes to No. Where a key
  // should do nothing, a second key supplies the answer, since the script would otherwise run out
  // with the box open.
  const std::vector<Case> cases = {
      {"OK by Enter", kMbOk, {key(Key::Enter)}, kIdOk},
      {"OK by Esc", kMbOk, {key(Key::Escape)}, kIdOk},
      {"Yes is the default", kMbYesNoCancel, {key(Key::Enter)}, kIdYes},
      {"Esc cancels", kMbYesNoCancel, {key(Key::Escape)}, kIdCancel},
      {"plain letter n", kMbYesNoCancel, {chr('n')}, kIdNo},
      {"Alt+Y", kMbYesNoCancel, {chr('y', kAlt)}, kIdYes},
      {"Tab Tab Enter", kMbYesNoCancel, {key(Key::Tab), key(Key::Tab), key(Key::Enter)}, kIdCancel},
      {"Right Enter", kMbYesNoCancel, {key(Key::Right), key(Key::Enter)}, kIdNo},
      {"Left wraps to Cancel", kMbYesNoCancel, {key(Key::Left), chr(' ')}, kIdCancel},
      {"Shift+Tab", kMbYesNo, {key(Key::Tab, Modifiers{.shift = true}), key(Key::Enter)}, kIdNo},
      {"Esc does nothing in Yes/No", kMbYesNo, {key(Key::Escape), chr('N')}, kIdNo},
      {"other keys do nothing", kMbYesNo, {chr('q'), key(Key::F1), chr('y')}, kIdYes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one window, so old answers must go before the comparison with a one-element
    // list, which also proves that the box answered exactly once.
    answers.clear();
    buttons = c.buttons;
    ask(c.keys);
    EXPECT_EQ(answers, std::vector<int>{c.answer});
    // The next case opens its box with Alt+A, which works only if frmMain is active again.
    EXPECT_EQ(app().active_form(), app().find_form("frmMain"));
  }
}

TEST_F(MessageBoxTest, ShowsTitleTextAndButtonsCentredOnTop) {
  buttons = kMbYesNoCancel;
  ask_and_leave_open();
  const auto title = testing::find_text(frame(), "Goodbye?");
  const auto question = testing::find_text(frame(), "Are you sure?");
  const auto yes = testing::find_text(frame(), "Yes");
  const auto no = testing::find_text(frame(), "No");
  const auto cancel = testing::find_text(frame(), "Cancel");
  ASSERT_TRUE(title && question && yes && no && cancel)
      << testing::region_dump(frame(), Rect{0, 0, 25, 80});
  EXPECT_LT(title->first, question->first);
  EXPECT_LT(question->first, yes->first);
  EXPECT_EQ(yes->first, no->first);
  EXPECT_EQ(no->first, cancel->first);
  EXPECT_LT(yes->second, no->second);
  EXPECT_LT(no->second, cancel->second);
  // Centred: the text's middle lies within a cell of the screen's middle.
  EXPECT_NEAR(question->second + 13 / 2.0, 40, 2);
  // Row 12 is the middle of 25 rows; the tolerance allows for the text standing above the buttons
  // rather than in the middle of the box.
  EXPECT_NEAR(question->first, 12, 4);
  // The title stands in the top border, two rows above the text (one blank row between).
  EXPECT_EQ(title->first + 2, question->first);
  // Once the script ran out, the box is gone again and the window is active once more.
  EXPECT_EQ(app().z_order().back(), app().find_form("frmMain"));
  EXPECT_EQ(app().active_form(), app().find_form("frmMain"));
}

TEST_F(MessageBoxTest, LongTextIsWrappedAndAmpersandsShowAsThemselves) {
  // The first part is 15 + 40 = 55 characters; the space and 30 more make 86, wider than the 80
  // columns, so the text has to break at the space before the y's.
  text = "Salt & pepper: " + std::string(40, 'x') + " " + std::string(30, 'y');
  buttons = kMbOk;
  ask_and_leave_open();
  const auto first = testing::find_text(frame(), "Salt & pepper: xxxx");
  const auto second = testing::find_text(frame(), std::string(30, 'y'));
  ASSERT_TRUE(first && second) << testing::region_dump(frame(), Rect{0, 0, 25, 80});
  EXPECT_EQ(second->first, first->first + 1);
  EXPECT_EQ(second->second, first->second);

  // A carriage return and line feed count as one break, a word of 65 with no space is cut into 60
  // and 5, and empty text still gives one empty line.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"short", {"short"}}, {"two\r\nlines", {"two", "lines"}},
      {"a\nb", {"a", "b"}}, {std::string(65, 'z'), {std::string(60, 'z'), std::string(5, 'z')}},
      {"", {""}},
  };
  for (const auto& [input, lines] : cases) {
    SCOPED_TRACE(input);
    EXPECT_EQ(MessageBox::wrap(input, 60), lines);
  }
}

TEST_F(MessageBoxTest, TextTooLongForTheScreenKeepsTheButtonsOnIt) {
  text.clear();
  for (int i = 0; i < 30; ++i) text += "line " + std::to_string(i) + "\n";
  buttons = kMbOk;
  ask_and_leave_open();
  EXPECT_TRUE(testing::find_text(frame(), "line 0").has_value());
  EXPECT_FALSE(testing::find_text(frame(), "line 29").has_value());
  const auto ok = testing::find_text(frame(), "OK");
  ASSERT_TRUE(ok.has_value());
  // Strictly less than the last row index, so at least one screen row remains below the button.
  EXPECT_LT(ok->first, kScreenRows - 1);
  // The first box ended without an answer, so a second one is opened to show that the button still
  // works when the text is cut off.
  h.terminal.push_alt('a');
  h.terminal.push_key(Key::Enter);
  h.run();
  EXPECT_EQ(answers, std::vector<int>{kIdOk});
}

TEST_F(MessageBoxTest, MouseClicksOnButtonsAnswerAndClicksElsewhereAreIgnored) {
  buttons = kMbYesNoCancel;
  // This first box only serves to find where the No button stands; the second has the same text
  // and buttons and so lies in the same place.
  ask_and_leave_open();
  const auto no = testing::find_text(frame(), "No");
  const Rect ask_button = app().find_form("frmMain")->control("cmdAsk").screen_rect();
  ASSERT_TRUE(no);

  h.terminal.push_alt('a');
  h.terminal.wait(1000);
  h.terminal.click(ask_button.top + 1, ask_button.left + 2);  // behind the box: ignored
  h.terminal.wait(1000);
  h.terminal.click(23, 2);  // the desktop: ignored
  h.terminal.wait(1000);
  h.terminal.click(no->first, no->second);
  h.run();
  EXPECT_EQ(answers, std::vector<int>{kIdNo});
}

TEST_F(MessageBoxTest, OtherWindowsGetNoInputWhileItIsOpen) {
  Form& main = *app().find_form("frmMain");
  main.control("Text1").set_focus();
  main.control("Text1").on_key_press = [this](int& ascii) {
    if (ascii != '?') return;
    // Zeroing the key keeps the question mark out of the text box.
    ascii = 0;
    answers.push_back(app().msg_box(text, buttons, "Question"));
  };
  // In the box, q and w match no button, Tab moves only the box's own focus, and Escape has no
  // Cancel to choose. The y then answers, which leaves z for the window.
  h.terminal.push_text("?qw\t");
  h.terminal.push_key(Key::Escape);
  h.terminal.push_text("yz");
  h.run();
  EXPECT_EQ(answers, std::vector<int>{kIdYes});
  // Only the key after the answer reached the window.
  EXPECT_EQ(main.control("Text1").text(), "z");
  EXPECT_EQ(main.active_control()->name(), "Text1");
}

// Typed, the keys behind the one that opened a box go to the box; pasted, they are dropped,
// however many more boxes they would open. What is typed after the answer reaches the window.
TEST_F(MessageBoxTest, APasteEndsAtTheKeyThatOpensABox) {
  Form& main = *app().find_form("frmMain");
  main.control("Text1").set_focus();
  main.control("Text1").on_key_press = [this](int& ascii) {
    if (ascii != '?') return;
    ascii = 0;
    answers.push_back(app().msg_box(text, buttons, "Question"));
  };
  h.terminal.push(PasteEvent{"ab?cd?ef?"});
  h.terminal.push_text("n");  // answers the box
  h.terminal.push_text("z");
  // A second box would get z, which answers nothing, and the run would end in ScriptExhausted.
  EXPECT_NO_THROW(h.run()) << "a second box waits for an answer";
  EXPECT_EQ(answers, std::vector<int>{kIdNo});
  EXPECT_EQ(main.control("Text1").text(), "abz");
  EXPECT_EQ(app().active_form(), &main);
}

TEST_F(MessageBoxTest, AnUnloadHandlerAskingBeforeClosingCanKeepTheWindow) {
  TestModule& panel = module("frmPanel", Rect{3, 10, 8, 30}, {text_box("Text1", 0, 0, 0)});
  panel.binder = [this](Form& form) {
    form.on_unload = [this, &form](int& cancel) {
      const int answer = app().msg_box("Save changes?", kMbYesNoCancel, "Close");
      // An unload asked for while this one runs is ignored.
      if (answer == kIdYes) form.unload();
      // Setting cancel keeps the window loaded; left at zero, as after Yes, the unload goes
      // through.
      if (answer == kIdCancel) cancel = 1;
      answers.push_back(answer);
    };
  };
  app().form("frmPanel").show();
  h.terminal.push_key(KeyEvent{Key::F4, 0, Modifiers{.ctrl = true}});
  h.terminal.push_key(KeyEvent{Key::Escape, 0, {}});
  h.run();
  EXPECT_TRUE(app().is_loaded("frmPanel"));
  EXPECT_EQ(app().active_form(), app().find_form("frmPanel"));
  h.terminal.push_key(KeyEvent{Key::F4, 0, Modifiers{.ctrl = true}});
  h.terminal.push_key(KeyEvent{Key::Char, 'y', {}});
  h.run();
  // Exactly two answers show that the nested unload() did not run this handler again, which would
  // have asked a third time.
  EXPECT_EQ(answers, (std::vector<int>{kIdCancel, kIdYes}));
  EXPECT_FALSE(app().is_loaded("frmPanel"));
  EXPECT_EQ(app().active_form(), app().find_form("frmMain"));
}

TEST_F(MessageBoxTest, EndFromTheAnswerEndsTheProgram) {
  Form& main = *app().find_form("frmMain");
  // Replaces the fixture's handler, so this test records nothing in answers.
  main.control("cmdAsk").on_click = [this] {
    if (app().msg_box("Are you sure?", kMbYesNo, "Goodbye?") == kIdYes) app().end();
  };
  // Enter takes the default Yes, and end() does not return to the handler; the x scripted behind
  // it is there to show that dispatching stops.
  ask({key(Key::Enter), chr('x')});
  EXPECT_TRUE(app().ended());
  EXPECT_EQ(main.control("Text1").text(), "");
}

}  // namespace
}  // namespace tk::forms_test
