#pragma once
// The modal message box: a transient window of labels and command buttons, built from form data
// made at run time by the window manager's form builder and kept in its window list, drawn by
// the normal composition on top of every other window, and run in the loop's modal loop until a
// button answers. As an overlay it keeps the activation and takes its own keys (Esc, the arrows,
// the buttons' letters) before its window does.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/forms/form_def.h"
#include "toolkit/overlays/overlay.h"

namespace tk {

class Form;
class WindowManager;

// Message box button sets and answers.
inline constexpr int kMbOk = 0, kMbYesNoCancel = 3, kMbYesNo = 4;
inline constexpr int kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7;

// The loop that a modal window runs in: events are worked off until done() holds.
class ModalLoop {
 public:
  virtual void run_modal(const std::function<bool()>& done) = 0;

 protected:
  ~ModalLoop() = default;
};

class MessageBox final : public Overlay {
 public:
  // Text lines longer than this are wrapped at a blank where there is one.
  static constexpr int kWrapColumns = 60;

  MessageBox(WindowManager& windows, ModalLoop& loop, std::string_view text, int buttons,
             std::string_view title);
  ~MessageBox() override;
  MessageBox(const MessageBox&) = delete;
  MessageBox& operator=(const MessageBox&) = delete;

  // Runs the nested loop; returns the answer (kIdOk, kIdYes, ...). Throws ScriptExhausted when
  // no input can arrive any more.
  int run();

  // The lines of text as shown: split at line breaks and wrapped.
  static std::vector<std::string> wrap(std::string_view text, int columns);

  OverlayInput handle_key(const KeyEvent& key) override;
  OverlayInput handle_mouse(const MouseEvent&) override { return OverlayInput::Passed; }
  // Its window is drawn with the others.
  void draw(CellGrid&, const ScreenElements&, const Rect&) const override {}
  Rect bounds() const override { return Rect{}; }
  const Form* owner() const override { return form_; }
  Form* holds_activation() const override { return form_; }
  // Only an answer ends the box.
  void dismiss() override {}

 private:
  struct Button {
    std::string caption;
    int answer;
  };
  // The form data: the lines of text as labels, the buttons in a row below them.
  void lay_out();
  void add_text_labels(int width, int text_width);
  void add_buttons(int top, int width);
  bool answers_key(const KeyEvent& key);
  void answer(int id);

  WindowManager& windows_;
  ModalLoop& loop_;
  std::vector<Button> buttons_;
  int escape_answer_ = 0;  // 0: Esc does nothing
  std::string title_;
  std::vector<std::string> lines_;  // as label captions ("&" doubled)
  std::vector<ControlDef> control_defs_;
  FormDef def_;
  // Owned by the window list, which destroys it when the box closes.
  Form* form_ = nullptr;
  Form* previous_active_ = nullptr;
  int result_ = 0;
  bool done_ = false;
};

}  // namespace tk
