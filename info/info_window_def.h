#pragma once
// The help, about and licence windows share one look: a sizable single-line border with the
// control box and both title-bar buttons, black on white.

#include "toolkit/forms/form_def.h"

namespace info {

// The form as given, with the shared look.
constexpr tk::FormDef info_window(tk::FormDef form) {
  form.border = tk::FormBorder::SingleSizable;
  form.control_box = true;
  form.min_button = true;
  form.max_button = true;
  form.fore = 0;
  form.back = 7;
  return form;
}

}  // namespace info
