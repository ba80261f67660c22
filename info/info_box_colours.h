#pragma once
// The colours of the text boxes of the help, about and licence windows.

#include "toolkit/application/application.h"
#include "toolkit/controls/picture_box.h"

namespace info {

// The box takes the "Help & About Text" colours that the control panel sets: fore element 12 and
// the back element below it.
inline void colour_info_box(const tk::Application& app, tk::PictureBox& box) {
  box.set_fore_color(app.elements().get(12));
  box.set_back_color(app.elements().get(11));
}

}  // namespace info
