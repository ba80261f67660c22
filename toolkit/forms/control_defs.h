#pragma once
// Shorthands for the design-time control lists of window modules.

#include "toolkit/forms/form_def.h"

namespace tk {

// A command button of the usual three rows: the definition as given, with its kind and height.
constexpr ControlDef command_button(ControlDef d) {
  d.kind = ControlKind::CommandButton;
  d.height = 3;
  return d;
}

}  // namespace tk
