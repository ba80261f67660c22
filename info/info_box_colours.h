#pragma once
// The colours of the text boxes of the help, about and licence windows.

#include "forms/elements.h"
#include "toolkit/application/application.h"
#include "toolkit/controls/picture_box.h"

namespace info {

// The box takes the "Help & About Text" colours that the control panel sets.
inline void colour_info_box(const tk::Application& app, tk::PictureBox& box) {
  box.set_fore_color(app.elements().get(forms::elements::kHelpAboutText));
  box.set_back_color(app.elements().get(forms::elements::kHelpAboutBack));
}

}  // namespace info
