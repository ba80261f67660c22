#pragma once
// What a form, a control, a window or an overlay may ask of the screen: that what it shows be
// drawn again, and what was drawn. Each names only itself (a control also the part of it, in its
// own coordinates); where that lies on the screen, and what it covered before, is the composer's
// to work out.

#include "toolkit/draw/painter.h"
#include "toolkit/terminal/cell_grid.h"

namespace tk {

class Control;
class Form;
class Overlay;

class ScreenService {
 public:
  virtual ~ScreenService() = default;

  // The whole screen is drawn again and compared with what the terminal shows: when the desktop
  // becomes a copy of the screen. A change of the element table goes to the screen damage on its
  // own and redraws only what was drawn with the element.
  virtual void invalidate() = 0;
  // What the control shows changed: all of it, or only part (in the control's coordinates,
  // border included).
  virtual void mark(const Control& control) = 0;
  virtual void mark(const Control& control, const Rect& part) = 0;
  // The window was shown, hidden, moved, sized, restacked, minimised or restored: the cells it
  // covered when last drawn and those it covers now, shadow or icon included.
  virtual void mark_window(const Form& form) = 0;
  // Only the window's frame changed (its activation or its caption): its border, title bar and
  // shadow, or its icon, and the control that shows the focus.
  virtual void mark_window_frame(const Form& form) = 0;
  // The overlay opened, changed or closed: the cells it covered when last drawn and its bounds.
  virtual void mark_overlay(const Overlay& overlay) = 0;
  // The control is destroyed with its window, which was marked when it left the screen: its own
  // marks are dropped.
  virtual void forget(const Control& control) = 0;
  // The screen as last composed.
  virtual const Frame& frame() const = 0;
};

}  // namespace tk
