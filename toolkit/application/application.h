#pragma once
// toolkit/application/: the application, its loop and run_program.
// Uses every other folder of the toolkit; window modules and app/ use it. Nothing in the toolkit's
// parts includes this header: they are given the narrow services in forms/ instead.

// The toolkit's application: it owns the terminal service, the screen, the window manager (the
// window list, activation, icons), the dispatcher (where input goes) and the composer (what the
// screen shows), and runs the one event loop and the modal loop of message boxes. The window
// modules reach the program's shared state through it: the screen element table, the file table,
// the bell and message boxes.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "toolkit/compose/screen_damage.h"
#include "toolkit/draw/screen_elements.h"
#include "toolkit/files/files.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/window_module.h"
#include "toolkit/input/terminal_port.h"
#include "toolkit/terminal/terminal.h"
#include "toolkit/windows/message_box.h"

namespace tk {

class Composer;
class Dispatcher;
class OverlayStack;
class WindowManager;
namespace testing {
class ApplicationAccess;
}

// Thrown by end() and caught by run(): the program ends at once.
struct EndProgram {};
// Thrown when a headless script runs out inside a modal loop (a message box waiting for an
// answer that will never come).
struct ScriptExhausted {};

class Application final : private ModalLoop {
 public:
  explicit Application(Terminal& terminal);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The module's form becomes loadable by its name. The module outlives every form made from it.
  void add_module(WindowModule& module);

  // A reference to a form: loads it (controls, then its load event) when it is not loaded.
  // Error 423 when no module has that name.
  Form& form(std::string_view name);
  // The loaded form, or nullptr; never loads.
  Form* find_form(std::string_view name) const;
  bool is_loaded(std::string_view name) const { return find_form(name) != nullptr; }

  // Loads and shows the start-up form, then dispatches events until end() or until the terminal
  // is exhausted. Returns the exit status (0).
  int run(std::string_view startup_form);
  // Modal message box, centred; returns the answer (kIdOk, kIdYes, ...). While it is open no
  // other window gets input. Throws ScriptExhausted when no input can arrive any more.
  int msg_box(std::string_view text, int buttons, std::string_view title);
  // While a paste is delivered, the bells of its refused characters are one bell at its end.
  void beep() { terminal_port_.beep(); }
  // F1, unless a message box, a menu or a drop-down list holds the keyboard. Unset: F1 goes
  // to the active window as any other key.
  std::function<void()> on_help_key;
  // Ends the program at once: files closed, no unload events, then on_end; when that returns
  // (or is unset, as in tests), throws EndProgram to run().
  [[noreturn]] void end();
  // The process's own end, for a program that ends with its last window: it may put the
  // terminal back and exit there, which spares unwinding every handler on the stack.
  std::function<void()> on_end;
  bool ended() const { return ended_; }

  ScreenElements& elements() { return elements_; }
  const ScreenElements& elements() const { return elements_; }
  FileTable& files() { return files_; }
  int screen_rows() const { return kScreenRows; }
  int screen_cols() const { return kScreenCols; }

  Form* active_form() const;
  // Visible forms, bottom to top.
  std::vector<Form*> z_order() const;
  const Frame& frame() const { return screen_.frame(); }

 private:
  // The entry points that tests and fuzz targets use and the program does not (see there).
  friend class testing::ApplicationAccess;
  // Loads and shows the start-up form without running the loop.
  void start(std::string_view startup_form);
  // Dispatches every scripted event as one batch, as the loop works off input that
  // has already arrived, then composes and presents the screen. Stops early after
  // end() (ended() tells). ScriptExhausted from a message box left waiting passes through, with
  // the frame still showing the box.
  void run_until_idle();
  // Dispatches one event (and presents the screen when something changed).
  void dispatch(const Event& event);

  // Draws what changed into the frame now (tests read it); the frame's touched rows gain the
  // rows drawn.
  const Frame& compose();
  // A frame drawn from nothing, with the frame that compose() keeps left as it is: what every
  // composition must equal.
  Frame compose_from_scratch() const;
  // Something changed since the last composition.
  bool needs_frame() const { return screen_.needs_frame(); }
  // What lies above the windows and takes input before them (drop-down lists, the control-box
  // menu, move/size, message boxes).
  const OverlayStack& overlays() const { return *overlays_; }

  // Works off events in batches, presenting the screen after each, until done() holds. Throws
  // ScriptExhausted when no input can arrive any more, with the frame still showing the modal
  // window.
  void run_modal(const std::function<bool()>& done) override;
  // Dispatches first and then every event that has already arrived, without drawing in between,
  // until none is left, end() or *done turns true (a modal loop's own end; the main loop has no
  // done). The caller draws.
  void work_off(const Event& first, const std::function<bool()>* done = nullptr);
  // One event to its window, no frame.
  void handle(const Event& event);
  // Composes and hands the frame to the terminal.
  void present();

  Terminal& terminal_;
  TerminalPort terminal_port_;
  ScreenDamage screen_;
  ScreenElements elements_;
  FileTable files_;
  bool ended_ = false;
  std::unique_ptr<OverlayStack> overlays_;
  std::unique_ptr<WindowManager> windows_;
  std::unique_ptr<Dispatcher> dispatcher_;
  std::unique_ptr<Composer> composer_;
};

}  // namespace tk
