#pragma once
// The main window and the control panel on a headless terminal, with kestconv.ini kept in a
// temporary directory, worked as a user would.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "forms/names.h"
#include "mainwin/form1.h"
#include "screen/control_panel_module.h"
#include "screen/settings_file.h"
#include "tests/support/recording_terminal.h"
#include "tests/support/temp_dir.h"
#include "toolkit/application/application.h"
#include "toolkit/controls/check_box.h"
#include "toolkit/controls/combo_box.h"
#include "toolkit/controls/list_box.h"
#include "toolkit/controls/picture_box.h"
#include "toolkit/terminal/headless_terminal.h"
#include "toolkit/testing/application_access.h"

namespace screen::testing {

using test_support::read_bytes;
using test_support::RecordingTerminal;
using test_support::TempDir;
using test_support::write_bytes;

// Values as the program writes them: sign position, digits, a space, CR LF.
inline std::string number_lines(std::initializer_list<int> values) {
  std::string text;
  for (int v : values) {
    text += (v < 0 ? "-" : " ") + std::to_string(v < 0 ? -v : v) + " \r\n";
  }
  return text;
}

inline constexpr SchemeCopy kInitialScheme = {15, 7, 0, -1, 0, 0, 7,  176, 8,
                                              7,  0, 0, 7,  7, 0, -1, 0,   15};

// The file that OK writes with the initial scheme and wallpaper "Default".
inline const std::string kInitialFile =
    number_lines({15, 7, 0, -1, 0, 0, 7, 176, 8, 7, 0, 0, 7, 7, 0, -1, 0, 15, 0});

inline constexpr std::string_view kWriteErrorShown = "Error writing to kestconv.ini file.";
inline constexpr std::string_view kQuestionShown = "Save current settings in kestconv.ini file?";

// One run of the program: the main window and the panel, the settings file in dir.
class Session {
 public:
  explicit Session(const std::filesystem::path& dir) : panel_module(app, dir) {
    app.add_module(form1);
    app.add_module(panel_module);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Program start: the main window loads, and with it the panel, unseen.
  void start() {
    tk::testing::ApplicationAccess::start(app, forms::kForm1);
    tk::testing::ApplicationAccess::run_until_idle(app);
  }

  tk::Form* panel() const { return app.find_form(forms::kFrmControlPanel); }
  tk::Form& main_window() const { return *app.find_form(forms::kForm1); }
  bool panel_shown() const { return panel() != nullptr && panel()->visible(); }
  SchemeCopy scheme() const { return copy_scheme(app.elements()); }
  std::int16_t element(int index) const {
    return app.elements().get(static_cast<std::int16_t>(index));
  }

  // The loaded panel's controls, through its module's accessors.
  tk::ListBox& element_list() const { return panel_module.element_list(); }
  tk::ComboBox& wallpaper() const { return panel_module.wallpaper_list(); }
  tk::PictureBox& fore_box(int k) const { return panel_module.fore_box(k); }
  tk::PictureBox& back_box(int k) const { return panel_module.back_box(k); }
  tk::Control& sample() const { return panel_module.sample(); }
  // A control as focused() names it: "picFColor(3)" for an element of a control array.
  static std::string label(const tk::Control& c) {
    return c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
  }
  std::string focused() const {
    const tk::Control* c = panel()->active_control();
    return c == nullptr ? "" : label(*c);
  }

  void alt(char letter) {
    term.push_alt(letter);
    tk::testing::ApplicationAccess::run_until_idle(app);
  }
  void press(tk::Key key, tk::Modifiers mods = {}) {
    term.push_key(key, mods);
    tk::testing::ApplicationAccess::run_until_idle(app);
  }
  // A single click: far enough from any earlier one not to make a double click of it.
  void click(const tk::Control& control) {
    const tk::Rect r = control.screen_rect();
    term.wait(1000);
    term.click(r.top, r.left);
    tk::testing::ApplicationAccess::run_until_idle(app);
  }

  // The main window takes the activation (a click beside the panel) and its Screen button is
  // pressed with Alt+S.
  void press_screen() {
    term.wait(1000);
    term.click(10, 70);
    term.push_alt('s');
    tk::testing::ApplicationAccess::run_until_idle(app);
  }
  // The element list takes the focus (Alt+E) and the cursor keys select entry e.
  void select_group(int e) {
    term.push_alt('e');
    term.push_key(tk::Key::Home);
    for (int i = 0; i < e; ++i) term.push_key(tk::Key::Down);
    tk::testing::ApplicationAccess::run_until_idle(app);
  }
  // The wallpaper list takes the focus (Alt+W) and the cursor keys select entry w.
  void select_wallpaper(int w) {
    term.push_alt('w');
    term.push_key(tk::Key::Home);
    for (int i = 0; i < w; ++i) term.push_key(tk::Key::Down);
    tk::testing::ApplicationAccess::run_until_idle(app);
  }

  // Declared in this order: the application goes before the terminal it draws on.
  RecordingTerminal term;
  tk::Application app{term};
  mainwin::Form1Module form1{app, core::Separators{}};
  ControlPanelModule panel_module;
};

// A test with its own settings directory and one session on it.
class ControlPanelTest : public ::testing::Test {
 protected:
  ControlPanelTest() : session_(dir_.path()) {}

  std::filesystem::path settings_file() const { return dir_.path() / "kestconv.ini"; }
  void write_settings(std::string_view bytes) const { write_bytes(settings_file(), bytes); }
  std::string saved_settings() const { return read_bytes(settings_file()); }
  // Program start, and the Screen button shows the panel.
  void open_panel() {
    session_.start();
    session_.press_screen();
    ASSERT_TRUE(session_.panel_shown());
  }

  TempDir dir_{"kc-screen-"};
  Session session_;
};

}  // namespace screen::testing
