#pragma once
// For tests that build a form outside any window list: the building flag that the window
// manager's form builder holds while it makes controls, during which no event fires.

#include "toolkit/forms/form.h"

namespace tk {

class FormBuilding {
 public:
  static void set(Form& form, bool building) { form.set_building(building); }
};

}  // namespace tk
