#pragma once
// The help, about and licence windows share one look: a sizable single-line border with the
// control box and both title-bar buttons, black on white.

#include <span>
#include <string_view>

#include "toolkit/forms/form_def.h"

namespace info {

constexpr tk::FormDef info_window(std::string_view name, std::string_view caption, int top,
                                  int left, int height, int width,
                                  std::span<const tk::ControlDef> controls) {
  return tk::FormDef{
      .name = name,
      .caption = caption,
      .top = top,
      .left = left,
      .height = height,
      .width = width,
      .border = tk::FormBorder::SingleSizable,
      .control_box = true,
      .min_button = true,
      .max_button = true,
      .fore = 0,
      .back = 7,
      .controls = controls,
  };
}

}  // namespace info
