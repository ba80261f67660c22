#pragma once
// What tests and fuzz targets drive and look at in an application beyond what the program uses:
// starting without the loop, working off a script, composing on demand and the overlays. The
// application's public surface is the program's; these stay here.

#include <string_view>

#include "toolkit/application/application.h"

namespace tk::testing {

class ApplicationAccess {
 public:
  // Loads and shows the start-up form without running the loop.
  static void start(Application& app, std::string_view startup_form) { app.start(startup_form); }
  // Dispatches every scripted event as one batch, as the loop works off input that has already
  // arrived, then composes and presents the screen. Stops early after end() (ended() tells).
  // ScriptExhausted from a message box left waiting passes through, with the frame still
  // showing the box.
  static void run_until_idle(Application& app) { app.run_until_idle(); }
  // Dispatches one event (and presents the screen when something changed).
  static void dispatch(Application& app, const Event& event) { app.dispatch(event); }
  // Draws what changed into the frame now; the frame's touched rows gain the rows drawn.
  static const Frame& compose(Application& app) { return app.compose(); }
  // A frame drawn from nothing, with the frame that compose() keeps left as it is: what every
  // composition must equal.
  static Frame compose_from_scratch(const Application& app) { return app.compose_from_scratch(); }
  // Something changed since the last composition.
  static bool needs_frame(const Application& app) { return app.needs_frame(); }
  // What lies above the windows and takes input before them (drop-down lists, the control-box
  // menu, move/size, message boxes).
  static const OverlayStack& overlays(const Application& app) { return app.overlays(); }
};

}  // namespace tk::testing
