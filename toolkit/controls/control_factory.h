#pragma once
// toolkit/controls/: every kind of control, the combo box's drop-down overlay, this factory, and
// the binding of a window module's controls (control_binding.h).
// Uses forms/ (and through a form's services the screen, the terminal's clock and bell, and the
// overlay stack), overlays/, draw/ and core's collation.

// Creates the control class that a ControlDef's kind names.

#include <memory>

#include "toolkit/forms/control.h"

namespace tk {

std::unique_ptr<Control> create_control(Form& form, const ControlDef& def);

}  // namespace tk
