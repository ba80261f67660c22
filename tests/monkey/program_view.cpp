/*
 * Answers questions about the running windows by walking the z-order and asking the form registry,
 * and keeps no state of its own. The test for a message box also serves the search for an open one
 * and the labels used in reports.
 */
#include "tests/monkey/program_view.h"

namespace monkey {

// Compares addresses, not names, so a box that shares its name with a registered form is still
// recognised.
bool is_message_box(const tk::Application& app, const tk::Form& form) {
  return app.find_form(form.name()) != &form;
}

tk::Form* open_message_box(const tk::Application& app) {
  tk::Form* box = nullptr;
  for (tk::Form* f : app.z_order()) {
    // There is no early exit: the last match wins, which is the innermost box as long as the
    // z-order runs from back to front.
    if (is_message_box(app, *f)) box = f;
  }
  return box;
}

bool usable(const tk::Control& control) {
  return control.effectively_visible() && control.effectively_enabled();
}

tk::ComboBox* open_drop_down(const tk::Application& app) {
  for (tk::Form* f : app.z_order()) {
    if (f->window_state() == tk::WindowState::Minimized) continue;
    for (const auto& c : f->controls()) {
      auto* combo = dynamic_cast<tk::ComboBox*>(c.get());
      if (combo != nullptr && combo->is_open() && combo->effectively_visible()) return combo;
    }
  }
  return nullptr;
}

std::string form_label(const tk::Application& app, const tk::Form* form) {
  if (form == nullptr) return "(none)";
  if (is_message_box(app, *form)) return "message box \"" + form->caption() + "\"";
  return form->name();
}

std::string control_label(const tk::Control* control) {
  if (control == nullptr) return "(none)";
  std::string s = control->form().name() + "." + control->name();
  if (control->index() >= 0) s += "(" + std::to_string(control->index()) + ")";
  return s;
}

}  // namespace monkey
