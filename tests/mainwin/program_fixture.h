#pragma once
// The whole program on a headless terminal: every window module registered under its form's
// name as the program registers them, with kestconv.ini kept in a temporary directory, and the
// main window started.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "app/windows.h"
#include "mainwin/form1.h"
#include "toolkit/application.h"
#include "toolkit/terminal/headless_terminal.h"

namespace mainwin::testing {

// A fresh directory, removed with everything in it afterwards.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kc-mainwin-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class ProgramTest : public ::testing::Test {
 protected:
  // settings_file: the content of kestconv.ini before the start; nullopt: there is none.
  explicit ProgramTest(core::Separators separators = {},
                       std::optional<std::string_view> settings_file = std::nullopt)
      : app_(term_) {
    if (settings_file) write_settings(*settings_file);
    windows_.emplace(app_, separators, dir_.path());
    app_.start("Form1");
    app_.run_until_idle();
  }

  std::filesystem::path settings_path() const { return dir_.path() / "kestconv.ini"; }
  void write_settings(std::string_view bytes) const {
    std::ofstream out(settings_path(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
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
  // A click on the main window's title bar gives it the activation back; the pause keeps it
  // from pairing with an earlier click into a double click.
  void activate_main_window() {
    const tk::Rect rect = app_.find_form("Form1")->screen_rect();
    term_.wait(1000);
    term_.click(rect.top, rect.left + 2);
    app_.run_until_idle();
  }
  tk::Form* window(std::string_view name) const { return app_.find_form(name); }
  bool shown(std::string_view name) const {
    const tk::Form* form = window(name);
    return form != nullptr && form->visible();
  }

  // Declared in this order: the directory outlives the program, the modules outlive the forms
  // made from them, and the application goes before the terminal it draws on.
  ScratchDir dir_;
  tk::HeadlessTerminal term_;
  std::optional<app::Windows> windows_;
  tk::Application app_;
};

}  // namespace mainwin::testing
