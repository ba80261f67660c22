#pragma once
// The about window (module ABOUT, form About) and the licence window it opens (module LICENSE,
// form License).

#include <optional>
#include "toolkit/application/application.h"

#include "toolkit/controls/command_button.h"
#include "toolkit/controls/picture_box.h"
#include "toolkit/forms/window_module.h"

namespace info {

// The about and licence windows' controls by what the windows use them for; handlers and tests
// reach them here rather than by their design names. The licence window has no disclaimer button.
class InfoControls {
 public:
  // Binds them, once.
  explicit InfoControls(const tk::Form& form);
  tk::PictureBox& text_box() const { return text_box_; }
  tk::Control& ok_button() const { return ok_button_; }
  // Pre: the about window's.
  tk::Control& disclaimer_button() const { return *disclaimer_button_; }

 private:
  tk::PictureBox& text_box_;
  tk::CommandButton& ok_button_;
  tk::CommandButton* disclaimer_button_ = nullptr;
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
  std::optional<InfoControls> bound_;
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
  std::optional<InfoControls> bound_;
};

}  // namespace info
