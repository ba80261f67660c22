#pragma once
// Contracts of the program's own windows that must hold whenever the screen is shown, whatever
// the input was: what the input box can hold and that a pair is chosen before it holds
// anything, the unit captions as the sides of a line of the units list of 85, the help
// window's page with its caption and buttons, the control panel's colour markers, the asterisk
// that follows the focus into a grid, and its check boxes as the switches they set.

#include "app/windows.h"
#include "core/separators.h"
#include "tests/monkey/invariants.h"
#include "toolkit/application/application.h"

namespace monkey {

// Pre: app outlives the result's use; windows are the modules registered with it. Windows that
// are not loaded are not looked at. separators are the country's, as the program was started
// with: a decimal comma country types ",".
Violation program_contracts(const tk::Application& app, const app::Windows& windows, Level level,
                            core::Separators separators);

}  // namespace monkey
