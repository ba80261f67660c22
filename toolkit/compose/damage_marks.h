#pragma once
// What changed since the last composition, as the parts that changed name it: controls (with
// the part of each, in its own coordinates), windows, window frames and overlays, or everything.
// The composer alone turns them into screen cells.

#include <vector>

#include "toolkit/draw/painter.h"

namespace tk {

class Control;
class Form;
class Overlay;

class DamageMarks {
 public:
  struct ControlMark {
    const Control* control;
    Rect part;  // in the control's coordinates; whole: the control's rectangle
    bool whole;
  };

  // Once everything is drawn again, nothing else needs keeping.
  void add_everything() {
    everything_ = true;
    controls_.clear();
    windows_.clear();
    frames_.clear();
    overlays_.clear();
  }
  bool everything() const { return everything_; }
  void add(const Control& control);
  void add(const Control& control, const Rect& part);
  void add_window(const Form& form) { add_once(windows_, &form); }
  void add_window_frame(const Form& form) { add_once(frames_, &form); }
  void add_overlay(const Overlay& overlay) { add_once(overlays_, &overlay); }
  void forget(const Control& control);

  bool empty() const {
    return !everything_ && controls_.empty() && windows_.empty() && frames_.empty() &&
           overlays_.empty();
  }
  void clear();

  const std::vector<ControlMark>& controls() const { return controls_; }
  // The forms and overlays may be gone since they were marked: only compare these pointers with
  // the live ones.
  const std::vector<const Form*>& windows() const { return windows_; }
  const std::vector<const Form*>& frames() const { return frames_; }
  const std::vector<const Overlay*>& overlays() const { return overlays_; }

 private:
  template <class T>
  void add_once(std::vector<const T*>& marked, const T* item) {
    if (everything()) return;
    for (const T* m : marked) {
      if (m == item) return;
    }
    marked.push_back(item);
  }

  bool everything_ = false;
  std::vector<ControlMark> controls_;
  std::vector<const Form*> windows_;
  std::vector<const Form*> frames_;
  std::vector<const Overlay*> overlays_;
};

}  // namespace tk
