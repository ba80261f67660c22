#pragma once
// Mouse reports in the SGR 1006 form (ESC [ < b ; x ; y M/m) and the X10 form (ESC [ M b x y).

#include <optional>

#include "toolkit/terminal/event.h"

namespace tk::term {

// button_code: the report's b (bits: 0-1 button, 4 shift, 8 alt, 16 ctrl, 32 motion, 64 wheel);
// x, y: 1-based terminal column and row; released: the SGR final 'm'. For the X10 form pass
// released = false: a low button value of 3 there is a release of an untold button (-1).
// Hover without a button, horizontal wheels and extra buttons give nothing.
std::optional<MouseEvent> mouse_from_report(int button_code, int x, int y, bool released,
                                            bool x10_form);

}  // namespace tk::term
