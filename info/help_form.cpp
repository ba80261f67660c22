#include "info/help_form.h"

#include "forms/names.h"
#include "info/info_box_colours.h"
#include "info/info_window_def.h"
#include "toolkit/forms/control_defs.h"

namespace info {
namespace {

using tk::ControlDef;
using tk::ControlKind;

using tk::command_button;

// The three page boxes lie on one another; one at a time is visible.
constexpr ControlDef kControls[] = {
    {.name = "Picture1",
     .kind = ControlKind::PictureBox,
     .top = 0,
     .left = 2,
     .height = 16,
     .width = 42,
     .tab_index = 3,
     .tab_stop = true,
     .visible = true,
     .border = true},
    {.name = "Picture2",
     .kind = ControlKind::PictureBox,
     .top = 0,
     .left = 2,
     .height = 16,
     .width = 42,
     .tab_index = 4,
     .tab_stop = true,
     .visible = false,
     .border = true},
    {.name = "Picture3",
     .kind = ControlKind::PictureBox,
     .top = 0,
     .left = 2,
     .height = 16,
     .width = 42,
     .tab_index = 5,
     .tab_stop = false,
     .visible = false,
     .border = true},
    command_button(
        {.name = "Command1", .top = 17, .left = 3, .width = 12, .caption = "&OK", .tab_index = 0}),
    command_button({.name = "morecom",
                    .top = 17,
                    .left = 17,
                    .width = 12,
                    .caption = "&More",
                    .tab_index = 1}),
    command_button({.name = "Command3",
                    .top = 17,
                    .left = 32,
                    .width = 11,
                    .caption = "&Back",
                    .tab_index = 2}),
};

constexpr tk::FormDef kHelp = info_window({.name = forms::kHelp,
                                           .caption = "Help",
                                           .top = 2,
                                           .left = 25,
                                           .height = 22,
                                           .width = 48,
                                           .controls = kControls});

constexpr std::string_view kPageBoxes[] = {"Picture1", "Picture2", "Picture3"};

}  // namespace

const tk::FormDef& HelpModule::form_def() const {
  return kHelp;
}

void HelpModule::bind(tk::Form& form) {
  form_ = &form;
  form.on_load = [this] { load(); };
  form.control("morecom").on_click = [this] { more(); };
  form.control("Command3").on_click = [this] { back(); };
  form.control("Command1").on_click = [this] { ok(); };
}

void HelpModule::load() {
  for (std::string_view name : kPageBoxes) {
    auto& box = form_->get<tk::PictureBox>(name);
    colour_info_box(app_, box);
    box.cls();
  }
  form_->show();
  set_visible({"Picture3", "Picture2"}, false);
  set_visible({"Picture1"}, true);
  print_page(keyboard_page(), "Picture1");
}

void HelpModule::set_visible(std::initializer_list<std::string_view> boxes, bool visible) {
  for (std::string_view name : boxes) form_->control(name).set_visible(visible);
}

void HelpModule::print_page(const HelpPage& page, std::string_view box) {
  form_->set_caption(page.title);
  auto& picture = form_->get<tk::PictureBox>(box);
  for (std::string_view line : page.lines) picture.print(printed_help_line(line));
}

void HelpModule::more() {
  tk::Control& more_button = form_->control("morecom");
  tk::Control& back_button = form_->control("Command3");
  if (form_->control("Picture1").visible()) {
    set_visible({"Picture1", "Picture3"}, false);
    set_visible({"Picture2"}, true);
    form_->get<tk::PictureBox>("Picture2").cls();
    back_button.set_enabled(true);
    print_page(mouse_page(), "Picture2");
  } else if (form_->control("Picture2").visible()) {
    set_visible({"Picture1", "Picture2"}, false);
    set_visible({"Picture3"}, true);
    form_->get<tk::PictureBox>("Picture3").cls();
    back_button.set_enabled(true);
    print_page(miscellaneous_page(), "Picture3");
    more_button.set_caption("End");
    more_button.set_enabled(false);
  }
}

void HelpModule::back() {
  tk::Control& more_button = form_->control("morecom");
  if (form_->control("Picture3").visible()) {
    set_visible({"Picture1", "Picture3"}, false);
    set_visible({"Picture2"}, true);
    form_->get<tk::PictureBox>("Picture2").cls();
    print_page(mouse_page(), "Picture2");
    more_button.set_enabled(true);
    more_button.set_caption("&More");
  } else if (form_->control("Picture2").visible()) {
    set_visible({"Picture1"}, true);
    set_visible({"Picture2", "Picture3"}, false);
    form_->get<tk::PictureBox>("Picture1").cls();
    print_page(keyboard_page(), "Picture1");
    more_button.set_enabled(true);
    more_button.set_caption("&More");
  } else {
    // Already on the first page: nothing is printed again.
    set_visible({"Picture3", "Picture2"}, false);
    set_visible({"Picture1"}, true);
    more_button.set_focus();
    form_->control("Command3").set_enabled(false);
  }
}

void HelpModule::ok() {
  form_->hide();
  form_->unload();
}

}  // namespace info
