// Which window is active, where its focus goes when it becomes so, the z-order and the icons.

#include "toolkit/windows/window_manager.h"

#include <algorithm>

#include "toolkit/application/application.h"

namespace tk {

bool WindowManager::holds(const Form& form) const {
  return std::find(stack_.begin(), stack_.end(), &form) != stack_.end();
}

std::vector<Form*> WindowManager::z_order() const {
  std::vector<Form*> visible;
  for (Form* f : stack_) {
    if (f->visible()) visible.push_back(f);
  }
  return visible;
}

void WindowManager::activate(Form* form) {
  if (form != nullptr && !form->visible()) form = nullptr;
  if (active_ == form) return;
  // A drop-down list, the menu and move/size belong to the active window; they close when the
  // window loses that.
  if (active_ != nullptr) overlays_.activation_moved();
  active_ = form;
  app_.invalidate();
  if (form == nullptr || form->window_state() == WindowState::Minimized) return;
  // A window that only regains the activation keeps its focus and runs no got-focus event:
  // the control never lost the focus of its own window. The first activation (or one after the
  // focused control became unusable) gives the focus to the first tab stop, with its events.
  Control* focus = form->active_control();
  if (focus != nullptr && focus->usable()) return;
  const std::vector<Control*> order = form->tab_order();
  form->set_focus_to(order.empty() ? nullptr : order.front());
}

void WindowManager::reactivate(Form& form) {
  if (active_ == &form) active_ = nullptr;
  activate(&form);
}

Form* WindowManager::next_visible(const Form* leaving) const {
  Form* fallback = nullptr;
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    Form* f = *it;
    if (f == leaving || !f->visible()) continue;
    if (f->window_state() != WindowState::Minimized) return f;
    if (fallback == nullptr) fallback = f;
  }
  return fallback;
}

void WindowManager::bring_to_front(Form& form) {
  auto it = std::find(stack_.begin(), stack_.end(), &form);
  if (it == stack_.end()) return;
  // Message boxes stay above every ordinary window while they are open.
  auto top = stack_.end();
  if (!on_top_.empty()) {
    top = std::find_if(stack_.begin(), stack_.end(), [&](Form* f) {
      return std::find(on_top_.begin(), on_top_.end(), f) != on_top_.end();
    });
  }
  if (it >= top) return;
  std::rotate(it, it + 1, top);
  app_.invalidate();
}

void WindowManager::forget(Form& form) {
  stack_.erase(std::remove(stack_.begin(), stack_.end(), &form), stack_.end());
  minimized_.erase(std::remove(minimized_.begin(), minimized_.end(), &form), minimized_.end());
  on_top_.erase(std::remove(on_top_.begin(), on_top_.end(), &form), on_top_.end());
  overlays_.window_leaving(form);
  if (active_ == &form) activate(next_visible(&form));
  app_.invalidate();
}

void WindowManager::forget_giving_back(Form& form, Form* back) {
  if (active_ == &form) active_ = nullptr;
  forget(form);
  activate(back != nullptr && holds(*back) && back->visible() ? back : next_visible(nullptr));
}

void WindowManager::hidden(Form& form) {
  overlays_.window_leaving(form);
  if (active_ == &form) activate(next_visible(&form));
  app_.invalidate();
}

void WindowManager::window_state_changed(Form& form) {
  minimized_.erase(std::remove(minimized_.begin(), minimized_.end(), &form), minimized_.end());
  if (form.window_state() == WindowState::Minimized) {
    minimized_.push_back(&form);
    // A minimised window gives the keyboard to the next window that can use it.
    if (active_ == &form) {
      Form* next = next_visible(&form);
      if (next != nullptr && next->window_state() != WindowState::Minimized) activate(next);
    }
  }
  app_.invalidate();
}

int WindowManager::icon_slot(const Form& form) const {
  const auto it = std::find(minimized_.begin(), minimized_.end(), &form);
  return it == minimized_.end() ? 0 : static_cast<int>(it - minimized_.begin());
}

Form* WindowManager::form_at(int row, int col) const {
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    Form* f = *it;
    if (!f->visible()) continue;
    const Rect r =
        f->window_state() == WindowState::Minimized ? icon_rect(icon_slot(*f)) : window_rect(*f);
    if (r.contains(row, col)) return f;
  }
  return nullptr;
}

}  // namespace tk
