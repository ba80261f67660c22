// The window list: loading, showing, hiding and unloading windows, which one is active, where its
// focus goes when it becomes so, the z-order and the icons.

#include "toolkit/windows/window_manager.h"

#include <algorithm>

#include "toolkit/controls/control_factory.h"
#include "toolkit/errors.h"
#include "toolkit/forms/window_geometry.h"
#include "toolkit/windows/window_frame.h"

namespace tk {

WindowManager::WindowManager(ScreenService& screen, TerminalService& terminal,
                             OverlayStack& overlays)
    : screen_(screen),
      overlays_(overlays),
      services_{screen, terminal, *this, overlays, capture_},
      menu_(screen, *this, overlays),
      move_size_(screen, overlays) {}

WindowManager::~WindowManager() {
  // No event runs while the windows go.
  for (Window& w : windows_) w.form->set_building(true);
  for (auto& f : unloaded_) f->set_building(true);
  order_.clear();
  windows_.clear();
  unloaded_.clear();
}

WindowManager::Window* WindowManager::find(const Form& form) {
  const auto it = std::find_if(windows_.begin(), windows_.end(),
                               [&](const Window& w) { return w.form.get() == &form; });
  return it == windows_.end() ? nullptr : &*it;
}

const WindowManager::Window* WindowManager::find(const Form& form) const {
  return const_cast<WindowManager*>(this)->find(form);
}

void WindowManager::order_changed() {
  order_.clear();
  for (const Window& w : windows_) order_.push_back(w.form.get());
}

std::unique_ptr<Form> WindowManager::build(const FormDef& def) {
  auto form = std::make_unique<Form>(services_, def);
  form->set_building(true);
  for (const ControlDef& cd : def.controls) form->add_control(create_control(*form, cd));
  for (std::size_t i = 0; i < def.controls.size(); ++i) {
    const std::string_view container = def.controls[i].container;
    if (container.empty()) continue;
    Control* holder = form->find_control(container);
    if (holder == nullptr) raise(err::kControlNotFound);
    form->controls()[i]->set_container(holder);
  }
  form->set_building(false);
  return form;
}

Form* WindowManager::find_form(std::string_view name) const {
  for (const Window& w : windows_) {
    if (!w.record->modal && same_name(w.form->name(), name)) return w.form.get();
  }
  return nullptr;
}

Form& WindowManager::form(std::string_view name) {
  if (Form* loaded = find_form(name)) return *loaded;
  WindowModule* module = nullptr;
  for (WindowModule* m : modules_) {
    if (same_name(m->form_def().name, name)) module = m;
  }
  if (module == nullptr) raise(err::kControlNotFound);

  HandlerScope scope(*this);
  // The form joins the z-order on top, hidden; from then on it can be shown.
  Form& f = add_window(build(module->form_def()), false);
  module->bind(f);
  if (f.on_load) f.on_load();
  return f;
}

Form& WindowManager::build_modal(const FormDef& def) {
  return add_window(build(def), true);
}

Form& WindowManager::add_window(std::unique_ptr<Form> form, bool modal) {
  auto record = std::make_unique<WindowRecord>();
  record->modal = modal;
  form->set_record(record.get());
  windows_.push_back(Window{std::move(form), std::move(record)});
  order_changed();
  return *windows_.back().form;
}

void WindowManager::open_modal(Form& form, Overlay& overlay) {
  // Whatever held the mouse or the keyboard lets go: the modal window takes both.
  capture_.release();
  overlays_.dismiss_transient();
  ++modal_windows_opened_;
  overlays_.push(overlay);
  show(form);
}

void WindowManager::close_modal(Form& form, Overlay& overlay, Form* back) {
  form.set_building(true);
  overlays_.remove(overlay);
  capture_.release();
  // The window that was active before gets the keyboard back directly, without passing through
  // another window.
  if (active_ == &form) active_ = nullptr;
  std::unique_ptr<Form> gone = remove(form);
  const bool back_shown = back != nullptr && find(*back) != nullptr && back->visible();
  activate(back_shown ? back : next_visible(nullptr));
}

void WindowManager::show(Form& form) {
  Window* window = find(form);
  if (window == nullptr) return;
  HandlerScope scope(*this);
  window->record->visible = true;
  screen_.mark_window(form);
  bring_to_front(form);
  activate(&form);
  if (form.shown_before()) return;
  form.set_shown_before();
  // At the first showing every chosen option button reports itself with a click.
  for (const auto& c : form.controls()) {
    if (c->clicks_on_first_show()) c->fire_click();
  }
}

void WindowManager::hide(Form& form) {
  if (!form.visible()) return;
  HandlerScope scope(*this);
  find(form)->record->visible = false;
  leaving(form);
}

void WindowManager::unload(Form& form) {
  const Window* window = find(form);
  if (window == nullptr || window->record->modal || form.unloading()) return;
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
  // The handler may have run a nested loop that unloaded the form already.
  if (cancel != 0 || find(form) == nullptr) return;
  std::unique_ptr<Form> owned = remove(form);
  unloaded_.push_back(std::move(owned));
}

std::unique_ptr<Form> WindowManager::remove(Form& form) {
  const auto it = std::find_if(windows_.begin(), windows_.end(),
                               [&](const Window& w) { return w.form.get() == &form; });
  // The icons after its own move down a slot.
  if (it->record->icon_order >= 0) damage_icons();
  std::unique_ptr<Form> owned = std::move(it->form);
  // The record lasts until the window has left, for what looks at it meanwhile.
  std::unique_ptr<WindowRecord> record = std::move(it->record);
  windows_.erase(it);
  order_changed();
  leaving(form);
  form.set_record(nullptr);
  form.set_building(true);
  return owned;
}

void WindowManager::leaving(Form& form) {
  capture_.window_leaving(form);
  overlays_.window_leaving(form);
  screen_.mark_window(form);
  if (active_ == &form) activate(next_visible(&form));
}

void WindowManager::leave_handler() {
  if (--handlers_running_ == 0 && !unloaded_.empty()) destroy_waiting();
}

void WindowManager::destroy_waiting() {
  // A destructor may not run window code, but keep the scope closed while it runs anyway.
  ++handlers_running_;
  std::vector<std::unique_ptr<Form>> dying;
  dying.swap(unloaded_);
  dying.clear();
  --handlers_running_;
}

std::vector<Form*> WindowManager::z_order() const {
  std::vector<Form*> visible;
  for (Form* f : order_) {
    if (f->visible()) visible.push_back(f);
  }
  return visible;
}

void WindowManager::activate(Form* form) {
  if (form != nullptr && !form->visible()) form = nullptr;
  if (active_ == form) return;
  // A drop-down list, the menu and move/size belong to the active window; they close when the
  // window loses that, and mark what they covered.
  Form* was = active_;
  if (active_ != nullptr) overlays_.activation_moved();
  active_ = form;
  // Only the frames show which window is active, and the focused control which has the keyboard.
  if (was != nullptr) screen_.mark_window_frame(*was);
  if (form != nullptr) screen_.mark_window_frame(*form);
  if (form == nullptr || form->window_state() == WindowState::Minimized) return;
  // A window that only regains the activation keeps its focus and runs no got-focus event:
  // the control never lost the focus of its own window. The first activation (or one after the
  // focused control became unusable) gives the focus to the first tab stop, with its events.
  Control* focus = form->active_control();
  if (focus != nullptr && focus->usable()) return;
  form->set_focus_to(form->first_in_tab_order());
}

void WindowManager::reactivate(Form& form) {
  if (active_ == &form) active_ = nullptr;
  activate(&form);
}

Form* WindowManager::next_visible(const Form* leaving) const {
  Form* fallback = nullptr;
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    Form* f = *it;
    if (f == leaving || !f->visible()) continue;
    if (f->window_state() != WindowState::Minimized) return f;
    if (fallback == nullptr) fallback = f;
  }
  return fallback;
}

