/*
 * Shows the calculator unless it is visible; one its Exit button only hid reappears without
 * reloading.
 */
#include "calc/calculator_toggle.h"

#include "calc/calc_form.h"
#include "toolkit/application.h"

namespace calc {

void toggle_calculator(tk::Application& app) {
  tk::Form& calculator = app.form(kFormName);
  if (!calculator.visible()) {
    calculator.show();
  } else {
    calculator.hide();
    calculator.unload();
  }
}

}  // namespace calc
