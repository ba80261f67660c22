#pragma once
// toolkit/overlays/: the overlay interface and stack, the control-box menu and move/size.
// Uses forms/ (a window's geometry among them), draw/ and the terminal layer's types.

// What lies above the windows for a while and takes input before them: an open drop-down list,
// the control-box menu, moving or sizing a window, a message box. Each is an overlay in the one
// stack that the dispatcher asks first (topmost first) and the composer draws last (bottom first).

#include "toolkit/draw/painter.h"
#include "toolkit/terminal/cell_grid.h"
#include "toolkit/terminal/event.h"

namespace tk {

class Form;
class ScreenElements;

// Whether an overlay used an event, or lets it go on to what lies below it.
enum class OverlayInput { Taken, Passed };

class Overlay {
 public:
  virtual ~Overlay() = default;

  virtual OverlayInput handle_key(const KeyEvent& key) = 0;
  // Screen coordinates.
  virtual OverlayInput handle_mouse(const MouseEvent& mouse) = 0;
  // Draws only the cells inside clip. An overlay whose window the composer draws anyway (a
  // message box) draws nothing here.
  virtual void draw(CellGrid& grid, const ScreenElements& elements, const Rect& clip) const = 0;
  // The screen cells that draw() writes as things are now; empty when it writes none. The
  // composer remembers them, so that what an overlay covered is drawn again when it moves or
  // closes.
  virtual Rect bounds() const = 0;

  // The window it belongs to; when that window leaves the screen, the overlay closes.
  virtual const Form* owner() const = 0;
  // Non-null for a modal overlay: this window keeps the activation until the overlay is
  // answered, and no other window gets input meanwhile. Every other overlay closes itself when
  // the activation moves.
  virtual Form* holds_activation() const { return nullptr; }
  // Keys the overlay passes on go to its window only; a paste goes nowhere.
  virtual bool holds_keyboard() const { return true; }
  virtual bool hides_caret() const { return false; }
  // Closes the overlay without a result (move/size puts the window back, a drop-down list keeps
  // the selection); it leaves the stack. A modal overlay ends only with its answer and ignores
  // this.
  virtual void dismiss() = 0;
};

}  // namespace tk
