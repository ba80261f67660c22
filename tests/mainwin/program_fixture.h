#pragma once
// The whole program on a headless terminal: every window module registered under its form's
// name as the program registers them, with kestconv.ini kept in a temporary directory, and the
// main window started.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/windows.h"
#include "mainwin/form1.h"
#include "tests/support/temp_dir.h"
#include "toolkit/application/application.h"
#include "toolkit/terminal/headless_terminal.h"
#include "toolkit/testing/application_access.h"

namespace mainwin::testing {

class ProgramTest : public ::testing::Test {
 protected:
  // settings_file: the content of kestconv.ini before the start; nullopt: there is none.
  explicit ProgramTest(core::Separators separators = {},
                       std::optional<std::string_view> settings_file = std::nullopt)
      : app_(term_) {
    if (settings_file) write_settings(*settings_file);
    windows_.emplace(app_, separators, dir_.path());
    tk::testing::ApplicationAccess::start(app_, "Form1");
    tk::testing::ApplicationAccess::run_until_idle(app_);
  }

  std::filesystem::path settings_path() const { return dir_.path() / "kestconv.ini"; }
  void write_settings(std::string_view bytes) const {
    test_support::write_bytes(settings_path(), bytes);
  }

  void type(std::string_view text) {
    term_.push_text(text);
    tk::testing::ApplicationAccess::run_until_idle(app_);
  }
  void press(tk::Key key, tk::Modifiers mods = {}) {
    term_.push_key(key, mods);
    tk::testing::ApplicationAccess::run_until_idle(app_);
  }
  void alt(char letter) {
    term_.push_alt(letter);
    tk::testing::ApplicationAccess::run_until_idle(app_);
  }
  // A click on the main window's title bar gives it the activation back; the pause keeps it
  // from pairing with an earlier click into a double click.
  void activate_main_window() {
    const tk::Rect rect = app_.find_form("Form1")->screen_rect();
    term_.wait(1000);
    term_.click(rect.top, rect.left + 2);
    tk::testing::ApplicationAccess::run_until_idle(app_);
  }
  // The main window's controls, through its module's accessors.
  const Form1Module& main_window() const { return windows_->main_window(); }
  const screen::ControlPanelModule& control_panel() const { return windows_->control_panel(); }
  tk::Form* window(std::string_view name) const { return app_.find_form(name); }
  bool shown(std::string_view name) const {
    const tk::Form* form = window(name);
    return form != nullptr && form->visible();
  }

  // Declared in this order: the directory outlives the program, the modules outlive the forms
  // made from them, and the application goes before the terminal it draws on.
  test_support::TempDir dir_{"kc-mainwin-"};
  tk::HeadlessTerminal term_;
  std::optional<app::Windows> windows_;
  tk::Application app_;
};

}  // namespace mainwin::testing
