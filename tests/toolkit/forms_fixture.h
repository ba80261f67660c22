#pragma once
// Small test windows for the forms-engine tests: form data made in the test, a module whose
// binder the test supplies, an event log, and a headless application around them.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/application/application.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/window_module.h"
#include "toolkit/testing/headless_app.h"
#include "toolkit/testing/screen_text.h"

namespace tk::forms_test {

inline ControlDef control(ControlKind kind, std::string_view name, int top, int left, int height,
                          int width, std::string_view caption, int tab_index) {
  ControlDef d;
  d.name = name;
  d.kind = kind;
  d.top = top;
  d.left = left;
  d.height = height;
  d.width = width;
  d.caption = caption;
  d.tab_index = tab_index;
  return d;
}
inline ControlDef text_box(std::string_view name, int top, int left, int tab_index) {
  return control(ControlKind::TextBox, name, top, left, 1, 10, "", tab_index);
}
inline ControlDef button(std::string_view name, int top, int left, std::string_view caption,
                         int tab_index) {
  return control(ControlKind::CommandButton, name, top, left, 3, 10, caption, tab_index);
}
inline ControlDef label(std::string_view name, int top, int left, std::string_view caption,
                        int tab_index) {
  return control(ControlKind::Label, name, top, left, 1, 10, caption, tab_index);
}
inline ControlDef option(std::string_view name, int top, int left, std::string_view caption,
                         int tab_index, int value) {
  ControlDef d = control(ControlKind::OptionButton, name, top, left, 1, 16, caption, tab_index);
  d.value = value;
  return d;
}

// A window module made in the test. The form data is copied, so a test may build it inline.
class TestModule : public WindowModule {
 public:
  TestModule(std::string_view name, Rect rect, std::vector<ControlDef> controls)
      : name_(name), controls_(std::move(controls)) {
    def_.name = name_;
    def_.caption = name_;
    def_.top = rect.top;
    def_.left = rect.left;
    def_.height = rect.height;
    def_.width = rect.width;
    def_.controls = controls_;
  }
  FormDef& def() { return def_; }
  const FormDef& form_def() const override { return def_; }
  void bind(Form& form) override {
    ++binds;
    if (binder) binder(form);
  }

  std::function<void(Form&)> binder;
  int binds = 0;

 private:
  std::string name_;
  std::vector<ControlDef> controls_;
  FormDef def_;
};

class FormsFixture : public ::testing::Test {
 protected:
  // The modules are owned here and outlive the application's forms (declared first).
  TestModule& module(std::string_view name, Rect rect, std::vector<ControlDef> controls) {
    modules_.push_back(std::make_unique<TestModule>(name, rect, std::move(controls)));
    h.add(*modules_.back());
    return *modules_.back();
  }
  std::function<void()> note(std::string entry) {
    return [this, entry] { log.push_back(entry); };
  }
  std::string log_text() const {
    std::string out;
    for (const std::string& e : log) out += (out.empty() ? "" : ", ") + e;
    return out;
  }
  Application& app() { return h.app; }
  const Frame& frame() const { return h.frame(); }

 private:
  std::vector<std::unique_ptr<TestModule>> modules_;

 protected:
  testing::HeadlessApp h;
  std::vector<std::string> log;
};

}  // namespace tk::forms_test
