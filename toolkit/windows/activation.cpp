// Which window is active, and where its focus goes when it becomes so.

#include <algorithm>

#include "toolkit/application/application_impl.h"
#include "toolkit/controls/combo_box.h"

namespace tk {

void Application::Impl::activate(Form* form) {
  if (form != nullptr && !form->visible()) form = nullptr;
  if (active == form) return;
  // A drop-down list belongs to the active window; it closes when the window loses that.
  if (active != nullptr) close_drop_downs(*active);
  active = form;
  app.invalidate();
  if (form == nullptr || form->window_state() == WindowState::Minimized) return;
  // A window that only regains the activation keeps its focus and runs no got-focus event:
  // the control never lost the focus of its own window. The first activation (or one after the
  // focused control became unusable) gives the focus to the first tab stop, with its events.
  Control* focus = form->active_control();
  if (focus != nullptr && focus->usable()) return;
  const std::vector<Control*> order = form->tab_order();
  form->set_focus_to(order.empty() ? nullptr : order.front());
}

void Application::Impl::reactivate(Form& form) {
  if (active == &form) active = nullptr;
  activate(&form);
}

void Application::Impl::close_drop_downs(const Form& form) {
  for (const auto& c : form.controls()) {
    if (auto* combo = dynamic_cast<ComboBox*>(c.get()); combo != nullptr && combo->is_open()) {
      combo->close_list();
    }
  }
}

Form* Application::Impl::next_visible(const Form* leaving) const {
  Form* fallback = nullptr;
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    Form* f = *it;
    if (f == leaving || !f->visible()) continue;
    if (f->window_state() != WindowState::Minimized) return f;
    if (fallback == nullptr) fallback = f;
  }
  return fallback;
}

void Application::Impl::bring_to_front(Form& form) {
  auto it = std::find(stack.begin(), stack.end(), &form);
  if (it == stack.end()) return;
  // Message boxes stay above every ordinary window while they are open.
  auto top = stack.end();
  if (!modal.empty()) {
    top = std::find_if(stack.begin(), stack.end(), [&](Form* f) {
      return std::any_of(modal.begin(), modal.end(),
                         [&](const ModalBox* m) { return m->form == f; });
    });
  }
  if (it >= top) return;
  std::rotate(it, it + 1, top);
  app.invalidate();
}

void Application::Impl::forget(Form& form) {
  stack.erase(std::remove(stack.begin(), stack.end(), &form), stack.end());
  minimized.erase(std::remove(minimized.begin(), minimized.end(), &form), minimized.end());
  if (menu_form == &form) {
    menu.close();
    menu_form = nullptr;
  }
  if (move_size.form() == &form) move_size.cancel();
  if (capture != nullptr && &capture->form() == &form) capture = nullptr;
  if (active == &form) activate(next_visible(&form));
  app.invalidate();
}

int Application::Impl::icon_slot(const Form& form) const {
  const auto it = std::find(minimized.begin(), minimized.end(), &form);
  return it == minimized.end() ? 0 : static_cast<int>(it - minimized.begin());
}

}  // namespace tk
