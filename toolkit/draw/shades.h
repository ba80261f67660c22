#pragma once
// The two edge colours of the three-dimensional look, shared by window chrome and controls.

#include <cstdint>

#include "toolkit/terminal/cell_grid.h"

namespace tk {

// The lit edge of a face with back colour back.
inline constexpr std::uint8_t light_shade_attr(int back) {
  return make_attr(15, back);
}

// The shaded edge. Black does not show on black, so a black face gets a grey dark edge.
inline constexpr std::uint8_t dark_shade_attr(int back) {
  return make_attr((back & 15) == 0 ? 8 : 0, back);
}

}  // namespace tk
