#include "calc/calc_module.h"

#include <string>

#include "calc/calc_form.h"
#include "toolkit/application/application.h"
#include "toolkit/forms/form.h"

namespace calc {
namespace {

// The readout as it shows, without the blanks that align it.
std::string copied_readout(const CalcControls& controls) {
  const std::string caption = controls.readout().caption();
  const auto first = caption.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return caption.substr(first, caption.find_last_not_of(' ') - first + 1);
}

}  // namespace

const tk::FormDef& CalcModule::form_def() const {
  return frm_calc_def();
}

void CalcModule::bind(tk::Form& form) {
  // A form bound anew may take the place of one unloaded: its controls are bound afresh.
  controls_.emplace(form);
  const CalcControls& c = *controls_;
  form.on_load = [this, &form] { load(form); };
  for (tk::Control* button : c.digits()) {
    button->on_click = [this, index = button->index()] { enter_digit(index); };
  }
  for (tk::Control* button : c.operator_buttons()) {
    button->on_click = [this, index = button->index()] { apply_operator(index); };
  }
  c.decimal_point().on_click = [this] {
    engine_.decimal_point();
    finish();
  };
  c.clear().on_click = [this] {
    engine_.clear();
    finish();
  };
  c.clear_entry().on_click = [this] {
    engine_.clear_entry();
    finish();
  };
  c.percent().on_click = [this] { apply_percent(); };
  // The key is left as it is: the picture box shows nothing of it.
  tk::Control& key_trap = c.key_trap();
  key_trap.on_key_press = [this](int& key_ascii) { key_press(key_ascii); };
  // Pasted digits and operators work the calculator as typed ones do.
  key_trap.set_takes_paste(true);
  form.on_copy = [this] { return copied_readout(controls()); };
  // Cleared here so that the next showing starts from "0"; hidden, not unloaded, so the window
  // keeps its place. The key trap takes the focus back first, so that the keyboard works the
  // calculator again as soon as it is shown.
  c.exit_button().on_click = [this, &form] {
    engine_.clear();
    controls().readout().set_caption(engine_.readout());
    controls().key_trap().set_focus();
    form.hide();
  };
}

void CalcModule::load(tk::Form& form) {
  engine_.initialise(separators_);
  if (engine_.decimal_separator() == ',') controls().decimal_point().set_caption(",");
  form.set_top((app_.screen_rows() - form.height()) / 2);
  form.set_left((app_.screen_cols() - form.width()) / 2);
}

void CalcModule::key_press(int key_ascii) {
  if (key_ascii >= '0' && key_ascii <= '9') {
    enter_digit(key_ascii - '0');
  } else if (key_ascii == tk::keycode::kBack) {  // clears the whole entry, never one digit
    engine_.clear_entry();
    finish();
  } else if (key_ascii == tk::keycode::kReturn) {
    apply_operator(kEquals);
  } else if (key_ascii == tk::keycode::kEscape) {
    engine_.clear();
    finish();
  } else if (key_ascii == '%') {
    apply_percent();
  } else if (key_ascii == '*') {
    apply_operator(kTimes);
  } else if (key_ascii == '+') {
    apply_operator(kPlus);
  } else if (key_ascii == '-') {
    apply_operator(kMinus);
  } else if (key_ascii == ',' || key_ascii == '.') {
    engine_.decimal_point();
    finish();
  } else if (key_ascii == '/') {
    apply_operator(kDivide);
  } else if (key_ascii == '=') {
    apply_operator(kEquals);
  } else {
    app_.beep();
  }
}

// The captions are read when the event happens: they are the data the engine works on.
void CalcModule::enter_digit(int index) {
  engine_.digit(controls().digit(index).caption());
  finish();
}

void CalcModule::apply_operator(int index) {
  report(engine_.operate(controls().operator_button(index).caption()));
  finish();
}

void CalcModule::apply_percent() {
  report(engine_.percent());
  finish();
}

// The message comes before the readout changes, while the readout still shows the entry.
void CalcModule::report(Outcome outcome) {
  if (outcome == Outcome::DivideByZero) {
    app_.msg_box("Can't divide by zero", tk::kMbOk, "Calculator");
  } else if (outcome == Outcome::Overflow) {
    app_.msg_box("Overflow", tk::kMbOk, "Calculator");
  }
}

// The readout label holds the same text as the engine: only the part the key changed is passed on.
void CalcModule::finish() {
  const CalcControls& c = controls();
  const std::string_view readout = engine_.readout();
  const std::size_t kept = engine_.readout_kept();
  c.readout().edit_caption(kept, readout.substr(kept));
  c.key_trap().set_focus();
}

}  // namespace calc
