#pragma once
// The services a form and its controls are given when they are built, and all they may use of
// the program around them.

namespace tk {

class MouseCapture;
class OverlayStack;
class ScreenService;
class TerminalService;
class WindowHost;

struct Services {
  ScreenService& screen;
  TerminalService& terminal;
  WindowHost& windows;
  // A drop-down list lies above every window while it is open.
  OverlayStack& overlays;
  // The control that holds the mouse from a press until its release.
  MouseCapture& capture;
};

}  // namespace tk
