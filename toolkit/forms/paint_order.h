#pragma once
// The order in which a form's controls are drawn, which is also the order in which they are hit.

#include <vector>

#include "toolkit/forms/form.h"

namespace tk {

// Control-list order, each container followed by what it holds. The topmost control at a cell
// is the last one in this order.
std::vector<Control*> paint_order(const Form& form);

// The topmost usable control under the screen cell, or nullptr.
Control* control_at(const Form& form, int row, int col);

}  // namespace tk
