#include "info/about_form.h"

#include <string>
#include <vector>

#include "forms/names.h"
#include "info/info_box_colours.h"
#include "info/info_texts.h"
#include "info/info_window_def.h"
#include "toolkit/controls/picture_box.h"
#include "toolkit/forms/control_defs.h"

namespace info {
namespace {

using tk::ControlDef;
using tk::ControlKind;

constexpr ControlDef text_box(int width, int height, int tab_index) {
  ControlDef d;
  d.name = "Picture1";
  d.kind = ControlKind::PictureBox;
  d.height = height;
  d.width = width;
  d.tab_index = tab_index;
  d.border = true;
  return d;
}

constexpr ControlDef kAboutControls[] = {
    text_box(43, 17, 0),
    tk::command_button("Command1", 17, 5, 10, "&OK", 1, true, true),
    tk::command_button("Command3", 17, 25, 13, "&Disclaimer", 2),
};

constexpr tk::FormDef kAbout = info_window(forms::kAbout, "About", 2, 27, 22, 45, kAboutControls);

constexpr ControlDef kLicenseControls[] = {
    text_box(45, 20, 1),
    tk::command_button("Command1", 20, 17, 10, "&OK", 0),
};

constexpr tk::FormDef kLicense =
    info_window(forms::kLicense, "Disclaimer", 0, 12, 25, 47, kLicenseControls);

// Prints the lines into the text box from its top-left corner.
void print_info_text(tk::Form& form, const std::vector<std::string>& lines) {
  auto& box = form.get<tk::PictureBox>("Picture1");
  box.cls();
  for (const std::string& line : lines) box.print(line);
}

}  // namespace

const tk::FormDef& AboutModule::form_def() const {
  return kAbout;
}

void AboutModule::bind(tk::Form& form) {
  form_ = &form;
  form.on_load = [this] { load(); };
  form.control("Command1").on_click = [this] { form_->unload(); };
  form.control("Command3").on_click = [this] { app_.form(forms::kLicense).show(); };
}

void AboutModule::load() {
  form_->set_caption("About Conversions by Kestrane");
  colour_info_box(app_, form_->get<tk::PictureBox>("Picture1"));
  print_info_text(*form_, about_text());
}

const tk::FormDef& LicenseModule::form_def() const {
  return kLicense;
}

void LicenseModule::bind(tk::Form& form) {
  form_ = &form;
  form.on_load = [this] { load(); };
  form.control("Command1").on_click = [this] { ok(); };
}

void LicenseModule::load() {
  colour_info_box(app_, form_->get<tk::PictureBox>("Picture1"));
  form_->show();
  form_->control("Picture1").set_visible(true);
  print_info_text(*form_, disclaimer_text());
}

void LicenseModule::ok() {
  form_->unload();
  // The about window may already be gone if it was closed through its control box.
  if (tk::Form* about = app_.find_form(forms::kAbout)) about->unload();
}

}  // namespace info
