#pragma once
// Creates the control class that a ControlDef's kind names.

#include <memory>

#include "toolkit/forms/control.h"

namespace tk {

std::unique_ptr<Control> create_control(Form& form, const ControlDef& def);

}  // namespace tk
