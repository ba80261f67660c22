#pragma once
// Shorthands for the design-time control lists of window modules.

#include <string_view>

#include "toolkit/forms/form_def.h"

namespace tk {

// A command button of the usual three rows.
constexpr ControlDef command_button(std::string_view name, int top, int left, int width,
                                    std::string_view caption, int tab_index, bool tab_stop = true,
                                    bool is_default = false) {
  ControlDef d;
  d.name = name;
  d.kind = ControlKind::CommandButton;
  d.top = top;
  d.left = left;
  d.height = 3;
  d.width = width;
  d.caption = caption;
  d.tab_index = tab_index;
  d.tab_stop = tab_stop;
  d.is_default = is_default;
  return d;
}

}  // namespace tk
