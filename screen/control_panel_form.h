#pragma once
// The design-time data of the control panel window `frmControlPanel`.

#include "toolkit/forms/form_def.h"

namespace screen {

inline constexpr int kColourBoxes = 16;

const tk::FormDef& frm_control_panel_def();

}  // namespace screen
