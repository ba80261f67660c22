#pragma once
// The modal message box: a transient window of labels and command buttons, built from form data
// made at run time, drawn by the normal composition on top of every other window, and run in the
// application's modal loop until a button answers. As an overlay it keeps the activation and
// takes its own keys (Esc, the arrows, the buttons' letters) before its window does.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/application/application.h"
#include "toolkit/forms/form_def.h"
#include "toolkit/overlays/overlay.h"

namespace tk {

class MessageBox final : public Overlay {
 public:
  // Text lines longer than this are wrapped at a blank where there is one.
  static constexpr int kWrapColumns = 60;

  MessageBox(Application& app, std::string_view text, int buttons, std::string_view title);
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
  void draw(CellGrid&, const ScreenElements&, const Rect&) const override {}
  const Form* owner() const override { return form_.get(); }
  Form* holds_activation() const override { return form_.get(); }
  // Only an answer ends the box.
  void dismiss() override {}

 private:
  struct Button {
    std::string caption;
    int answer;
  };
  bool answers_key(const KeyEvent& key);
  void answer(int id);

  Application& app_;
  std::vector<Button> buttons_;
  int escape_answer_ = 0;  // 0: Esc does nothing
  std::string title_;
  std::vector<std::string> lines_;  // as label captions ("&" doubled)
  std::vector<ControlDef> control_defs_;
  FormDef def_;
  std::unique_ptr<Form> form_;
  Form* previous_active_ = nullptr;
  int result_ = 0;
  bool done_ = false;
};

}  // namespace tk
