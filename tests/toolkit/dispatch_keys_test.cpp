// Keys of the active window: access keys, Tab, the default button, the key hooks of the focused
// control, and the control-box keys.

#include "tests/toolkit/forms_fixture.h"
#include "toolkit/controls/text_box.h"
#include "toolkit/input/key_codes.h"
#include "toolkit/testing/application_access.h"
#include "toolkit/windows/window_chrome.h"

namespace tk::forms_test {
namespace {

constexpr Modifiers kShift{.shift = true};
constexpr Modifiers kAlt{.alt = true};
constexpr Modifiers kCtrl{.ctrl = true};

// Clicks and key hooks write to one shared log, so a test can compare the order of events across
// controls as a single text.
class DispatchKeys : public FormsFixture {
 protected:
  // Text1 (0), "&Name" label (1) before Text2 (2), the default button Convert (3), Other (4),
  // a disabled button (5) and an invisible one (6).
  TestModule& main_module(bool with_default = true) {
    // The hooks are attached by the binder and the default flag is read from the definition, so
    // the tests call main_module before they start the application.
    ControlDef convert = button("cmdConvert", 4, 0, "Con&vert", 3);
    convert.is_default = with_default;
    ControlDef disabled = button("cmdDisabled", 4, 24, "&Disabled", 5);
    disabled.enabled = false;
    ControlDef hidden = button("cmdHidden", 7, 24, "&Hidden", 6);
    hidden.visible = false;
    TestModule& m = module(
        "frmMain", Rect{1, 1, 14, 40},
        {text_box("Text1", 0, 0, 0), label("lblName", 1, 0, "&Name", 1), text_box("Text2", 2, 0, 2),
         convert, button("cmdOther", 4, 12, "&Other", 4), disabled, hidden});
    m.binder = [this](Form& form) {
      for (const char* name : {"cmdConvert", "cmdOther", "cmdDisabled", "cmdHidden"}) {
        form.control(name).on_click = note(std::string("click ") + name);
      }
      for (const char* name : {"Text1", "Text2"}) {
        Control& c = form.control(name);
        // The entry reads name, code and shift state, as in "Text1 down 65/1". The lambda may keep
        // the name pointer because it points to a string literal, which lives as long as the
        // program. The hook gets the code by reference and could change it; this one just records
        // it.
        c.on_key_down = [this, name](int& code, int shift) {
          log.push_back(std::string(name) + " down " + std::to_string(code) + "/" +
                        std::to_string(shift));
        };
        c.on_key_press = [this, name](int& ascii) {
          log.push_back(std::string(name) + " press " + std::to_string(ascii));
        };
      }
    };
    return m;
  }
  Form& main() { return app().form("frmMain"); }
  std::string focus() { return main().active_control() ? main().active_control()->name() : ""; }
};

TEST_F(DispatchKeys, AccessKeysRunTheControlOfTheLetter) {
  main_module();
  tk::testing::ApplicationAccess::start(app(), "frmMain");
  h.alt('o');
  EXPECT_EQ(log_text(), "click cmdOther");
  EXPECT_EQ(focus(), "cmdOther");
  h.alt('V');  // letters match without regard to case
  EXPECT_EQ(log_text(), "click cmdOther, click cmdConvert");
  // Disabled and invisible controls do not answer to their letters; unknown letters do nothing.
  h.alt('d').alt('h').alt('q');
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(h.terminal.bell_count(), 0);
}

TEST_F(DispatchKeys, ALabelsAccessKeyFocusesTheControlAfterIt) {
  main_module();
  tk::testing::ApplicationAccess::start(app(), "frmMain");
  h.alt('n');
  EXPECT_EQ(focus(), "Text2");
  EXPECT_TRUE(log.empty());  // no key reached a text box
}

TEST_F(DispatchKeys, EnterClicksTheDefaultButtonUnlessTheFocusedControlUsesEnter) {
  main_module();
  tk::testing::ApplicationAccess::start(app(), "frmMain");
  h.type("\r");
  // The text box saw nothing of the key: no key down, no key press.
  EXPECT_EQ(log_text(), "click cmdConvert");
  log.clear();
  main().control("cmdOther").set_focus();
  h.type("\r");
  EXPECT_EQ(log_text(), "click cmdOther");
  // A disabled default button does not take Enter either.
  log.clear();
  main().control("Text1").set_focus();
  main().control("cmdConvert").set_enabled(false);
  h.type("\r");
  EXPECT_EQ(log_text(), "Text1 down 13/0, Text1 press 13");
}

TEST_F(DispatchKeys, WithoutADefaultButtonEnterReachesTheFocusedControl) {
  main_module(false);
  tk::testing::ApplicationAccess::start(app(), "frmMain");
  h.type("\r");
  EXPECT_EQ(log_text(), "Text1 down 13/0, Text1 press 13");
}

TEST_F(DispatchKeys, KeyDownComesBeforeKeyPressAndThenTheControl) {
  main_module();
  tk::testing::ApplicationAccess::start(app(), "frmMain");
  h.key(KeyEvent{Key::Char, 'A', kShift});
  h.key(Key::Left, kShift);  // no character code: key down only
  h.key(Key::F5);
  EXPECT_EQ(log_text(), "Text1 down 65/1, Text1 press 65, Text1 down 37/1, Text1 down 116/0");
  EXPECT_EQ(main().control("Text1").text(), "A");
  EXPECT_EQ(h.terminal.bell_count(), 0);  // unused keys are dropped silently
}

TEST_F(DispatchKeys, HooksChangeOrDiscardTheKey) {
  main_module();
  tk::testing::ApplicationAccess::start(app(), "frmMain");
  Control& text = main().control("Text1");
  text.on_key_press = [](int& ascii) {
    if (ascii == 'a') ascii = 'b';
    if (ascii == 'x') ascii = 0;
  };
  text.on_key_down = [](int& code, int) {
    if (code == 'Z') code = 0;
  };
  int presses_after_z = 0;
  h.type("axa");
  EXPECT_EQ(text.text(), "bb");
  text.on_key_press = [&](int&) { ++presses_after_z; };
  h.type("z");
  EXPECT_EQ(presses_after_z, 0);  // key down 0 stops the key before key press
  EXPECT_EQ(text.text(), "bb");
  // A changed code is the character it names, also when a key without a character brought it.
  text.on_key_press = [](int& ascii) {
    if (ascii == 8) ascii = 'c';
  };
  h.key(Key::Backspace);
  EXPECT_EQ(text.text(), "bbc");
}

TEST_F(DispatchKeys, KeyCodesAndCharacterCodes) {
  struct Case {
    KeyEvent key;
    int code;
    // Empty for a key that names no character; such a key raises key down but no key press.
    std::optional<int> ascii;
    // The modifiers add up as bits: 1 for Shift, 2 for Ctrl, 4 for Alt.
    int shift;
  };
  // The code names the key and the second value the character, so '%' with Shift has the code of
  // the '5' key. Ctrl with a letter gives the control character, 67 - 64 = 3 for Ctrl+C, and Alt
  // takes the character away. Delete has no character code, although Backspace has one.
  const std::vector<Case> cases = {
      {{Key::Char, 'a', {}}, 'A', 'a', 0},
      {{Key::Char, 'A', kShift}, 'A', 'A', 1},
      {{Key::Char, '5', {}}, '5', '5', 0},
      {{Key::Char, ' ', {}}, keycode::kSpace, ' ', 0},
      {{Key::Char, '%', kShift}, '5', '%', 1},
      {{Key::Char, '.', {}}, 190, '.', 0},
      {{Key::Char, 'c', kCtrl}, 'C', 3, 2},
      {{Key::Char, 'x', kAlt}, 'X', std::nullopt, 4},
      {{Key::Enter, 0, {}}, keycode::kReturn, 13, 0},
      {{Key::Backspace, 0, {}}, keycode::kBack, 8, 0},
      {{Key::Escape, 0, {}}, keycode::kEscape, 27, 0},
      {{Key::Left, 0, {}}, keycode::kLeft, std::nullopt, 0},
      {{Key::Down, 0, kShift}, keycode::kDown, std::nullopt, 1},
      {{Key::Delete, 0, {}}, keycode::kDelete, std::nullopt, 0},
      {{Key::F1, 0, {}}, keycode::kF1, std::nullopt, 0},
      {{Key::F12, 0, kCtrl}, keycode::kF1 + 11, std::nullopt, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "key " << static_cast<int>(c.key.key) << " ch " << static_cast<int>(c.key.ch));
    EXPECT_EQ(key_code_of(c.key), c.code);
    EXPECT_EQ(char_code_of(c.key), c.ascii);
    EXPECT_EQ(shift_state_of(c.key.mods), c.shift);
  }
}

class DispatchControlBox : public FormsFixture {
 protected:
  void SetUp() override {
    TestModule& a = module("frmA", Rect{2, 2, 10, 30}, {text_box("Text1", 0, 0, 0)});
    a.def().min_button = true;
    a.def().max_button = true;
    a.binder = [this](Form& form) { form.on_unload = [this](int&) { log.push_back("unload A"); }; };
    TestModule& b = module("frmB", Rect{4, 40, 8, 30}, {text_box("Text1", 0, 0, 0)});
    b.def().control_box = false;
    tk::testing::ApplicationAccess::start(app(), "frmB");
    app().form("frmA").show();
  }
  Form& a() { return *app().find_form("frmA"); }
  Form& b() { return *app().find_form("frmB"); }
  void alt_minus() { h.key(KeyEvent{Key::Char, '-', kAlt}); }
  bool menu_on_screen() { return testing::find_text(frame(), "Next Window").has_value(); }
};

TEST_F(DispatchControlBox, AltMinusOpensTheMenuAndCloseUnloads) {
  alt_minus();
  EXPECT_TRUE(menu_on_screen()) << testing::region_dump(frame(), Rect{0, 0, 14, 40});
  h.key(Key::Escape);
  EXPECT_FALSE(menu_on_screen());
  EXPECT_TRUE(app().is_loaded("frmA"));
  alt_minus();
  h.type("c");
  // Close goes through the form's unload hook before the window disappears, and the other window
  // then becomes active.
  EXPECT_EQ(log_text(), "unload A");
  EXPECT_FALSE(app().is_loaded("frmA"));
  EXPECT_EQ(app().active_form(), &b());
  // A window without a control box has no menu and no Ctrl+F4.
  alt_minus();
  EXPECT_FALSE(menu_on_screen());
  h.key(Key::F4, kCtrl);
  EXPECT_TRUE(app().is_loaded("frmB"));
}

TEST_F(DispatchControlBox, CtrlF4UnloadsTheActiveWindow) {
  h.key(Key::F4, kCtrl);
  EXPECT_EQ(log_text(), "unload A");
  EXPECT_FALSE(app().is_loaded("frmA"));
}

TEST_F(DispatchControlBox, WhileTheMenuIsOpenKeysGoToIt) {
  alt_minus();
  h.type("x");  // Ma&ximize
  EXPECT_EQ(a().window_state(), WindowState::Maximized);
  // The 'x' chose the menu item and did not reach the text box that has the focus.
  EXPECT_EQ(a().active_control()->text(), "");
  alt_minus();
  h.type("r");
  EXPECT_EQ(a().window_state(), WindowState::Normal);
  EXPECT_EQ(a().screen_rect(), (Rect{2, 2, 10, 30}));
}

TEST_F(DispatchControlBox, MoveWithArrowsEnterKeepsEscUndoes) {
  alt_minus();
  h.type("m");
  h.key(Key::Right).key(Key::Right).key(Key::Down);
  h.type("q");  // swallowed while moving
  // Two Rights and one Down take the window from (2, 2) to (3, 4). It moves with each arrow,
  // before Enter confirms.
  EXPECT_EQ(a().screen_rect(), (Rect{3, 4, 10, 30}));
  h.key(Key::Enter);
  EXPECT_EQ(a().screen_rect(), (Rect{3, 4, 10, 30}));
  EXPECT_EQ(a().control("Text1").text(), "");

  alt_minus();
  h.type("m");
  h.key(Key::Left).key(Key::Up).key(Key::Up);
  EXPECT_EQ(a().screen_rect(), (Rect{1, 3, 10, 30}));
  h.key(Key::Escape);
  // Escape returns to where this second move began, (3, 4), not to the window's first position.
  EXPECT_EQ(a().screen_rect(), (Rect{3, 4, 10, 30}));
  // The keys reach the window again.
  h.type("k");
  EXPECT_EQ(a().control("Text1").text(), "k");
}

TEST_F(DispatchControlBox, MinimiseShowsAnIconAndRestoreBringsTheWindowBack) {
  h.type("t");
  alt_minus();
  h.type("n");
  EXPECT_EQ(a().window_state(), WindowState::Minimized);
  // A minimised window cannot stay active, so the activation passes to frmB.
  EXPECT_EQ(app().active_form(), &b());
  const Rect icon = icon_rect(0);
  const auto label = testing::find_text(frame(), "frmA");
  ASSERT_TRUE(label.has_value());
  EXPECT_TRUE(icon.contains(label->first, label->second))
      << testing::region_dump(frame(), Rect{icon.top - 1, 0, icon.height + 1, 80});
  EXPECT_FALSE(testing::find_text(frame(), "Text1").has_value());

  // A click on the icon opens its menu; Restore gives the window back with its focus.
  h.click(icon.top, icon.left + 1);
  EXPECT_TRUE(menu_on_screen());
  h.type("r");
  EXPECT_EQ(a().window_state(), WindowState::Normal);
  EXPECT_EQ(app().active_form(), &a());
  h.type("u");
  // The 'u' lands after the 't' typed before minimising, so the text and the caret both survived.
  EXPECT_EQ(a().control("Text1").text(), "tu");

  // A double click on the icon restores at once.
  alt_minus();
  h.type("n");
  h.double_click(icon.top, icon.left + 1);
  EXPECT_EQ(a().window_state(), WindowState::Normal);
  EXPECT_FALSE(menu_on_screen());
}

// Showing a minimised window again (as a button that opens it does) makes its icon the active
// window. The icon hears only its control-box keys and Enter, which gives the window back.
TEST_F(DispatchControlBox, EnterRestoresTheActiveIconAndItsMenuStillWorks) {
  h.type("t");
  alt_minus();
  h.type("n");
  a().show();
  h.run();
  ASSERT_EQ(a().window_state(), WindowState::Minimized);
  ASSERT_EQ(app().active_form(), &a());
  h.type("12").key(Key::Tab);
  EXPECT_EQ(a().control("Text1").text(), "t") << "an icon takes no typing";

  alt_minus();
  EXPECT_TRUE(menu_on_screen()) << "the menu of the icon";
  h.key(Key::Escape);
  EXPECT_FALSE(menu_on_screen());
  EXPECT_EQ(a().window_state(), WindowState::Minimized);
  // Enter in the open menu chooses its highlighted item; alone it restores.
  h.key(Key::Enter, kCtrl);
  EXPECT_EQ(a().window_state(), WindowState::Minimized);
  h.key(Key::Enter);
  EXPECT_EQ(a().window_state(), WindowState::Normal);
  EXPECT_EQ(app().active_form(), &a());
  EXPECT_EQ(app().z_order().back(), &a());
  h.type("u");
  EXPECT_EQ(a().control("Text1").text(), "tu");

  // The menu's own Restore goes on working on the icon.
  alt_minus();
  h.type("n");
  a().show();
  h.run();
  alt_minus();
  h.type("r");
  EXPECT_EQ(a().window_state(), WindowState::Normal);
  EXPECT_EQ(app().active_form(), &a());
}

TEST_F(DispatchControlBox, NextWindowActivatesEveryVisibleWindowInTurn) {
  module("frmC", Rect{14, 2, 8, 30}, {text_box("Text1", 0, 0, 0)});
  module("frmD", Rect{14, 40, 8, 30}, {text_box("Text1", 0, 0, 0)});
  // Hiding frmB shows that the round skips windows that are loaded but not visible.
  b().hide();
  app().form("frmC").show();
  app().form("frmD").show();
  std::vector<std::string> visited;
  // frmD is shown last and starts active. Four steps over three visible windows prove that the
  // round wraps back to frmA, and the active window has to be the front one each time.
  for (int i = 0; i < 4; ++i) {
    h.key(KeyEvent{Key::Char, '-', kAlt});
    h.type("w");
    visited.push_back(app().active_form()->name());
    EXPECT_EQ(app().z_order().back(), app().active_form());
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"frmA", "frmC", "frmD", "frmA"}));
}

}  // namespace
}  // namespace tk::forms_test
