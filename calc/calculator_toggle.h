#pragma once
// The main window's Calculator button: shows the calculator, or hides and unloads it.

namespace tk {
class Application;
}

namespace calc {

// Loads frmCalc (nothing happens when it is loaded already); shows it when it is not visible,
// else hides and then unloads it, so that the next show starts from a fresh load.
void toggle_calculator(tk::Application& app);

}  // namespace calc