void WindowManager::bring_to_front(Form& form) {
  // A press on the top window, the most common press of all, restacks nothing.
  if (!windows_.empty() && windows_.back().form.get() == &form) return;
  const auto it = std::find_if(windows_.begin(), windows_.end(),
                               [&](const Window& w) { return w.form.get() == &form; });
  if (it == windows_.end()) return;
  // Modal windows stay above every other while they are open: a press on a window just below
  // them, or among them, restacks nothing either.
  const auto top = std::find_if(windows_.begin(), windows_.end(),
                                [](const Window& w) { return w.record->modal; });
  if (it >= top || it + 1 == top) return;
  std::rotate(it, it + 1, top);
  order_changed();
  screen_.mark_window(form);
}

void WindowManager::damage_icons() {
  for (const Window& w : windows_) {
    if (w.record->icon_order >= 0) screen_.mark_window(*w.form);
  }
}

void WindowManager::window_state_changed(Form& form) {
  Window* window = find(form);
  if (window == nullptr) return;
  // An icon that goes or comes moves the icons after it; the window itself marked its change.
  if (window->record->icon_order >= 0) damage_icons();
  window->record->icon_order = -1;
  if (form.window_state() == WindowState::Minimized) {
    window->record->icon_order = icons_made_++;
    // A minimised window gives the keyboard to the next window that can use it.
    if (active_ == &form) {
      Form* next = next_visible(&form);
      if (next != nullptr && next->window_state() != WindowState::Minimized) activate(next);
    }
  }
}

Form* WindowManager::confining_form() const {
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    if (it->record->modal) return it->form.get();
  }
  return nullptr;
}

int WindowManager::icon_slot(const Form& form) const {
  const Window* window = find(form);
  const int order = window != nullptr ? window->record->icon_order : -1;
  if (order < 0) return 0;
  return static_cast<int>(std::count_if(windows_.begin(), windows_.end(), [&](const Window& w) {
    return w.record->icon_order >= 0 && w.record->icon_order < order;
  }));
}

Form* WindowManager::form_at(int row, int col) const {
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    Form* f = *it;
    if (!f->visible()) continue;
    const Rect r =
        f->window_state() == WindowState::Minimized ? icon_rect(icon_slot(*f)) : window_rect(*f);
    if (r.contains(row, col)) return f;
  }
  return nullptr;
}

}  // namespace tk
