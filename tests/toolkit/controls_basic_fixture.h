#pragma once
// A one-window application for the basic-control tests, and the rendering of a single control
// into a grid of its own, read back as text rows (UTF-8) and attribute rows (hex pairs).

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/application/application.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/window_module.h"
#include "toolkit/terminal/cp437_glyphs.h"
#include "toolkit/terminal/headless_terminal.h"
#include "toolkit/testing/application_access.h"

namespace tk::controls_basic_test {

class TestModule : public WindowModule {
 public:
  explicit TestModule(std::vector<ControlDef> controls) : controls_(std::move(controls)) {
    def_.name = "frmTest";
    def_.caption = "Test";
    def_.top = 0;
    def_.left = 0;
    def_.height = 25;
    def_.width = 80;
    def_.controls = controls_;
  }
  const FormDef& form_def() const override { return def_; }
  void bind(Form& form) override { (void)form; }

 private:
  std::vector<ControlDef> controls_;
  FormDef def_;
};

// The form is loaded and shown, so that focus moves and events work as they do in a program.
class TestForm {
 public:
  explicit TestForm(std::vector<ControlDef> controls) : module_(std::move(controls)) {
    app.add_module(module_);
    tk::testing::ApplicationAccess::start(app, "frmTest");
  }
  Form& form() { return app.form("frmTest"); }
  template <class T>
  T& get(std::string_view name, int index = -1) {
    return form().get<T>(name, index);
  }
  // Counts the clicks of a control from now on.
  int& count_clicks(Control& control) {
    counters_.push_back(std::make_unique<int>(0));
    int* counter = counters_.back().get();
    control.on_click = [counter] { ++*counter; };
    return *counter;
  }

  HeadlessTerminal terminal;
  Application app{terminal};

 private:
  TestModule module_;
  std::vector<std::unique_ptr<int>> counters_;
};

// A control drawn alone, its (0, 0) at the grid's (0, 0), clipped to its own size as the
// application clips it. Cells it leaves alone read "~" in attribute 0x00.
class Drawn {
 public:
  Drawn(const Control& control, const ScreenElements& elements, bool focused = false)
      : height_(control.height()), width_(control.width()) {
    grid_.fill(Cell{'~', 0x00});
    Painter painter(grid_, 0, 0, Rect{0, 0, height_, width_});
    control.draw(painter, DrawContext{elements, focused, true});
  }
  std::string text(int row) const {
    std::string out;
    for (int col = 0; col < width_; ++col) out += term::cp437_to_utf8(grid_.at(row, col).ch);
    return out;
  }
  std::string attrs(int row) const {
    std::string out;
    char pair[3];
    for (int col = 0; col < width_; ++col) {
      std::snprintf(pair, sizeof pair, "%02X", grid_.at(row, col).attr);
      out += pair;
    }
    return out;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> rows;
    for (int row = 0; row < height_; ++row) rows.push_back(text(row));
    return rows;
  }
  const Cell& at(int row, int col) const { return grid_.at(row, col); }

 private:
  CellGrid grid_;
  int height_, width_;
};

// An attribute row written as runs: attrs({{0x70, 3}, {0x7F, 1}}) is "7070707F".
inline std::string attrs(std::initializer_list<std::pair<int, int>> runs) {
  std::string out;
  char pair[3];
  for (const auto& [attr, count] : runs) {
    std::snprintf(pair, sizeof pair, "%02X", attr & 0xFF);
    for (int i = 0; i < count; ++i) out += pair;
  }
  return out;
}

inline ControlDef def(std::string_view name, ControlKind kind, int top, int left, int height,
                      int width, std::string_view caption = {}) {
  ControlDef d;
  d.name = name;
  d.kind = kind;
  d.top = top;
  d.left = left;
  d.height = height;
  d.width = width;
  d.caption = caption;
  return d;
}

}  // namespace tk::controls_basic_test
