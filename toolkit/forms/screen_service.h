#pragma once
// What a form or a control may ask of the screen: that cells be drawn again, and what was drawn.

#include "toolkit/draw/painter.h"
#include "toolkit/terminal/cell_grid.h"

namespace tk {

class Control;

class ScreenService {
 public:
  virtual ~ScreenService() = default;

  // The whole screen is drawn again and compared with what the terminal shows: after a change of
  // the element table, a resize, a resume, or when the user asks for it (Ctrl+L).
  virtual void invalidate() = 0;
  // Only the screen cells of r changed; whatever lies above them is drawn again over them.
  virtual void invalidate(const Rect& r) = 0;
  // The same for cells that control by alone shows, so that the composition can start from it.
  virtual void invalidate(const Rect& r, const Control& by) = 0;
  // The screen as last composed.
  virtual const Frame& frame() const = 0;
};

}  // namespace tk
