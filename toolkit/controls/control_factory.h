#pragma once
// toolkit/controls/: every kind of control, the combo box's drop-down overlay, this factory.
// Uses forms/, draw/, the overlay stack (through the application) and core's collation.

// Creates the control class that a ControlDef's kind names.

#include <memory>

#include "toolkit/forms/control.h"

namespace tk {

std::unique_ptr<Control> create_control(Form& form, const ControlDef& def);

}  // namespace tk
