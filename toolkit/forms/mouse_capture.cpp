/*
 * Drops the mouse hold only if its holder belongs to the given form.
 */
#include "toolkit/forms/mouse_capture.h"

#include "toolkit/forms/control.h"

namespace tk {

void MouseCapture::window_leaving(const Form& form) {
  if (holder_ != nullptr && &holder_->form() == &form) release();
}

}  // namespace tk
