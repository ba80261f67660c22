#pragma once
// calc/: the calculator window, module CALC with form frmCalc, and its engine.
// Uses core/, the toolkit and forms/; no other window module.

// The window module `CALC`: binds the calculator window's handlers to the engine. The engine is
// the module's state and outlives every load of the form.

#include <optional>

#include "calc/calc_form.h"
#include "calc/calculator_engine.h"
#include "core/separators.h"
#include "toolkit/application/application.h"
#include "toolkit/forms/window_module.h"

namespace calc {

class CalcModule : public tk::WindowModule {
 public:
  // The country separators are read once at start-up by the program and handed in.
  CalcModule(tk::Application& app, core::Separators separators)
      : app_(app), separators_(separators) {}

  const tk::FormDef& form_def() const override;
  void bind(tk::Form& form) override;

  const CalculatorEngine& engine() const { return engine_; }

 private:
  void load(tk::Form& form);
  void key_press(int key_ascii);
  void enter_digit(int index);
  void apply_operator(int index);
  void apply_percent();
  // Tells the user what an operator or percent could not do.
  void report(Outcome outcome);
  // Every keypad operation ends here: the readout shows the engine's text and the keyboard goes
  // back to the key trap.
  void finish();
  // The controls of the form last bound, bound with it.
  const CalcControls& controls() const { return *controls_; }

  tk::Application& app_;
  core::Separators separators_;
  CalculatorEngine engine_;
  std::optional<CalcControls> controls_;
};

}  // namespace calc
