// The main window's load, orientation and window-opening handlers.

#include "mainwin/form1.h"

#include "forms/elements.h"
#include "forms/names.h"
#include "toolkit/controls/control_binding.h"

namespace mainwin {

Form1Module::Form1Module(tk::Application& app, core::Separators separators)
    : app_(app), separators_(separators) {}

Form1Module::Controls::Controls(const tk::Form& form)
    : units(tk::bind_control<tk::ListBox>(form, forms::form1::kList1)),
      input(tk::bind_control<tk::TextBox>(form, forms::form1::kText1)),
      result(tk::bind_control<tk::Label>(form, forms::form1::kLabel5)),
      from_unit(tk::bind_control<tk::Label>(form, forms::form1::kLabel3)),
      to_unit(tk::bind_control<tk::Label>(form, forms::form1::kLabel4)),
      metric_to_imperial(tk::bind_control<tk::OptionButton>(form, forms::form1::kOption1)),
      imperial_to_metric(tk::bind_control<tk::OptionButton>(form, forms::form1::kOption2)),
      convert_button(tk::bind_control<tk::CommandButton>(form, forms::form1::kCalculCom)),
      exit_button(tk::bind_control<tk::CommandButton>(form, forms::form1::kCommand1)),
      help_button(tk::bind_control<tk::CommandButton>(form, forms::form1::kCommand2)),
      screen_button(tk::bind_control<tk::CommandButton>(form, forms::form1::kCommand3)),
      calculator_button(tk::bind_control<tk::CommandButton>(form, forms::form1::kCommand4)),
      about_button(tk::bind_control<tk::CommandButton>(form, forms::form1::kCommand5)),
      label_coloured{} {
  for (std::size_t i = 0; i < label_coloured.size(); ++i) {
    label_coloured[i] = &tk::bind_control<tk::Control>(form, forms::form1::kLabelColoured[i].name);
  }
}

void Form1Module::bind(tk::Form& form) {
  form_ = &form;
  bound_.emplace(form);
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
  for (tk::Control* control : bound_->label_coloured) {
    control->set_fore_color(elements.get(forms::elements::kLabelsText));
    control->set_back_color(elements.get(forms::elements::kLabelsBack));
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
