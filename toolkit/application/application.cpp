#include "toolkit/application/application.h"

#include <algorithm>

#include "toolkit/application/application_impl.h"
#include "toolkit/controls/control_factory.h"
#include "toolkit/controls/option_button.h"

namespace tk {

Application::Application(Terminal& terminal)
    : impl_(std::make_unique<Impl>(*this)), terminal_(terminal) {
  // Every change of the element table redraws the whole screen in the new scheme; setting the
  // pattern again drops the screen copy that pattern 0 showed.
  elements_.on_change = [this](int index) {
    if (index == ScreenElements::kDesktopPattern) impl_->desktop_copy.reset();
    invalidate();
  };
  // The copy is what the screen shows at this moment: the desktop as it was last drawn, under
  // the windows as they are now. The last composed frame alone could still show a window that
  // the running handler has just hidden; composing the desktop anew would already leave out
  // the wallpaper that the screen shows.
  elements_.on_take_desktop_copy = [this] {
    CellGrid screen = impl_->shown_desktop;
    impl_->draw_windows(screen, kWholeScreen);
    impl_->desktop_copy = screen;
    invalidate();
  };
  elements_.screen_cols = kScreenCols;
}

Application::~Application() {
  // Forms go before the modules' state and the element table they point into; no event runs.
  for (auto& f : impl_->loaded) f->set_building(true);
  for (auto& f : impl_->doomed) f->set_building(true);
  impl_->stack.clear();
  impl_->loaded.clear();
  impl_->doomed.clear();
}

Application::HandlerScope::HandlerScope(Application& app) : app_(app) {
  ++app_.impl_->scope_depth;
}

Application::HandlerScope::~HandlerScope() {
  if (--app_.impl_->scope_depth == 0) app_.impl_->destroy_doomed();
}

void Application::Impl::destroy_doomed() {
  // A destructor may not run window code, but keep the scope closed while it runs anyway.
  ++scope_depth;
  std::vector<std::unique_ptr<Form>> dying;
  dying.swap(doomed);
  dying.clear();
  --scope_depth;
}

void Application::add_module(WindowModule& module) {
  impl_->modules.push_back(&module);
}

Form* Application::find_form(std::string_view name) const {
  for (const auto& f : impl_->loaded) {
    if (same_name(f->name(), name)) return f.get();
  }
  return nullptr;
}

Form& Application::form(std::string_view name) {
  if (Form* loaded = find_form(name)) return *loaded;
  WindowModule* module = nullptr;
  for (WindowModule* m : impl_->modules) {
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
  impl_->loaded.push_back(std::move(owned));
  impl_->stack.push_back(&f);
  module->bind(f);
  if (f.on_load) f.on_load();
  invalidate();
  return f;
}

void Application::unload(Form& form) {
  auto it = std::find_if(impl_->loaded.begin(), impl_->loaded.end(),
                         [&](const auto& f) { return f.get() == &form; });
  if (it == impl_->loaded.end() || form.unloading()) return;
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
  it = std::find_if(impl_->loaded.begin(), impl_->loaded.end(),
                    [&](const auto& f) { return f.get() == &form; });
  if (it == impl_->loaded.end()) return;
  std::unique_ptr<Form> owned = std::move(*it);
  impl_->loaded.erase(it);
  impl_->forget(form);
  form.set_visible_flag(false);
  form.set_building(true);
  impl_->doomed.push_back(std::move(owned));
  invalidate();
}

void Application::show(Form& form) {
  if (std::find(impl_->stack.begin(), impl_->stack.end(), &form) == impl_->stack.end()) return;
  HandlerScope scope(*this);
  form.set_visible_flag(true);
  impl_->bring_to_front(form);
  impl_->activate(&form);
  invalidate();
  if (form.shown_before()) return;
  form.set_shown_before();
  // At the first showing every chosen option button reports itself with a click.
  for (const auto& c : form.controls()) {
    const auto* option = dynamic_cast<const OptionButton*>(c.get());
    if (option != nullptr && option->value() == -1) c->fire_click();
  }
}

void Application::hide(Form& form) {
  if (!form.visible()) return;
  HandlerScope scope(*this);
  form.set_visible_flag(false);
  if (impl_->menu_form == &form) {
    impl_->menu.close();
    impl_->menu_form = nullptr;
  }
  if (impl_->move_size.form() == &form) impl_->move_size.cancel();
  if (impl_->capture != nullptr && &impl_->capture->form() == &form) impl_->capture = nullptr;
  if (impl_->active == &form) impl_->activate(impl_->next_visible(&form));
  invalidate();
}

Form* Application::active_form() const {
  return impl_->active;
}

std::vector<Form*> Application::z_order() const {
  std::vector<Form*> visible;
  for (Form* f : impl_->stack) {
    if (f->visible()) visible.push_back(f);
  }
  return visible;
}

void Application::window_state_changed(Form& form) {
  auto& icons = impl_->minimized;
  icons.erase(std::remove(icons.begin(), icons.end(), &form), icons.end());
  if (form.window_state() == WindowState::Minimized) {
    icons.push_back(&form);
    // A minimised window gives the keyboard to the next window that can use it.
    if (impl_->active == &form) {
      Form* next = impl_->next_visible(&form);
      if (next != nullptr && next->window_state() != WindowState::Minimized) impl_->activate(next);
    }
  }
  invalidate();
}

}  // namespace tk
