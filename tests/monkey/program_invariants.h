#pragma once
// Contracts of the program's own windows that must hold whenever the screen is shown, whatever
// the input was: what the input box can hold, the units list's length, the help window's page,
// the control panel's colour markers and the asterisk that follows the focus into a grid.

#include "tests/monkey/invariants.h"
#include "toolkit/application.h"

namespace monkey {

// Pre: app outlives the result's use. Windows that are not loaded are not looked at.
Violation program_contracts(const tk::Application& app, Level level);

}  // namespace monkey
