#include "toolkit/application/application.h"

#include "toolkit/compose/composer.h"
#include "toolkit/input/dispatcher.h"
#include "toolkit/overlays/overlay_stack.h"
#include "toolkit/windows/window_manager.h"

namespace tk {

Application::Application(Terminal& terminal)
    : terminal_(terminal),
      terminal_port_(terminal),
      overlays_(std::make_unique<OverlayStack>()),
      windows_(std::make_unique<WindowManager>(screen_, terminal_port_, *overlays_)),
      dispatcher_(std::make_unique<Dispatcher>(*windows_, *overlays_, terminal_port_, screen_,
                                               on_help_key, ended_)),
      composer_(std::make_unique<Composer>(*windows_, *overlays_, elements_)) {
  // A change of the element table redraws what was drawn with that element; setting the
  // pattern again drops the screen copy that pattern 0 showed.
  elements_.on_change = [this](int index) {
    if (index == ScreenElements::kDesktopPattern) composer_->drop_desktop_copy();
    screen_.element_changed(index);
  };
  elements_.on_take_desktop_copy = [this] {
    composer_->take_desktop_copy();
    screen_.invalidate();
  };
  elements_.screen_cols = kScreenCols;
}

Application::~Application() {
  // Forms go before the modules' state and the element table they point into; no event runs.
  windows_.reset();
}

void Application::add_module(WindowModule& module) {
  windows_->add_module(module);
}

Form* Application::find_form(std::string_view name) const {
  return windows_->find_form(name);
}

Form& Application::form(std::string_view name) {
  return windows_->form(name);
}

Form* Application::active_form() const {
  return windows_->active();
}

std::vector<Form*> Application::z_order() const {
  return windows_->z_order();
}

const Frame& Application::compose() {
  return screen_.compose(*composer_);
}

Frame Application::compose_from_scratch() const {
  return composer_->compose_from_scratch();
}

void Application::present() {
  terminal_.present(compose());
  screen_.presented();
}

}  // namespace tk
