#include "toolkit/terminal/mouse_reports.h"

namespace tk::term {

std::optional<MouseEvent> mouse_from_report(int button_code, int x, int y, bool released,
                                            bool x10_form) {
  // No terminal is ten thousand cells wide: larger coordinates are garbage.
  constexpr int kMaxCoordinate = 9999;
  if (x < 1 || y < 1 || x > kMaxCoordinate || y > kMaxCoordinate) return std::nullopt;
  if (button_code < 0 || button_code >= 128) return std::nullopt;
  MouseEvent ev;
  ev.row = y - 1;
  ev.col = x - 1;
  ev.mods = Modifiers{(button_code & 4) != 0, (button_code & 8) != 0, (button_code & 16) != 0};
  const int low = button_code & 3;
  const bool motion = (button_code & 32) != 0;
  if ((button_code & 64) != 0) {
    // Wheels report no release; a wheel "release" in the SGR form carries nothing.
    if (motion || released || low > 1) return std::nullopt;
    ev.action = low == 0 ? MouseAction::WheelUp : MouseAction::WheelDown;
    return ev;
  }
  if (motion) {
    if (low == 3) return std::nullopt;  // movement with no button held
    ev.action = MouseAction::Drag;
    ev.button = low;
    return ev;
  }
  if (x10_form && low == 3) {
    ev.action = MouseAction::Release;
    ev.button = -1;
    return ev;
  }
  if (low == 3) return std::nullopt;
  ev.action = released ? MouseAction::Release : MouseAction::Press;
  ev.button = low;
  return ev;
}

}  // namespace tk::term
