#pragma once
// toolkit/compose/: the composer, the damage region it repaints and the screen service that
// gathers that damage.
// Uses draw/, forms/, windows/ (z-order, chrome) and overlays/; never the application.

// Drawing the screen into the frame: the desktop, the windows bottom to top with their
// controls, what lies above the windows (open drop-down lists, the control-box menu) and the
// caret.

#include <array>
#include <cstddef>
#include <optional>

#include "toolkit/compose/cells_beneath.h"
#include "toolkit/compose/damage_marks.h"
#include "toolkit/compose/damage_region.h"
#include "toolkit/compose/element_damage.h"
#include "toolkit/compose/shown_places.h"
#include "toolkit/draw/screen_elements.h"
#include "toolkit/terminal/cell_grid.h"

namespace tk {

class Control;
struct DrawContext;
class Form;
class OverlayStack;
class WindowManager;

class Composer {
 public:
  Composer(const WindowManager& windows, const OverlayStack& overlays,
           const ScreenElements& elements)
      : windows_(windows), overlays_(overlays), elements_(elements) {}
  Composer(const Composer&) = delete;
  Composer& operator=(const Composer&) = delete;

  // Draws what the marks cover, and what was drawn with a changed screen element, into the
  // frame; the frame's touched rows gain the rows drawn.
  void compose(Frame& frame, const DamageMarks& marks, ElementDamage& elements);
  // A frame drawn from nothing: what every composition must equal.
  Frame compose_from_scratch() const;
  // Everything above the desktop inside area: the visible windows bottom to top, then the
  // overlays (open drop-down lists, the control-box menu) bottom to top.
  void draw_windows(CellGrid& grid, const Rect& area) const;

  // Element 7 became 0: the screen as it is now becomes the desktop. The copy is the desktop as
  // it was last drawn, under the windows as they are now: the last composed frame alone could
  // still show a window that the running handler has just hidden, and composing the desktop
  // anew would already leave out the wallpaper that the screen shows.
  void take_desktop_copy();
  // The pattern was set again: the copy is no longer shown.
  void drop_desktop_copy() { desktop_copy_.reset(); }

 private:
  // Where drawing an area starts: the topmost window whose rectangle holds it (everything
  // beneath is hidden by its frame and its filled client area), and in it the controls that show in
  // the area, topmost first, down to the first that fills every cell of it (which hides the
  // window's chrome, its client area and the controls beneath).
  struct Cover {
    std::size_t window = 0;  // in the window manager's stack
    bool hides_desktop = false;
    // Whether shown holds every control of the window to draw; when more show in the area, the
    // window is drawn in full.
    bool listed = false;
    // Whether the last of shown fills the area.
    bool filled = false;
    std::array<const Control*, 8> shown{};
    std::size_t count = 0;
  };
  // The rectangles of windows above the one drawn, inside the area drawn: each is drawn whole
  // over what lies beneath it. The topmost few are kept; more only hide less.
  struct Occluders {
    static constexpr std::size_t kMax = 4;
    const Rect* rects;
    std::size_t count;
    // r without what they hide of it where what is left stays a rectangle: a side that one of
    // them covers across the whole of r; empty when one holds all of r.
    Rect trim(const Rect& r) const { return count == 0 ? r : trimmed(r); }
    Rect trimmed(Rect r) const;
  };
  // marked_by: the control that marked the area alone, if known.
  Cover cover_of(const Rect& area, const Control* marked_by = nullptr) const;
  // Each draws only the cells inside area. A form with a cover draws only what it lists.
  void draw_form(CellGrid& grid, const Form& form, const Rect& area, const Cover* cover,
                 const Occluders& above) const;
  void draw_windows(CellGrid& grid, const Rect& area, const Cover& cover) const;
  // The desktop as last drawn and everything above it, inside area.
  void repaint(CellGrid& grid, const Rect& area, const Control* marked_by) const;
  // Draws c, and what it holds over it, alone inside area (within c's place) when nothing else
  // shows there: c is shown and fills its rectangle, nothing else of its window is drawn over
  // it, and no window above and no overlay reaches area. Returns false, having drawn nothing,
  // otherwise.
  bool draw_alone(CellGrid& grid, const Rect& area, const Control& c) const;
  // Draws c inside clip, c placed in its form's client area (client, on the screen).
  void draw_in(CellGrid& grid, const Rect& client, const Control& c, const Rect& clip,
               const DrawContext& context) const;
  void place_caret(Frame& frame) const;
  // The screen cells of everything marked, into damage_; and where the windows and overlays
  // are now. The cells beneath the window on top are taken from the frame when it has just come
  // there, and put back into it when it leaves. elements_changed: they may look otherwise now.
  const DamageRegion& damage_of(const DamageMarks& marks, Frame& frame, bool elements_changed);
  // Those of every mark; put_back's old place is left out. kNoting: what changed beneath the
  // window whose cells are held (every mark but its own) is noted for them.
  template <bool kNoting>
  void add_marks(const DamageMarks& marks, DamageRegion& damage, const Form* put_back);
  // The same when a window came, went or moved, or cells beneath one are held: those cells are
  // taken, noted or put back.
  void add_marks_beneath(const DamageMarks& marks, Frame& frame, bool elements_changed);
  // The window on top when it has just come there, over nothing of itself, with nothing above
  // the windows: what the frame shows in its place is what lies beneath it.
  const Form* just_on_top(const DamageMarks& marks) const;

  const WindowManager& windows_;
  const OverlayStack& overlays_;
  const ScreenElements& elements_;
  // The screen copy shown as the desktop while element 7 is 0.
  std::optional<CellGrid> desktop_copy_;
  // The desktop as the last composition drew it, under every window.
  CellGrid shown_desktop_;
  // Whether drawing a control adds the elements it read to what the control is known to use.
  mutable bool noting_reads_ = true;
  ShownPlaces places_;
  CellsBeneath beneath_;
  // Kept from frame to frame, not made anew for each.
  DamageRegion damage_;
};

}  // namespace tk
