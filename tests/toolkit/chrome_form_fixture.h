#pragma once
// A real Form, loaded by an Application on a headless terminal, for the chrome tests.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "toolkit/application/application.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/window_module.h"
#include "toolkit/terminal/event.h"
#include "toolkit/terminal/headless_terminal.h"

namespace tk::chrome_test {

class DefModule : public WindowModule {
 public:
  explicit DefModule(const FormDef& def) : def_(def) {}
  const FormDef& form_def() const override { return def_; }
  void bind(Form&) override {}

 private:
  FormDef def_;
};

// The pointer's action at (row, col) of the screen.
inline MouseEvent mouse(MouseAction action, int row, int col) {
  MouseEvent event;
  event.action = action;
  event.row = row;
  event.col = col;
  return event;
}

// Loads (does not show) a form made from def.
class ChromeFormFixture : public ::testing::Test {
 protected:
  Form& load(const FormDef& def) {
    modules_.push_back(std::make_unique<DefModule>(def));
    app.add_module(*modules_.back());
    return app.form(def.name);
  }

 private:
  // Declared first: the modules outlive the forms made from them.
  std::vector<std::unique_ptr<DefModule>> modules_;

 protected:
  HeadlessTerminal terminal;
  Application app{terminal};
};

}  // namespace tk::chrome_test
