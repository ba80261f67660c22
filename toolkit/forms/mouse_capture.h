#pragma once
// The one handle through which a control holds the mouse: from a press until its release, the
// drags and the release go to the holder wherever the pointer goes. The grip says what of the
// holder the press took, so that a part of a control needs no hold of its own.

namespace tk {

class Control;
class Form;

class MouseCapture {
 public:
  // The control as a whole, or the thumb of the scroll bar of its lines, whose drags move the
  // view wherever the pointer goes.
  enum class Grip { Control, ScrollThumb };

  void grant(Control& control, Grip grip = Grip::Control) {
    holder_ = &control;
    grip_ = grip;
  }
  void release() {
    holder_ = nullptr;
    grip_ = Grip::Control;
  }
  Control* holder() const { return holder_; }
  bool holds(const Control& control, Grip grip) const {
    return holder_ == &control && grip_ == grip;
  }
  // The form's window leaves the screen: none of its controls holds the mouse any more.
  void window_leaving(const Form& form);

 private:
  Control* holder_ = nullptr;
  Grip grip_ = Grip::Control;
};

}  // namespace tk
