/*
 * Lays out the about and licence windows as compile-time tables and supplies the code that runs
 * behind them. When a form is bound, its controls are looked up once by name and kept, and the
 * load and click handlers are attached. Loading colours the text box, clears it and prints the
 * fixed text. The two windows are linked through the application: one button of the about window
 * shows the licence window, whose OK closes both.
 */
#include "info/about_form.h"

#include <string>
#include <vector>

#include "forms/names.h"
#include "info/info_box_colours.h"
#include "info/info_texts.h"
#include "info/info_window_def.h"
#include "toolkit/controls/control_binding.h"
#include "toolkit/controls/picture_box.h"
#include "toolkit/forms/control_defs.h"

namespace info {
namespace {

using tk::ControlDef;
using tk::ControlKind;

using tk::command_button;

// The box is two rows and two columns larger than the text, leaving room for its border: 15 lines
// of up to 41 characters need 17 by 43. The buttons start at row 17, directly below it.
constexpr ControlDef kAboutControls[] = {
    {.name = forms::info::kPicture1,
     .kind = ControlKind::PictureBox,
     .top = 0,
     .left = 0,
     .height = 17,
     .width = 43,
     .tab_index = 0,
     .border = true},
    command_button({.name = forms::info::kCommand1,
                    .top = 17,
                    .left = 5,
                    .width = 10,
                    .caption = "&OK",
                    .tab_index = 1,
                    .tab_stop = true,
                    .is_default = true}),
    command_button({.name = forms::info::kCommand3,
                    .top = 17,
                    .left = 25,
                    .width = 13,
                    .caption = "&Disclaimer",
                    .tab_index = 2}),
};

constexpr tk::FormDef kAbout = info_window({.name = forms::kAbout,
                                            .caption = "About",
                                            .top = 2,
                                            .left = 27,
                                            .height = 22,
                                            .width = 45,
                                            .controls = kAboutControls});

constexpr ControlDef kLicenseControls[] = {
    {.name = forms::info::kPicture1,
     .kind = ControlKind::PictureBox,
     .top = 0,
     .left = 0,
     .height = 20,
     .width = 45,
     .tab_index = 1,
     .border = true},
    command_button({.name = forms::info::kCommand1,
                    .top = 20,
                    .left = 17,
                    .width = 10,
                    .caption = "&OK",
                    .tab_index = 0}),
};

constexpr tk::FormDef kLicense = info_window({.name = forms::kLicense,
                                              .caption = "Disclaimer",
                                              .top = 0,
                                              .left = 12,
                                              .height = 25,
                                              .width = 47,
                                              .controls = kLicenseControls});

// Prints the lines into the text box from its top-left corner.
void print_info_text(const InfoControls& controls, const std::vector<std::string>& lines) {
  tk::PictureBox& box = controls.text_box();
  // The box must already have its colours here, because clearing fills it with them.
  box.cls();
  for (const std::string& line : lines) box.print(line);
}

}  // namespace

// Serves both windows because their tables use the same names for the text box and the OK button.
InfoControls::InfoControls(const tk::Form& form)
    : text_box_(tk::bind_control<tk::PictureBox>(form, forms::info::kPicture1)),
      ok_button_(tk::bind_control<tk::CommandButton>(form, forms::info::kCommand1)) {
  // The licence window has no disclaimer button.
  if (form.find_control(forms::info::kCommand3) != nullptr) {
    disclaimer_button_ = &tk::bind_control<tk::CommandButton>(form, forms::info::kCommand3);
  }
}

const tk::FormDef& AboutModule::form_def() const {
  return kAbout;
}

void AboutModule::bind(tk::Form& form) {
  form_ = &form;
  // The references inside cannot be reseated, so binding again builds a new set for the new form.
  // This comes before the handlers, which use it.
  bound_.emplace(form);
  form.on_load = [this] { load(); };
  bound_->ok_button().on_click = [this] { form_->unload(); };
  bound_->disclaimer_button().on_click = [this] { app_.form(forms::kLicense).show(); };
}

void AboutModule::load() {
  form_->set_caption("About Conversions by Kestrane");
  colour_info_box(app_, bound_->text_box());
  print_info_text(*bound_, about_text());
}

const tk::FormDef& LicenseModule::form_def() const {
  return kLicense;
}

void LicenseModule::bind(tk::Form& form) {
  form_ = &form;
  bound_.emplace(form);
  form.on_load = [this] { load(); };
  bound_->ok_button().on_click = [this] { ok(); };
}

// Unlike the about window, this one shows itself during its own load, before any text is printed.
void LicenseModule::load() {
  tk::PictureBox& box = bound_->text_box();
  colour_info_box(app_, box);
  form_->show();
  box.set_visible(true);
  print_info_text(*bound_, disclaimer_text());
}

// Looks the about window up with find_form(), which can return null, because form() would load the
// window just to close it.
void LicenseModule::ok() {
  form_->unload();
  // The about window may already be gone if it was closed through its control box.
  if (tk::Form* about = app_.find_form(forms::kAbout)) about->unload();
}

}  // namespace info
