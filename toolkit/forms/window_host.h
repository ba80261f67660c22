#pragma once
// What a form may ask of whoever keeps the windows (the window manager): to be shown, hidden or
// unloaded, to have its new state followed, and to be kept alive while its handlers run.

namespace tk {

class Form;

class WindowHost {
 public:
  virtual ~WindowHost() = default;

  // Modeless: the window comes to the front and is activated.
  virtual void show(Form& form) = 0;
  virtual void hide(Form& form) = 0;
  // Unload event (with its cancel flag), then the form is destroyed once the current handler
  // returns. Ignored while the same form is already being unloaded.
  virtual void unload(Form& form) = 0;
  // The form was minimised, maximised or restored: activation and icons follow.
  virtual void window_state_changed(Form& form) = 0;
  virtual Form* active() const = 0;

  // Window code runs between these: a form unloaded meanwhile is destroyed only after the
  // outermost handler has returned. Use HandlerScope.
  virtual void enter_handler() = 0;
  virtual void leave_handler() = 0;
};

// Held while the toolkit runs window code (handlers, loads, unloads, dispatch), so that no
// handler's form (and no std::function being run) disappears under it.
class HandlerScope {
 public:
  explicit HandlerScope(WindowHost& host) : host_(host) { host_.enter_handler(); }
  ~HandlerScope() { host_.leave_handler(); }
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;

 private:
  WindowHost& host_;
};

}  // namespace tk
