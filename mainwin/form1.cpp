// The main window's load, orientation and window-opening handlers.

#include "mainwin/form1.h"

#include "forms/elements.h"
#include "forms/names.h"
#include "toolkit/controls/command_button.h"

namespace mainwin {

Form1Module::Form1Module(tk::Application& app, core::Separators separators)
    : app_(app), separators_(separators) {}

void Form1Module::bind(tk::Form& form) {
  form_ = &form;
  units_ = nullptr;
  input_ = nullptr;
  result_ = nullptr;
  from_unit_ = nullptr;
  to_unit_ = nullptr;
  form.on_load = [this] { load(); };
  metric_to_imperial().on_click = [this] { metric_orientation(); };
  imperial_to_metric().on_click = [this] { imperial_orientation(); };
  tk::Control& list = units();
  list.on_got_focus = [this] { clear_fields(); };
  list.on_dbl_click = [this] { pair_selection(); };
  list.on_key_press = [this](int& key_ascii) { list_key_press(key_ascii); };
  tk::Control& text = input();
  text.on_got_focus = [this] { pair_selection(); };
  text.on_key_press = [this](int& key_ascii) { key_filter(key_ascii); };
  convert_button().on_click = [this] { convert(); };
  exit_button().on_click = [this] { exit_question(); };
  help_button().on_click = [this] { open_help(); };
  screen_button().on_click = [this] { open_control_panel(); };
  calculator_button().on_click = [this] { toggle_calculator(); };
  about_button().on_click = [this] { open_about(); };
  form.on_copy = [this] { return copied_result(); };
}

void Form1Module::load() {
  add_units(core::Orientation::MetricToImperial);
  // Hiding the control panel loads it unseen, so its load reads the settings file and the
  // saved scheme is in force before the controls below take their colours.
  app_.form(forms::kFrmControlPanel).hide();
  input().set_text("");

  const tk::ScreenElements& elements = app_.elements();
  units().set_fore_color(elements.get(forms::elements::kUnitsListText));
  units().set_back_color(elements.get(forms::elements::kUnitsListBack));
  namespace form1 = forms::form1;
  for (std::string_view name :
       {form1::kUnitLab, form1::kOption1, form1::kOption2, form1::kInputLab, form1::kOutputLab,
        form1::kLabel1, form1::kLabel3, form1::kLabel4, form1::kLabel5, form1::kText1}) {
    tk::Control& control = form_->control(name);
    control.set_fore_color(elements.get(forms::elements::kLabelsText));
    control.set_back_color(elements.get(forms::elements::kLabelsBack));
  }
  first_click_ = -1;
}

core::Orientation Form1Module::orientation() const {
  return metric_to_imperial().value() == -1 ? core::Orientation::MetricToImperial
                                            : core::Orientation::ImperialToMetric;
}

void Form1Module::metric_orientation() {
  units().set_focus();
  if (first_click_ != 0) {
    first_click_ = 0;
    return;
  }
  refill_units(core::Orientation::MetricToImperial);
}

void Form1Module::imperial_orientation() {
  refill_units(core::Orientation::ImperialToMetric);
  units().set_focus();
}

void Form1Module::refill_units(core::Orientation orientation) {
  tk::ListBox& list = units();
  if (list.list_count() > 0) list.set_list_index(0);
  while (list.list_count() > 0) list.remove_item(0);
  add_units(orientation);
}

void Form1Module::add_units(core::Orientation orientation) {
  // In the list's own order, worked out when the program was built: the sorted list then takes
  // each line at its end instead of searching for its place.
  for (const int n : core::sorted_entries(orientation)) {
    units().add_item(core::list_line(n, orientation));
  }
}

void Form1Module::exit_question() {
  if (app_.msg_box("Are you sure?", tk::kMbYesNo, "Goodbye?") == tk::kIdYes) app_.end();
  units().set_focus();
}

// Each opener references the window by name, which loads it first when it is not loaded.
void Form1Module::open_help() {
  app_.form(forms::kHelp).show();
}

void Form1Module::open_control_panel() {
  app_.form(forms::kFrmControlPanel).show();
}

// Showing loads the calculator when it is not loaded; hiding then unloading it makes the next
// show start from a fresh load.
void Form1Module::toggle_calculator() {
  tk::Form& calculator = app_.form(forms::kFrmCalc);
  if (!calculator.visible()) {
    calculator.show();
  } else {
    calculator.hide();
    calculator.unload();
  }
}

void Form1Module::open_about() {
  app_.form(forms::kAbout).show();
}

}  // namespace mainwin
