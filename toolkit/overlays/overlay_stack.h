#pragma once
// The overlays above the windows, bottom to top. Overlays are owned elsewhere (the window
// manager, a combo box, a message box) and push and remove themselves.

#include <vector>

#include "toolkit/overlays/overlay.h"

namespace tk {

class OverlayStack {
 public:
  // On top; an overlay already in the stack stays where it is.
  void push(Overlay& overlay);
  void remove(const Overlay& overlay);
  bool contains(const Overlay& overlay) const;
  bool empty() const { return stack_.empty(); }
  // Bottom to top.
  const std::vector<Overlay*>& items() const { return stack_; }

  // Topmost first, until one takes the event. An overlay may remove itself, or others, while it
  // handles it.
  OverlayInput route_key(const KeyEvent& key);
  OverlayInput route_mouse(const MouseEvent& mouse);
  // Bottom first.
  void draw(CellGrid& grid, const ScreenElements& elements, const Rect& clip) const;

  // The window of the topmost modal overlay, which alone gets input; nullptr when none is open.
  Form* confining_form() const;
  bool holds_keyboard() const;
  bool hides_caret() const;

  // The activation moved: every overlay but a modal one closes.
  void activation_moved() { dismiss_transient(); }
  void dismiss_transient();
  // The window leaves the screen (hidden, unloaded): its overlays close.
  void window_leaving(const Form& form);

 private:
  std::vector<Overlay*> stack_;
};

}  // namespace tk
