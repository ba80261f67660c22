#pragma once
// The main window on a headless terminal, worked as a user would.

#include <gtest/gtest.h>

#include <string>

#include "mainwin/form1.h"
#include "toolkit/application.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/list_box.h"
#include "toolkit/controls/text_box.h"
#include "toolkit/terminal/headless_terminal.h"

namespace mainwin::testing {

class MainWindowTest : public ::testing::Test {
 protected:
  explicit MainWindowTest(core::Separators separators = {})
      : app_(term_), form1_(app_, separators) {
    app_.add_module(form1_);
    app_.start("Form1");
    app_.run_until_idle();
  }

  tk::Form& form() { return *app_.find_form("Form1"); }
  tk::ListBox& list() { return form().get<tk::ListBox>("List1"); }
  tk::TextBox& input() { return form().get<tk::TextBox>("Text1"); }
  std::string caption(std::string_view name) { return form().control(name).caption(); }
  std::string focused() {
    tk::Control* control = form().active_control();
    return control == nullptr ? "" : control->name();
  }

  void type(std::string_view text) {
    term_.push_text(text);
    app_.run_until_idle();
  }
  void press(tk::Key key, tk::Modifiers mods = {}) {
    term_.push_key(key, mods);
    app_.run_until_idle();
  }
  void alt(char letter) {
    term_.push_alt(letter);
    app_.run_until_idle();
  }

  int line_index(std::string_view text) {
    for (int i = 0; i < list().list_count(); ++i) {
      if (list().list(i) == text) return i;
    }
    ADD_FAILURE() << "no line " << text;
    return -1;
  }

  // Scrolls the line to the top of the list and double-clicks it on the screen.
  void double_click_line(std::string_view text) {
    const int index = line_index(text);
    list().set_top_index(index);
    app_.run_until_idle();
    const tk::Rect rect = list().screen_rect();
    term_.double_click(rect.top + 1 + index - list().top_index(), rect.left + 3);
    app_.run_until_idle();
  }

  // Selects the line with the cursor keys from the top of the list and presses Space.
  void select_with_space(std::string_view text) {
    const int index = line_index(text);
    press(tk::Key::Home);
    for (int i = 0; i < index; ++i) term_.push_key(tk::Key::Down);
    app_.run_until_idle();
    type(" ");
  }

  tk::HeadlessTerminal term_;
  tk::Application app_;
  Form1Module form1_;
};

}  // namespace mainwin::testing
