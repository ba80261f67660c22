#pragma once
// A window module: the design-time form data of one window, the handlers it attaches to the form
// at every load, and its module-wide state, which outlives the form.

#include "toolkit/forms/form_def.h"

namespace tk {

class Form;

class WindowModule {
 public:
  virtual ~WindowModule() = default;
  virtual const FormDef& form_def() const = 0;
  // Called at every load, after the controls exist and before the load event: attach the
  // handlers (the form's on_load included).
  virtual void bind(Form& form) = 0;
};

}  // namespace tk
