// Keys go to whatever holds the keyboard (a message box, the control-box menu, the move/size
// mode), else to the active window: its control-box keys, access keys, Tab, the default button,
// and at last the focused control through its key down and key press hooks.

#include <cctype>

#include "toolkit/application/application_impl.h"
#include "toolkit/controls/command_button.h"
#include "toolkit/input/key_codes.h"

namespace tk {

namespace {

bool is_alt_minus(const KeyEvent& key) {
  return key.key == Key::Char && key.mods.alt && key.ch == '-';
}

bool is_ctrl_f4(const KeyEvent& key) {
  return key.key == Key::F4 && key.mods.ctrl;
}

bool usable(const Control* c) {
  return c != nullptr && c->usable();
}

}  // namespace

void Application::Impl::dispatch_key(const KeyEvent& key) {
  if (!modal.empty()) {
    ModalBox& box = *modal.back();
    if (box.on_key && box.on_key(key)) return;
    dispatch_form_key(*box.form, key);
    return;
  }
  if (move_size.active()) {
    // Keys that the mode does not use are swallowed: the window is held until Enter or Esc.
    move_size.handle_key(key);
    app.invalidate();
    return;
  }
  if (menu.is_open()) {
    Form* form = menu_form;
    const MenuCommand command = menu.handle_key(key);
    app.invalidate();
    if (!menu.is_open()) menu_form = nullptr;
    if (command != MenuCommand::None && form != nullptr) run_menu_command(*form, command);
    return;
  }
  if (active == nullptr) return;
  dispatch_form_key(*active, key);
}

void Application::Impl::dispatch_form_key(Form& form, const KeyEvent& key) {
  if (is_alt_minus(key)) {
    if (form.has_control_box()) open_control_menu(form);
    return;
  }
  if (is_ctrl_f4(key)) {
    if (form.has_control_box()) app.unload(form);
    return;
  }
  // A minimised window answers only to its control-box keys.
  if (form.window_state() == WindowState::Minimized) return;
  if (key.key == Key::Char && key.mods.alt) {
    dispatch_access_key(form, static_cast<char>(std::tolower(key.ch)));
    return;
  }
  if (key.key == Key::Tab && !key.mods.alt && !key.mods.ctrl) {
    form.focus_next(key.mods.shift);
    return;
  }
  Control* focused = form.active_control();
  if (!usable(focused)) focused = nullptr;
  if (key.key == Key::Enter && !key.mods.alt && !key.mods.ctrl &&
      (focused == nullptr || !focused->uses_enter())) {
    auto* button = dynamic_cast<CommandButton*>(form.default_button());
    if (usable(button)) {
      button->click();
      return;
    }
  }
  if (focused == nullptr) return;

  // The three stages go to the control that had the focus when the key arrived, even when a
  // hook moves the focus on: the key belongs to it.
  int code = key_code_of(key);
  if (focused->on_key_down && code != 0) {
    focused->on_key_down(code, shift_state_of(key.mods));
    if (code == 0 || form.building()) return;
  }
  KeyEvent delivered = key;
  if (const std::optional<int> char_code = char_code_of(key)) {
    int ascii = *char_code;
    if (focused->on_key_press) {
      focused->on_key_press(ascii);
      if (ascii == 0 || form.building()) return;
    }
    // A changed code is the character it names, whichever key brought it: a hook may turn
    // Backspace into a letter or a letter into Backspace.
    if (ascii != *char_code) delivered = KeyEvent{Key::Char, static_cast<std::uint8_t>(ascii), {}};
  }
  // A key that nothing uses is dropped without a sound.
  focused->handle_key(delivered);
}

void Application::Impl::dispatch_access_key(Form& form, char letter) {
  if (letter == 0) return;
  for (Control* c : paint_order(form)) {
    if (!usable(c) || c->access_key() != letter) continue;
    c->access_key_pressed();
    return;
  }
}

}  // namespace tk
