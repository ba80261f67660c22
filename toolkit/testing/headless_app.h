#pragma once
// toolkit/testing/: helpers that drive the toolkit in tests, over the headless terminal.
// Uses the toolkit; only tests and tools link it (kc_toolkit_testing).

// A headless application for tests: a scripted terminal and an Application on it, with one-line
// ways to type, click and look at the screen. Each input method scripts its events and then runs
// them at once; to answer a message box that an event opens, script the answer first through
// terminal and then call run(). Inside namespace tk, name GoogleTest's namespace ::testing.

#include <cstdint>
#include <string_view>

#include "toolkit/application/application.h"
#include "toolkit/terminal/headless_terminal.h"
#include "toolkit/testing/application_access.h"

namespace tk::testing {

class HeadlessApp {
 public:
  HeadlessApp() = default;
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  // Pre: the module outlives this object.
  HeadlessApp& add(WindowModule& module) {
    app.add_module(module);
    return *this;
  }
  Form& start(std::string_view form_name) {
    tk::testing::ApplicationAccess::start(app, form_name);
    tk::testing::ApplicationAccess::compose(app);
    return app.form(form_name);
  }

  HeadlessApp& key(KeyEvent key) {
    terminal.push_key(key);
    return run();
  }
  HeadlessApp& key(Key k, Modifiers mods = {}) { return key(KeyEvent{k, 0, mods}); }
  HeadlessApp& type(std::string_view text) {
    terminal.push_text(text);
    return run();
  }
  HeadlessApp& alt(char letter) {
    terminal.push_alt(letter);
    return run();
  }
  HeadlessApp& click(int row, int col, int button = 0) {
    terminal.click(row, col, button);
    return run();
  }
  HeadlessApp& double_click(int row, int col) {
    terminal.double_click(row, col);
    return run();
  }
  // Dispatches everything scripted so far and composes the screen.
  HeadlessApp& run() {
    tk::testing::ApplicationAccess::run_until_idle(app);
    return *this;
  }

  const Frame& frame() const { return app.frame(); }

  // Declared in this order: the application is destroyed before the terminal it draws on.
  HeadlessTerminal terminal;
  Application app{terminal};
};

}  // namespace tk::testing
