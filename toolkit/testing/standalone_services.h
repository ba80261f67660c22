#pragma once
// Services for a form that belongs to no window list, to test controls on their own: the clock
// and the bell reach the given terminal, while damage and overlays are kept here and the window
// host does nothing (the form is never shown, never active).

#include "toolkit/compose/screen_damage.h"
#include "toolkit/forms/mouse_capture.h"
#include "toolkit/forms/services.h"
#include "toolkit/forms/window_host.h"
#include "toolkit/input/terminal_port.h"
#include "toolkit/overlays/overlay_stack.h"
#include "toolkit/terminal/terminal.h"

namespace tk::testing {

class StandaloneServices final : private WindowHost {
 public:
  explicit StandaloneServices(Terminal& terminal)
      : port_(terminal), services_{screen_, port_, *this, overlays_, capture_} {}
  StandaloneServices(const StandaloneServices&) = delete;
  StandaloneServices& operator=(const StandaloneServices&) = delete;

  const Services& services() const { return services_; }
  const OverlayStack& overlays() const { return overlays_; }

 private:
  void show(Form&) override {}
  void hide(Form&) override {}
  void unload(Form&) override {}
  void window_state_changed(Form&) override {}
  Form* active() const override { return nullptr; }
  void enter_handler() override {}
  void leave_handler() override {}

  TerminalPort port_;
  ScreenDamage screen_;
  OverlayStack overlays_;
  MouseCapture capture_;
  Services services_;
};

}  // namespace tk::testing
