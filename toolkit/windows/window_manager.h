#pragma once
// toolkit/windows/: the window manager with its one window list, the form builder, window
// chrome, control-box commands and their overlays, and the message box.
// Uses controls/ (to build forms), overlays/, forms/, draw/ and the terminal layer's types.

// The windows of the program, in one list that owns every one of them, message boxes included,
// bottom to top: which forms are loaded, their z-order, which one is active, the icons of
// minimised windows, presses on a window's own parts and the commands of its control box. It is
// the forms' window host: it shows, hides and unloads them, and destroys an unloaded one once no
// handler runs any more.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "toolkit/forms/form.h"
#include "toolkit/forms/mouse_capture.h"
#include "toolkit/forms/screen_service.h"
#include "toolkit/forms/services.h"
#include "toolkit/forms/terminal_service.h"
#include "toolkit/forms/window_host.h"
#include "toolkit/forms/window_module.h"
#include "toolkit/overlays/overlay_stack.h"
#include "toolkit/windows/window_chrome.h"
#include "toolkit/windows/window_overlays.h"

namespace tk {

class WindowManager final : public WindowHost {
 public:
  WindowManager(ScreenService& screen, TerminalService& terminal, OverlayStack& overlays);
  // Every window goes without events, before the modules' state it points into.
  ~WindowManager() override;
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  // The module's form becomes loadable by its name. The module outlives every form made from it.
  void add_module(WindowModule& module) { modules_.push_back(&module); }
  // A reference to a form: loads it (controls, then its load event) when it is not loaded.
  // Error 423 when no module has that name.
  Form& form(std::string_view name);
  // The loaded form, or nullptr; never loads. Message boxes have no name to be found by.
  Form* find_form(std::string_view name) const;

  // A modal window (a message box) built from def, which outlives it, hidden until open_modal.
  Form& build_modal(const FormDef& def);
  // The window shows above every other, holding the activation and all input through its
  // overlay until close_modal; whatever held the mouse or the keyboard lets go.
  void open_modal(Form& form, Overlay& overlay);
  // The window is destroyed; back, the window that was active before, gets the activation
  // straight away (or the topmost window when back is gone).
  void close_modal(Form& form, Overlay& overlay, Form* back);
  // How many modal windows have opened so far: a paste compares it around each key it delivers.
  std::uint64_t modal_windows_opened() const { return modal_windows_opened_; }

  // The window host.
  void show(Form& form) override;
  void hide(Form& form) override;
  void unload(Form& form) override;
  void window_state_changed(Form& form) override;
  Form* active() const override { return active_; }
  void enter_handler() override { ++handlers_running_; }
  void leave_handler() override;

  // Unloaded forms wait to be destroyed until no handler runs; the loop calls this between
  // events, mostly with none waiting.
  void destroy_unloaded() {
    if (handlers_running_ == 0 && !unloaded_.empty()) destroy_waiting();
  }

  // Every window, bottom to top, hidden ones included.
  const std::vector<Form*>& stack() const { return order_; }
  // Visible windows, bottom to top.
  std::vector<Form*> z_order() const;
  // The overlays that do not hold the activation close when it moves.
  void activate(Form* form);
  // The same for a window that may already be the active one, as a restored or maximised window
  // is: its focus is set up as at an activation.
  void reactivate(Form& form);
  // The topmost visible form other than leaving, preferring windows that are not minimised.
  Form* next_visible(const Form* leaving) const;
  // Below the modal windows, which stay above every other while they are open.
  void bring_to_front(Form& form);
  int icon_slot(const Form& form) const;
  // The form whose window or icon lies under the cell, topmost first.
  Form* form_at(int row, int col) const;
  // The topmost modal window (a message box), which alone gets input while it is open; nullptr
  // when none is.
  Form* confining_form() const;
  // The control that holds the mouse between a press and its release.
  MouseCapture& capture() { return capture_; }

  // A left press on the window's own parts (title bar, control box, buttons, size corner) or on
  // an icon. confined: input is held by this window (a message box), which neither moves nor
  // sizes then.
  void press_on_window(Form& form, ChromeHit hit, const MouseEvent& mouse, bool double_click,
                       bool confined);
  void open_control_menu(Form& form);
  void run_menu_command(Form& form, MenuCommand command);

 private:
  // Marks every window shown as an icon, or hidden while it is one: their slots follow from
  // each other.
  void damage_icons();
  // One window: the form and the record the window manager keeps of it. The record has an
  // address of its own, which the form keeps while the list is restacked.
  struct Window {
    std::unique_ptr<Form> form;
    std::unique_ptr<WindowRecord> record;
  };

  // The one form builder: the form's controls from its data, put in their containers.
  std::unique_ptr<Form> build(const FormDef& def);
  // The built form joins the list on top, hidden, with its record.
  Form& add_window(std::unique_ptr<Form> form, bool modal);
  Window* find(const Form& form);
  const Window* find(const Form& form) const;
  // The window leaves the screen for good, or for now: the mouse, its overlays and the activation
  // let go of it. This is the one leaving notice.
  void leaving(Form& form);
  // The window leaves the list; its form waits in unloaded_ for the handlers to return.
  std::unique_ptr<Form> remove(Form& form);
  void order_changed();
  // Pre: no handler runs. Destroys the unloaded forms.
  void destroy_waiting();

  ScreenService& screen_;
  OverlayStack& overlays_;
  Services services_;
  std::vector<WindowModule*> modules_;
  // Bottom to top; order_ is the forms of it in the same order, for the composition to walk.
  std::vector<Window> windows_;
  std::vector<Form*> order_;
  std::vector<std::unique_ptr<Form>> unloaded_;
  int handlers_running_ = 0;
  int icons_made_ = 0;
  std::uint64_t modal_windows_opened_ = 0;
  Form* active_ = nullptr;
  MouseCapture capture_;
  ControlMenuOverlay menu_;
  MoveSizeOverlay move_size_;
};

}  // namespace tk
