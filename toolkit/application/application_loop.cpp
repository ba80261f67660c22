// The event loop: start-up, dispatching one event at a time, and the end of the program.

#include "toolkit/application/application.h"
#include "toolkit/input/dispatcher.h"

namespace tk {

void Application::start(std::string_view startup_form) {
  HandlerScope scope(*this);
  show(form(startup_form));
}

void Application::dispatch(const Event& event) {
  {
    HandlerScope scope(*this);
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
      dispatcher_->dispatch_key(*key);
    } else if (const auto* mouse = std::get_if<MouseEvent>(&event)) {
      dispatcher_->dispatch_mouse(*mouse);
    } else if (const auto* paste = std::get_if<PasteEvent>(&event)) {
      dispatcher_->dispatch_paste(paste->text);
    } else {
      // The terminal resends everything itself after a resize or resume; the toolkit only makes
      // sure that a frame follows.
      invalidate();
    }
  }
  if (needs_frame()) present();
}

void Application::run_until_idle() {
  try {
    while (!ended_) {
      std::optional<Event> event = terminal_.next_event(0);
      if (!event) break;
      dispatch(*event);
    }
  } catch (const EndProgram&) {
  }
  present();
}

int Application::run(std::string_view startup_form) {
  try {
    start(startup_form);
    while (!ended_) {
      if (scope_free()) destroy_doomed();
      if (needs_frame()) present();
      if (terminal_.exhausted()) break;
      // No timer runs in the toolkit: idle means waiting for the next input.
      std::optional<Event> event = terminal_.next_event(-1);
      if (event) dispatch(*event);
    }
  } catch (const EndProgram&) {
  } catch (const ScriptExhausted&) {
  }
  return 0;
}

void Application::beep() {
  if (holding_bells_) {
    bell_held_ = true;
    return;
  }
  terminal_.bell();
}

void Application::end() {
  files_.close_all();
  ended_ = true;
  throw EndProgram{};
}

}  // namespace tk
