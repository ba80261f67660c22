#include "info/help_form.h"

#include "forms/names.h"
#include "info/info_box_colours.h"
#include "info/info_window_def.h"
#include "toolkit/forms/control_defs.h"

namespace info {
namespace {

using tk::ControlDef;
using tk::ControlKind;

constexpr ControlDef page_box(std::string_view name, int tab_index, bool visible, bool tab_stop) {
  ControlDef d;
  d.name = name;
  d.kind = ControlKind::PictureBox;
  d.top = 0;
  d.left = 2;
  d.height = 16;
  d.width = 42;
  d.tab_index = tab_index;
  d.tab_stop = tab_stop;
  d.visible = visible;
  d.border = true;
  return d;
}

constexpr ControlDef kControls[] = {
    page_box("Picture1", 3, true, true),
    page_box("Picture2", 4, false, true),
    page_box("Picture3", 5, false, false),
    tk::command_button("Command1", 17, 3, 12, "&OK", 0),
    tk::command_button("morecom", 17, 17, 12, "&More", 1),
    tk::command_button("Command3", 17, 32, 11, "&Back", 2),
};

constexpr tk::FormDef kHelp = info_window(forms::kHelp, "Help", 2, 25, 22, 48, kControls);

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
