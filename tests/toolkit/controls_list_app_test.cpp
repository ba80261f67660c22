// The list controls inside a running application: events from the terminal reach them through
// the dispatcher, the composed screen shows them, the open drop-down list lies above the window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/forms_fixture.h"
#include "toolkit/controls/combo_box.h"
#include "toolkit/controls/list_box.h"
#include "toolkit/controls/text_box.h"
#include "toolkit/forms/window_module.h"
#include "toolkit/testing/headless_app.h"
#include "toolkit/testing/screen_text.h"

namespace tk {
namespace {

using forms_test::control;

// The window's client area begins at screen row 3, column 6.
class ListsModule : public WindowModule {
 public:
  ListsModule() {
    ControlDef list = control(ControlKind::ListBox, "List1", 1, 1, 7, 20, "", 0);
    list.sorted = true;
    ControlDef text = control(ControlKind::TextBox, "Text1", 9, 1, 3, 16, "Text1", 1);
    text.border = true;
    ControlDef ok = control(ControlKind::CommandButton, "Command1", 13, 30, 3, 10, "OK", 3);
    ok.is_default = true;
    controls_ = {list, text, control(ControlKind::ComboBox, "Combo1", 1, 30, 1, 18, "", 2), ok};
    def_.name = "Lists";
    def_.caption = "Lists";
    def_.top = 2;
    def_.left = 5;
    def_.height = 20;
    def_.width = 60;
    def_.controls = controls_;
  }
  const FormDef& form_def() const override { return def_; }
  void bind(Form& form) override {
    auto& list = form.get<ListBox>("List1");
    for (const char* line :
         {"metres^2 - feet^2", "metres - feet", "kilometres - miles", "litres - gallons",
          "acres - hectares", "grams - ounces", "tonnes - tons", "metres/min. - feet/min."}) {
      list.add_item(line);
    }
    auto& combo = form.get<ComboBox>("Combo1");
    for (const char* line : {"Default", "Shading 1", "Shading 2", "Faces", "Dots"}) {
      combo.add_item(line);
    }
    list.on_click = [this, &list] { log.push_back("list click " + list.text()); };
    list.on_dbl_click = [this, &list] { log.push_back("list double " + list.text()); };
    combo.on_click = [this, &combo] { log.push_back("combo click " + combo.text()); };
    form.control("Command1").on_click = [this] { log.push_back("OK"); };
  }
  std::vector<std::string> log;

 private:
  std::vector<ControlDef> controls_;
  FormDef def_;
};

class ControlsListInApp : public ::testing::Test {
 protected:
  ControlsListInApp() {
    h.add(module);
    form = &h.start("Lists");
  }
  std::string row(int r, int c, int n) const { return testing::row_text(h.frame(), r, c, n); }

