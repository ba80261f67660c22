#include "toolkit/application/application.h"

#include <algorithm>

#include "toolkit/compose/composer.h"
#include "toolkit/controls/control_factory.h"
#include "toolkit/input/dispatcher.h"
#include "toolkit/overlays/overlay_stack.h"
#include "toolkit/windows/window_manager.h"

namespace tk {

Application::Application(Terminal& terminal)
    : terminal_(terminal),
      overlays_(std::make_unique<OverlayStack>()),
      windows_(std::make_unique<WindowManager>(*this, *overlays_)),
      dispatcher_(std::make_unique<Dispatcher>(*this, *windows_, *overlays_)),
      composer_(std::make_unique<Composer>(*windows_, *overlays_, elements_)) {
  // Every change of the element table redraws the whole screen in the new scheme; setting the
  // pattern again drops the screen copy that pattern 0 showed.
  elements_.on_change = [this](int index) {
    if (index == ScreenElements::kDesktopPattern) composer_->drop_desktop_copy();
    invalidate();
  };
  elements_.on_take_desktop_copy = [this] {
    composer_->take_desktop_copy();
    invalidate();
  };
  elements_.screen_cols = kScreenCols;
}

Application::~Application() {
  // Forms go before the modules' state and the element table they point into; no event runs.
  for (auto& f : loaded_) f->set_building(true);
  for (auto& f : doomed_) f->set_building(true);
  windows_->clear();
  loaded_.clear();
  doomed_.clear();
}

Application::HandlerScope::HandlerScope(Application& app) : app_(app) {
  ++app_.scope_depth_;
}

Application::HandlerScope::~HandlerScope() {
  if (--app_.scope_depth_ == 0 && !app_.doomed_.empty()) app_.destroy_doomed();
}

void Application::destroy_doomed() {
  if (doomed_.empty()) return;
  // A destructor may not run window code, but keep the scope closed while it runs anyway.
  ++scope_depth_;
  std::vector<std::unique_ptr<Form>> dying;
  dying.swap(doomed_);
  dying.clear();
  --scope_depth_;
}

void Application::add_module(WindowModule& module) {
  modules_.push_back(&module);
}

Form* Application::find_form(std::string_view name) const {
  for (const auto& f : loaded_) {
    if (same_name(f->name(), name)) return f.get();
  }
  return nullptr;
}

Form& Application::form(std::string_view name) {
  if (Form* loaded = find_form(name)) return *loaded;
  WindowModule* module = nullptr;
  for (WindowModule* m : modules_) {
    if (same_name(m->form_def().name, name)) module = m;
  }
  if (module == nullptr) raise(err::kControlNotFound);

  HandlerScope scope(*this);
  const FormDef& def = module->form_def();
  auto owned = std::make_unique<Form>(*this, def);
  Form& f = *owned;
  f.set_building(true);
  for (const ControlDef& cd : def.controls) f.add_control(create_control(f, cd));
  for (std::size_t i = 0; i < def.controls.size(); ++i) {
    const std::string_view container = def.controls[i].container;
    if (container.empty()) continue;
    Control* holder = f.find_control(container);
    if (holder == nullptr) raise(err::kControlNotFound);
    f.controls()[i]->set_container(holder);
  }
  f.set_building(false);
  loaded_.push_back(std::move(owned));
  windows_->add(f);
  module->bind(f);
  if (f.on_load) f.on_load();
  invalidate();
  return f;
}

void Application::unload(Form& form) {
  auto it =
      std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& f) { return f.get() == &form; });
  if (it == loaded_.end() || form.unloading()) return;
  HandlerScope scope(*this);
  int cancel = 0;
  form.set_unloading(true);
  if (form.on_unload) {
    try {
      form.on_unload(cancel);
    } catch (...) {
      form.set_unloading(false);
      throw;
    }
  }
  form.set_unloading(false);
  if (cancel != 0) return;
  // The handler may have run a nested loop; look the form up again.
  it =
      std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& f) { return f.get() == &form; });
  if (it == loaded_.end()) return;
  std::unique_ptr<Form> owned = std::move(*it);
  loaded_.erase(it);
  forget(form);
  form.set_visible_flag(false);
  form.set_building(true);
  doomed_.push_back(std::move(owned));
  invalidate();
}

void Application::show(Form& form) {
  if (!windows_->holds(form)) return;
  HandlerScope scope(*this);
  form.set_visible_flag(true);
  windows_->bring_to_front(form);
  windows_->activate(&form);
  invalidate();
  if (form.shown_before()) return;
  form.set_shown_before();
  // At the first showing every chosen option button reports itself with a click.
  for (const auto& c : form.controls()) {
    if (c->clicks_on_first_show()) c->fire_click();
  }
}

void Application::hide(Form& form) {
  if (!form.visible()) return;
  HandlerScope scope(*this);
  form.set_visible_flag(false);
  dispatcher_->window_leaving(form);
  windows_->hidden(form);
  invalidate();
}

void Application::forget(Form& form) {
  dispatcher_->window_leaving(form);
  windows_->forget(form);
}

Form* Application::active_form() const {
  return windows_->active();
}

std::vector<Form*> Application::z_order() const {
  return windows_->z_order();
}

void Application::window_state_changed(Form& form) {
  windows_->window_state_changed(form);
}

const Frame& Application::compose() {
  composer_->compose(frame_, damage_);
  damage_.clear();
  return frame_;
}

Frame Application::compose_from_scratch() const {
  return composer_->compose_from_scratch();
}

void Application::present() {
  terminal_.present(compose());
  // The terminal has been told of every row changed so far.
  frame_.touched.clear();
}

}  // namespace tk
