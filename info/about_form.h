#pragma once
// The about window (module ABOUT, form About) and the licence window it opens (module LICENSE,
// form License).

#include "toolkit/application/application.h"
#include "toolkit/forms/window_module.h"

namespace info {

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
