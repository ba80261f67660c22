#pragma once
// The main window of the whole program on a headless terminal, worked as a user would.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "forms/names.h"
#include "tests/mainwin/program_fixture.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/list_box.h"
#include "toolkit/controls/text_box.h"
#include "toolkit/testing/application_access.h"

namespace mainwin::testing {

class MainWindowTest : public ProgramTest {
 protected:
  using ProgramTest::ProgramTest;

  tk::Form& form() { return *app_.find_form(forms::kForm1); }
  tk::ListBox& list() { return main_window().units(); }
  tk::TextBox& input() { return main_window().input(); }
  std::string result() { return main_window().result().caption(); }
  // Empties the input box, types the keys into it and returns the bells they sounded.
  int type_afresh(std::string_view keys) {
    input().set_text("");
    const int bells_before = term_.bell_count();
    type(keys);
    return term_.bell_count() - bells_before;
  }
  std::string from_unit() { return main_window().from_unit().caption(); }
  std::string to_unit() { return main_window().to_unit().caption(); }
  // The pair and the result, which the list's focus and an orientation empty.
  std::vector<tk::Control*> pair_and_result() {
    return {&main_window().from_unit(), &main_window().to_unit(), &main_window().result()};
  }
  std::string focused() {
    tk::Control* control = form().active_control();
    return control == nullptr ? "" : control->name();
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
    tk::testing::ApplicationAccess::run_until_idle(app_);
    const tk::Rect rect = list().screen_rect();
    term_.double_click(rect.top + 1 + index - list().top_index(), rect.left + 3);
    tk::testing::ApplicationAccess::run_until_idle(app_);
  }

  // Selects the line with the cursor keys from the top of the list and presses Space.
  void select_with_space(std::string_view text) {
    const int index = line_index(text);
    press(tk::Key::Home);
    for (int i = 0; i < index; ++i) term_.push_key(tk::Key::Down);
    tk::testing::ApplicationAccess::run_until_idle(app_);
    type(" ");
  }
};

}  // namespace mainwin::testing
