// Keys go to the overlays first (a message box, the control-box menu, the move/size mode), else
// to the active window in three phases: its own keys (control-box keys, copy, access keys, Tab),
// then the focused control through its key down and key press hooks with the keys it claims, then
// what the controls left (the default button takes an unclaimed Enter). Ctrl+L (redraw)
// works everywhere, F1 (help) wherever nothing holds the keyboard. A paste goes to the focused
// control as typed characters, up to one that opens a message box.

#include <cctype>

#include "toolkit/forms/paint_order.h"
#include "toolkit/forms/screen_service.h"
#include "toolkit/input/dispatcher.h"
#include "toolkit/input/key_codes.h"
#include "toolkit/overlays/overlay_stack.h"
#include "toolkit/windows/window_manager.h"

namespace tk {

namespace {

bool is_alt_minus(const KeyEvent& key) {
  return key.key == Key::Char && key.mods.alt && key.ch == '-';
}

bool is_ctrl_f4(const KeyEvent& key) {
  return key.key == Key::F4 && key.mods.ctrl;
}

bool is_ctrl_l(const KeyEvent& key) {
  return key.key == Key::Char && key.ch == 'l' && key.mods.ctrl && !key.mods.alt;
}

bool is_plain_f1(const KeyEvent& key) {
  return key.key == Key::F1 && key.mods == Modifiers{};
}

bool is_ctrl_insert(const KeyEvent& key) {
  return key.key == Key::Insert && key.mods == Modifiers{false, false, true};
}

bool usable(const Control* c) {
  return c != nullptr && c->usable();
}

}  // namespace

void Dispatcher::dispatch_key(const KeyEvent& key) {
  if (is_ctrl_l(key)) {
    terminal_.refresh();
    return;
  }
  if (!overlays_.empty()) {
    if (overlays_.route_key(key) == OverlayInput::Taken) return;
    // A message box passes on the keys it does not use to its own window alone.
    if (Form* confined = windows_.confining_form()) {
      dispatch_form_key(*confined, key);
      return;
    }
  }
  if (is_plain_f1(key) && help_key_) {
    if (overlays_.empty()) help_key_();
    return;
  }
  if (windows_.active() == nullptr) return;
  dispatch_form_key(*windows_.active(), key);
}

// A key goes through three phases, as in a classic group's dispatch: the window's own keys
// first, then the focused control with the keys it claims, then what the controls left.
void Dispatcher::dispatch_form_key(Form& form, const KeyEvent& key) {
  if (window_key(form, key)) return;
  Control* focused = form.active_control();
  if (!usable(focused)) focused = nullptr;
  if (focused != nullptr && focused->claims_key(key)) {
    deliver_key(form, *focused, key);
    return;
  }
  left_over_key(form, focused, key);
}

bool Dispatcher::window_key(Form& form, const KeyEvent& key) {
  if (is_alt_minus(key)) {
    if (form.has_control_box()) windows_.open_control_menu(form);
    return true;
  }
  if (is_ctrl_f4(key)) {
    if (form.has_control_box()) windows_.unload(form);
    return true;
  }
  // A minimised window answers only to its control-box keys and to Enter, which restores it as a
  // double click on its icon does. Its icon is active when a window was shown again while
  // minimised (its button, F1 for help); without Enter the keyboard would stay there, deaf.
  if (form.window_state() == WindowState::Minimized) {
    if (key.key == Key::Enter && key.mods == Modifiers{}) {
      windows_.run_menu_command(form, MenuCommand::Restore);
    }
    return true;
  }
  if (is_ctrl_insert(key) && form.on_copy) {
    copy_from(form);
    return true;
  }
  if (key.key == Key::Char && key.mods.alt) {
    dispatch_access_key(form, static_cast<char>(std::tolower(key.ch)));
    return true;
  }
  if (key.key == Key::Tab && !key.mods.alt && !key.mods.ctrl) {
    form.focus_next(key.mods.shift);
    return true;
  }
  return false;
}

void Dispatcher::left_over_key(Form& form, Control* focused, const KeyEvent& key) {
  if (key.key == Key::Enter && !key.mods.alt && !key.mods.ctrl) {
    Control* button = form.default_button();
    if (usable(button)) {
      button->fire_click();
      return;
    }
  }
  // With no default button to take it, Enter reaches the focused control's key hooks after all
  // (the calculator's Enter is its "=").
  if (focused != nullptr) deliver_key(form, *focused, key);
}

void Dispatcher::deliver_key(Form& form, Control& focused, const KeyEvent& key) {
  // The three stages go to the control that had the focus when the key arrived, even when a
  // hook moves the focus on: the key belongs to it.
  if (focused.on_key_down) {
    if (int code = key_code_of(key); code != 0) {
      focused.on_key_down(code, shift_state_of(key.mods));
      if (code == 0 || form.building()) return;
    }
  }
  KeyEvent delivered = key;
  if (const std::optional<int> char_code = char_code_of(key)) {
    int ascii = *char_code;
    if (focused.on_key_press) {
      focused.on_key_press(ascii);
      if (ascii == 0 || form.building()) return;
    }
    // A changed code is the character it names, whichever key brought it: a hook may turn
    // Backspace into a letter or a letter into Backspace.
    if (ascii != *char_code) delivered = KeyEvent{Key::Char, static_cast<std::uint8_t>(ascii), {}};
  }
  // A key that nothing uses is dropped without a sound.
  focused.handle_key(delivered);
}

void Dispatcher::copy_from(Form& form) {
  // The linux console has no clipboard to reach (and sends Ctrl+Insert as Insert anyway).
  if (!terminal_.can_copy()) return;
  const std::string text = form.on_copy();
  if (text.empty()) {
    terminal_.beep();
    return;
  }
  terminal_.copy_to_clipboard(text);
}

void Dispatcher::dispatch_paste(std::string_view text) {
  if (overlays_.holds_keyboard() || windows_.active() == nullptr) return;
  Form& form = *windows_.active();
  if (form.window_state() == WindowState::Minimized) return;
  Control* target = form.active_control();
  if (!usable(target) || !target->takes_paste()) return;
  const TerminalPort::PasteBells one_bell(terminal_);
  const std::uint64_t modals_before = windows_.modal_windows_opened();
  for (const char c : text) {
    const auto ch = static_cast<std::uint8_t>(c);
    // A pasted line end must not press the default button, nor a pasted Backspace delete.
    if (ch < 0x20 || ch == 0x7F) continue;
    // A hook that moved the keyboard elsewhere (a window closed, the focus moved on) ends
    // the paste. So does a message box, answered by now: what it said (an overflow, a
    // division by zero) was about this key, and typed keys behind it would have gone to the
    // box, not to the window.
    if (ended_ || windows_.modal_windows_opened() != modals_before || windows_.active() != &form ||
        form.active_control() != target || !usable(target)) {
      break;
    }
    deliver_key(form, *target, KeyEvent{Key::Char, ch, {}});
  }
}

void Dispatcher::dispatch_access_key(Form& form, char letter) {
  if (letter == 0) return;
  for (Control* c : paint_order(form)) {
    if (!usable(c) || c->access_key() != letter) continue;
    c->access_key_pressed();
    return;
  }
}

}  // namespace tk
