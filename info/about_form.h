#pragma once
// The about window (module ABOUT, form About) and the licence window it opens (module LICENSE,
// form License).

#include "toolkit/application/application.h"
#include "toolkit/controls/picture_box.h"
#include "toolkit/forms/window_module.h"

namespace info {

// The about and licence windows' controls by what the windows use them for; handlers and tests
// reach them here rather than by their design names. The licence window has no disclaimer button.
class InfoControls {
 public:
  explicit InfoControls(const tk::Form& form) : form_(form) {}
  tk::PictureBox& text_box() const { return form_.get<tk::PictureBox>("Picture1"); }
  tk::Control& ok_button() const { return form_.control("Command1"); }
  tk::Control& disclaimer_button() const { return form_.control("Command3"); }

 private:
  const tk::Form& form_;
};

class AboutModule : public tk::WindowModule {
 public:
  explicit AboutModule(tk::Application& app) : app_(app) {}
  const tk::FormDef& form_def() const override;
  void bind(tk::Form& form) override;

 private:
  void load();
  tk::Application& app_;
  tk::Form* form_ = nullptr;
};

class LicenseModule : public tk::WindowModule {
 public:
  explicit LicenseModule(tk::Application& app) : app_(app) {}
  const tk::FormDef& form_def() const override;
  void bind(tk::Form& form) override;

 private:
  void load();
  void ok();
  tk::Application& app_;
  tk::Form* form_ = nullptr;
};

}  // namespace info
