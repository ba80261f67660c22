#pragma once
// What the window list keeps of one window: whether it is shown, its state, its place among the
// icons and whether it is modal. The z-order, the icons' slots, the windows kept on top and the
// window that confines input are all worked out from these records.

namespace tk {

enum class WindowState { Normal, Minimized, Maximized };

struct WindowRecord {
  bool visible = false;
  WindowState state = WindowState::Normal;
  // When minimised, the order in which it became an icon: icons take their slots by it. -1 for a
  // window that is no icon.
  int icon_order = -1;
  // A message box: above every other window, not reachable by name, and alone given input.
  bool modal = false;
};

}  // namespace tk