  ListsModule module;  // outlives the application's forms
  testing::HeadlessApp h;
  Form* form = nullptr;
  ListBox& list() const { return form->get<ListBox>("List1"); }
  ComboBox& combo() const { return form->get<ComboBox>("Combo1"); }
  TextBox& text() const { return form->get<TextBox>("Text1"); }
};

TEST_F(ControlsListInApp, SortedListShownInsideItsBox) {
  // List1 stands at screen rows 4..10, columns 7..26.
  EXPECT_EQ(row(4, 7, 20), "\xDA" + std::string(18, '\xC4') + "\xBF");
  // The list has the focus and nothing is selected: the focus mark is on the first line.
  EXPECT_EQ(row(5, 7, 20),
            "\x10"
            "acres - hectares  \x18");
  EXPECT_EQ(row(6, 7, 20),
            "\xB3"
            "grams - ounces    \xFE");
  EXPECT_EQ(row(7, 7, 20),
            "\xB3"
            "kilometres - miles\xB0");
  EXPECT_EQ(row(8, 7, 20),
            "\xB3"
            "litres - gallons  \xB0");
  EXPECT_EQ(row(9, 7, 20),
            "\xB3"
            "metres - feet     \x19");
  EXPECT_EQ(list().list(5), "metres/min. - feet/min.");
  EXPECT_EQ(list().list(6), "metres^2 - feet^2");
}

TEST_F(ControlsListInApp, MouseSelectsAndDoubleClicksLines) {
  h.click(7, 12);
  EXPECT_EQ(list().text(), "kilometres - miles");
  EXPECT_EQ(form->active_control(), &list());
  h.terminal.wait(1000);
  h.double_click(8, 12);
  EXPECT_EQ(module.log, (std::vector<std::string>{"list click kilometres - miles",
                                                  "list click litres - gallons",
                                                  "list double litres - gallons"}));
  // The down arrow of the scroll bar scrolls without selecting.
  h.terminal.wait(1000);
  h.click(9, 26);
  EXPECT_EQ(list().top_index(), 1);
  EXPECT_EQ(row(5, 8, 18), "grams - ounces    ");
  EXPECT_EQ(list().text(), "litres - gallons");
}

TEST_F(ControlsListInApp, KeysMoveTheSelectionAndEnterGoesToTheDefaultButton) {
  list().set_focus();
  h.key(Key::Down).key(Key::Down).type("t");
  h.key(Key::Enter);
  EXPECT_EQ(module.log,
            (std::vector<std::string>{"list click acres - hectares", "list click grams - ounces",
                                      "list click tonnes - tons", "OK"}));
  // Scrolled so that the selection shows on the last line.
  EXPECT_EQ(row(9, 8, 18), "tonnes - tons     ");
}

TEST_F(ControlsListInApp, TypingScrollsTheTextAndTheCursorFollowsTheCaret) {
  // Text1 stands at screen rows 12..14, columns 7..22.
  h.click(13, 10);
  EXPECT_EQ(form->active_control(), &text());
  EXPECT_EQ(text().sel_start(), 2);
  h.key(Key::End).type("abcdefghijklmn");
  EXPECT_EQ(text().text(), "Text1abcdefghijklmn");
  EXPECT_EQ(row(13, 8, 14), "bcdefghijklmn ");
  EXPECT_TRUE(h.frame().cursor_visible);
  EXPECT_EQ(h.frame().cursor_row, 13);
  EXPECT_EQ(h.frame().cursor_col, 21);
  h.key(Key::Home);
  EXPECT_EQ(row(13, 8, 14), "Text1abcdefghi");
  EXPECT_EQ(h.frame().cursor_col, 8);
}

TEST_F(ControlsListInApp, ComboOpensAboveTheWindowAndPicksByMouse) {
  // Combo1 stands at screen row 4, columns 36..53; its list opens below it.
  h.click(4, 40);
  ASSERT_TRUE(combo().is_open());
  EXPECT_EQ(form->active_control(), &combo());
  EXPECT_EQ(row(5, 36, 18), "\xDA" + std::string(16, '\xC4') + "\xBF");
  EXPECT_EQ(row(8, 36, 18),
            "\xB3"
            "Shading 2       \xB3");
  h.terminal.wait(1000);
  h.click(8, 40);
  EXPECT_FALSE(combo().is_open());
  EXPECT_EQ(combo().text(), "Shading 2");
  EXPECT_EQ(row(4, 36, 18), "Shading 2        \x19");
  EXPECT_EQ(row(8, 36, 18).substr(0, 1), " ") << "the list is gone";
  EXPECT_EQ(module.log, (std::vector<std::string>{"combo click Shading 2"}));
}

TEST_F(ControlsListInApp, ComboKeysAndEnter) {
  combo().set_focus();
  h.key(Key::Down, Modifiers{.shift = false, .alt = true});
  EXPECT_TRUE(combo().is_open());
  h.key(Key::Down).key(Key::Down);
  // Enter closes the open list; only then does it reach the default button.
  h.key(Key::Enter);
  EXPECT_FALSE(combo().is_open());
  h.key(Key::Enter);
  EXPECT_EQ(module.log,
            (std::vector<std::string>{"combo click Default", "combo click Shading 1", "OK"}));
  // A press elsewhere closes an open list.
  h.key(Key::F4);
  EXPECT_TRUE(combo().is_open());
  h.click(16, 50);
  EXPECT_FALSE(combo().is_open());
}

}  // namespace
}  // namespace tk
