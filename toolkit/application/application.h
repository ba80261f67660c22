#pragma once
// toolkit/application/: the application, its loops and run_program.
// Uses every other folder of the toolkit; window modules and app/ use it.

// The toolkit's application: the registry of window modules and the loaded forms, the single
// event loop, message boxes, the screen element table, the file table and the bell. It owns the
// window manager (z-order, activation, icons), the dispatcher (where input goes) and the
// composer (what the screen shows).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/compose/damage_region.h"
#include "toolkit/draw/screen_elements.h"
#include "toolkit/files/files.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/window_module.h"
#include "toolkit/terminal/terminal.h"

namespace tk {

class Composer;
class Dispatcher;
class Overlay;
class OverlayStack;
class WindowManager;

// Message box button sets and answers.
inline constexpr int kMbOk = 0, kMbYesNoCancel = 3, kMbYesNo = 4;
inline constexpr int kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7;

// Thrown by end() and caught by run(): the program ends at once.
struct EndProgram {};
// Thrown when a headless script runs out inside a modal loop (a message box waiting for an
// answer that will never come).
struct ScriptExhausted {};

class Application {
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
  void load(std::string_view name) { form(name); }
  // Unload event (with its cancel flag), then the form is destroyed once the current handler
  // returns. Ignored while the same form is already being unloaded.
  void unload(Form& form);
  void show(Form& form);
  void hide(Form& form);

  // Loads and shows the start-up form, then dispatches events until end() or until the terminal
  // is exhausted. Returns the exit status (0).
  int run(std::string_view startup_form);
  // For tests: loads and shows the start-up form without running the loop.
  void start(std::string_view startup_form);
  // For tests: dispatches every scripted event as one batch, as the loop works off input that
  // has already arrived, then composes and presents the screen. Stops early after
  // end() (ended() tells). ScriptExhausted from a message box left waiting passes through, with
  // the frame still showing the box.
  void run_until_idle();
  // Dispatches one event (and presents the screen when something changed).
  void dispatch(const Event& event);
  // Dispatches first and then every event that has already arrived, without drawing in between,
  // until none is left, end() or done turns true (a modal loop's own end; an empty done never
  // ends it early). The caller draws.
  void work_off(const Event& first, const std::function<bool()>& done);

  // Modal message box, centred; returns the answer (kIdOk, kIdYes, ...). While it is open no
  // other window gets input. Throws ScriptExhausted when no input can arrive any more.
  int msg_box(std::string_view text, int buttons, std::string_view title);
  // While a paste is delivered, the bells of its refused characters are one bell at its end.
  void beep();
  // F1, unless a message box, a menu or a drop-down list holds the keyboard. Unset: F1 goes
  // to the active window as any other key.
  std::function<void()> on_help_key;
  // Ends the program at once: files closed, no unload events. Throws EndProgram.
  [[noreturn]] void end();
  bool ended() const { return ended_; }

  ScreenElements& elements() { return elements_; }
  const ScreenElements& elements() const { return elements_; }
  FileTable& files() { return files_; }
  int screen_rows() const { return kScreenRows; }
  int screen_cols() const { return kScreenCols; }

  Form* active_form() const;
  // Visible forms, bottom to top.
  std::vector<Form*> z_order() const;
  // The whole screen is drawn again and compared with what the terminal shows: after a change
  // of the element table, a resize, a resume, or when the user asks for it (Ctrl+L).
  void invalidate() { damage_.add_everything(); }
  // Only the screen cells of r changed; whatever lies above them is drawn again over them.
  void invalidate(const Rect& r) { damage_.add(r); }
  void invalidate(const Rect& r, const Control& by) { damage_.add(r, &by); }
  // Draws what changed into the frame now (tests read it); the frame's touched rows gain the
  // rows drawn.
  const Frame& compose();
  // A frame drawn from nothing, with the frame that compose() keeps left as it is: what every
  // composition must equal.
  Frame compose_from_scratch() const;
  const Frame& frame() const { return frame_; }
  Terminal& terminal() { return terminal_; }

  // Held while the toolkit runs window code (handlers, loads, unloads, dispatch). A form unloaded
  // meanwhile is destroyed only when the outermost scope ends, so that no handler's form (and no
  // std::function being run) disappears under it.
  class HandlerScope {
   public:
    explicit HandlerScope(Application& app);
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

   private:
    Application& app_;
  };

  // Modal windows (message boxes). The form becomes a window above every other, holding the
  // activation and all input through its overlay until close_modal; whatever held the mouse or
  // the keyboard lets go.
  void open_modal(Form& form, Overlay& overlay);
  // How many modal windows have opened so far: a paste compares it around each key it delivers.
  std::uint64_t modal_windows_opened() const { return modal_windows_opened_; }
  // The window leaves the screen; back, the window that was active before, gets the activation
  // (or the topmost window when back is gone).
  void close_modal(Form& form, Overlay& overlay, Form* back);
  // Works off events in batches, presenting the screen after each, until done() holds. Throws
  // ScriptExhausted when no input can arrive any more, with the frame still showing the modal
  // window.
  void run_modal(const std::function<bool()>& done);

  // What lies above the windows and takes input before them (drop-down lists, the control-box
  // menu, move/size, message boxes).
  OverlayStack& overlays() { return *overlays_; }
  // Something changed since the last composition.
  bool needs_frame() const { return !damage_.empty(); }
  // Composes and hands the frame to the terminal.
  void present();
  // While a paste is delivered, the bells of its refused characters are held back, and
  // whether one rang is kept, so that the paste rings once at its end.
  void hold_bells() {
    holding_bells_ = true;
    bell_held_ = false;
  }
  void release_bells() { holding_bells_ = false; }
  // A bell was held back since hold_bells().
  bool bell_held() const { return bell_held_; }

  // --- Used by Form ---
  // The form was minimised, maximised or restored: activation and icons follow.
  void window_state_changed(Form& form);

 private:
  static DamageRegion everything_damaged() {
    DamageRegion all;
    all.add_everything();
    return all;
  }
  bool scope_free() const { return scope_depth_ == 0; }
  void destroy_doomed();
  // The form leaves the screen for good: nothing refers to it any more.
  void forget(Form& form);
  // One event to its window, no frame.
  void handle(const Event& event);

  Terminal& terminal_;
  ScreenElements elements_;
  FileTable files_;
  std::vector<WindowModule*> modules_;
  // Forms made from modules, in load order; the registry that form(name) searches.
  std::vector<std::unique_ptr<Form>> loaded_;
  // Unloaded forms wait here until no handler runs any more.
  std::vector<std::unique_ptr<Form>> doomed_;
  int scope_depth_ = 0;
  std::unique_ptr<OverlayStack> overlays_;
  std::unique_ptr<WindowManager> windows_;
  std::unique_ptr<Dispatcher> dispatcher_;
  std::unique_ptr<Composer> composer_;
  Frame frame_;
  DamageRegion damage_ = everything_damaged();
  bool ended_ = false;
  std::uint64_t modal_windows_opened_ = 0;
  bool holding_bells_ = false;
  bool bell_held_ = false;
};

}  // namespace tk
