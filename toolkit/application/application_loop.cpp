// The event loop: start-up, working off input in batches, and the end of the program.

#include "toolkit/application/application.h"
#include "toolkit/input/dispatcher.h"
#include "toolkit/overlays/overlay_stack.h"
#include "toolkit/windows/message_box.h"
#include "toolkit/windows/window_manager.h"

namespace tk {

void Application::start(std::string_view startup_form) {
  HandlerScope scope(*windows_);
  windows_->show(form(startup_form));
}

void Application::handle(const Event& event) {
  HandlerScope scope(*windows_);
  if (const auto* key = std::get_if<KeyEvent>(&event)) {
    dispatcher_->dispatch_key(*key);
  } else if (const auto* mouse = std::get_if<MouseEvent>(&event)) {
    dispatcher_->dispatch_mouse(*mouse);
  } else if (const auto* paste = std::get_if<PasteEvent>(&event)) {
    dispatcher_->dispatch_paste(paste->text);
  }
  // A resize or a resume (a RedrawEvent) changes nothing in the 80 x 25 cells: the terminal has
  // already sent its last frame again, whole, and nothing is composed for it.
}

void Application::dispatch(const Event& event) {
  handle(event);
  if (screen_.needs_frame()) present();
}

// A frame costs far more than most events, so a burst of input (a paste, a held key, a storm of
// resizes) is worked off first and drawn once. Only what has already arrived is taken: the wait
// for more input always comes after a frame. The bells rung meanwhile are all kept by the
// terminal and go out with that frame.
void Application::work_off(const Event& first, const std::function<bool()>* done) {
  handle(first);
  while (!ended_ && !(done != nullptr && (*done)())) {
    const std::optional<Event> next = terminal_.next_event(0);
    if (!next) return;
    handle(*next);
  }
}

void Application::run_until_idle() {
  try {
    std::optional<Event> event = terminal_.next_event(0);
    if (event) work_off(*event);
  } catch (const EndProgram&) {
  }
  present();
}

int Application::run(std::string_view startup_form) {
  try {
    start(startup_form);
    while (!ended_) {
      windows_->destroy_unloaded();
      if (screen_.needs_frame()) present();
      if (terminal_.exhausted()) break;
      // No timer runs in the toolkit: idle means waiting for the next input.
      std::optional<Event> event = terminal_.next_event(-1);
      if (event) work_off(*event);
    }
  } catch (const EndProgram&) {
  } catch (const ScriptExhausted&) {
  }
  return 0;
}

void Application::end() {
  files_.close_all();
  ended_ = true;
  if (on_end) on_end();
  throw EndProgram{};
}

void Application::run_modal(const std::function<bool()>& done) {
  while (!done()) {
    if (screen_.needs_frame()) present();
    std::optional<Event> event;
    if (!terminal_.exhausted()) event = terminal_.next_event(-1);
    if (!event) {
      if (!terminal_.exhausted()) continue;
      // The frame keeps showing the modal window, so that a test can read what it asked.
      compose();
      throw ScriptExhausted{};
    }
    work_off(*event, &done);
  }
}

int Application::msg_box(std::string_view text, int buttons, std::string_view title) {
  HandlerScope scope(*windows_);
  const TerminalPort::OwnBells own_bells(terminal_port_);
  MessageBox box(*windows_, *this, text, buttons, title);
  return box.run();
}

}  // namespace tk
