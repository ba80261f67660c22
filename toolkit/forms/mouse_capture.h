#pragma once
// The one handle through which a control holds the mouse: from a press until its release, the
// drags and the release go to the holder wherever the pointer goes.

namespace tk {

class Control;
class Form;

class MouseCapture {
 public:
  void grant(Control& control) { holder_ = &control; }
  void release() { holder_ = nullptr; }
  Control* holder() const { return holder_; }
  // The form's window leaves the screen: none of its controls holds the mouse any more.
  void window_leaving(const Form& form);

 private:
  Control* holder_ = nullptr;
};

}  // namespace tk
