#pragma once
// What the monkey reads of the running program through the toolkit's public interface: which
// windows are message boxes, which controls can be used, what a window's name is in a report.

#include <string>
#include <vector>

#include "toolkit/application/application.h"
#include "toolkit/controls/combo_box.h"

namespace monkey {

// The program's windows by form name, the start-up window first.
inline constexpr const char* kWindowNames[] = {"Form1", "frmCalc", "Help",
                                               "About", "License", "frmControlPanel"};

// A message box is a shown window that no module made: the registry does not know it.
bool is_message_box(const tk::Application& app, const tk::Form& form);
// The innermost open message box, or nullptr.
tk::Form* open_message_box(const tk::Application& app);
// Visible and enabled, containers included.
bool usable(const tk::Control& control);
// The open drop-down list of a shown window, or nullptr.
tk::ComboBox* open_drop_down(const tk::Application& app);
// "Form1", "MsgBox \"Goodbye?\"", "Form1.List1", "frmCalc.cmdNumber(7)".
std::string form_label(const tk::Application& app, const tk::Form* form);
std::string control_label(const tk::Control* control);

}  // namespace monkey
