// Only the damaged parts of the screen are drawn again, each through the whole z-order, so that
// what lies above a change is drawn over it.

#include "toolkit/compose/composer.h"

#include <algorithm>

#include "toolkit/overlays/overlay_stack.h"
#include "toolkit/windows/window_chrome.h"
#include "toolkit/windows/window_frame.h"
#include "toolkit/windows/window_manager.h"

namespace tk {

namespace {

// Where c is drawn inside part of its form's client area (in screen cells): the cells of c that
// show there, empty when none do, and the screen cell of its (0, 0). A control placed straight
// on the form, as most are, is compared in the client area's own coordinates, without working
// out where it lies on the screen unless it is drawn.
struct Placement {
  Rect clip;
  int top = 0;
  int left = 0;
};
class Placer {
 public:
  Placer(const Rect& client, const Rect& part)
      : client_(client),
        part_(part.intersect(client)),
        local_{part_.top - client.top, part_.left - client.left, part_.height, part_.width} {}
  bool empty() const { return part_.empty(); }
  Placement operator()(const Control& c) const {
    if (c.container() == nullptr) {
      if (c.top() >= local_.bottom() || c.top() + c.height() <= local_.top ||
          c.left() >= local_.right() || c.left() + c.width() <= local_.left || !c.visible())
        return {};
      const Rect on_screen{client_.top + c.top(), client_.left + c.left(), c.height(), c.width()};
      return {on_screen.intersect(part_), on_screen.top, on_screen.left};
    }
    const Rect clip = c.visible_screen_rect().intersect(part_);
    if (clip.empty() || !c.effectively_visible()) return {};
    const Rect r = c.screen_rect();
    return {clip, r.top, r.left};
  }
  // Whether c shows in every cell of the part.
  bool covers(const Control& c) const {
    if (c.container() == nullptr) {
      return c.top() <= local_.top && c.top() + c.height() >= local_.bottom() &&
             c.left() <= local_.left && c.left() + c.width() >= local_.right() && c.visible();
    }
    return c.visible_screen_rect().intersect(part_) == part_ && c.effectively_visible();
  }

 private:
  Rect client_;
  Rect part_;
  Rect local_;
};

}  // namespace

void Composer::draw_form(CellGrid& grid, const Form& form, const Rect& area,
                         const Control* first) const {
  const bool is_active = windows_.active() == &form;
  if (form.window_state() == WindowState::Minimized) {
    const int slot = windows_.icon_slot(form);
    if (!icon_rect(slot).intersect(area).empty())
      draw_icon(grid, form, slot, elements_, is_active, area);
    return;
  }
  if (first == nullptr) {
    const Rect window = window_rect(form);
    const Rect with_shadow{window.top, window.left, window.height + kShadowRows,
                           window.width + kShadowCols};
    if (with_shadow.intersect(area).empty()) return;
    draw_window(grid, form, elements_, is_active, area);
  }
  const Placer place(form.client_screen_rect(), area);
  if (place.empty()) return;
  const Control* focused = is_active ? form.active_control() : nullptr;
  bool reached = first == nullptr;
  for (const Control* c : form.painted()) {
    // The controls beneath first are hidden by it.
    if (!reached) {
      if (c != first) continue;
      reached = true;
    }
    const Placement at = place(*c);
    if (at.clip.empty()) continue;
    Painter painter(grid, at.top, at.left, at.clip);
    c->draw(painter, DrawContext{elements_, c == focused, is_active});
  }
}

void Composer::place_caret(Frame& frame) const {
  // A hidden caret has no place: frames that show the same compare equal.
  frame.cursor_visible = false;
  frame.cursor_row = 0;
  frame.cursor_col = 0;
  if (overlays_.hides_caret()) return;
  const Form* form = windows_.active();
  if (form == nullptr || form->window_state() == WindowState::Minimized) return;
  const Control* c = form->active_control();
  if (c == nullptr || !c->effectively_visible()) return;
  const auto caret = c->caret();
  if (!caret) return;
  const Rect r = c->screen_rect();
  const int row = r.top + caret->first;
  const int col = r.left + caret->second;
  // A window may reach past the screen's edge, and its caret with it.
  if (!CellGrid::inside(row, col) || !c->visible_screen_rect().contains(row, col)) return;
  frame.cursor_visible = true;
  frame.cursor_row = row;
  frame.cursor_col = col;
}

Composer::Cover Composer::cover_of(const Rect& area) const {
  const std::vector<Form*>& stack = windows_.stack();
  for (std::size_t i = stack.size(); i-- > 0;) {
    const Form& form = *stack[i];
    if (!form.visible() || form.window_state() == WindowState::Minimized) continue;
    const Rect r = window_rect(form);
    const Rect client{r.top + 1, r.left + 1, r.height - 2, r.width - 2};
    if (r.height < 2 || r.width < 2 || client.intersect(area) != area) continue;
    // The topmost control that fills the area hides the client area and the controls beneath.
    const Control* top = nullptr;
    const Placer place(form.client_screen_rect(), area);
    for (const Control* c : form.painted()) {
      if (place.covers(*c) && c->fills_its_rect()) top = c;
    }
    return Cover{i, top, true};
  }
  return Cover{};
}

void Composer::draw_windows(CellGrid& grid, const Rect& area, const Cover& cover) const {
  const std::vector<Form*>& stack = windows_.stack();
  for (std::size_t i = cover.window; i < stack.size(); ++i) {
    if (!stack[i]->visible()) continue;
    draw_form(grid, *stack[i], area, i == cover.window ? cover.control : nullptr);
  }
  overlays_.draw(grid, elements_, area);
}

void Composer::draw_windows(CellGrid& grid, const Rect& area) const {
  draw_windows(grid, area, cover_of(area));
}

void Composer::repaint(CellGrid& grid, const Rect& area) const {
  const Cover cover = cover_of(area);
  // The desktop changes only with the element table or its screen copy, and either repaints
  // everything: the one drawn last is still the desktop.
  if (!cover.hides_desktop) {
    for (int row = area.top; row < area.bottom(); ++row) {
      std::copy_n(shown_desktop_.row_cells(row) + area.left, area.width,
                  grid.row_cells(row) + area.left);
    }
  }
  draw_windows(grid, area, cover);
}

void Composer::take_desktop_copy() {
  CellGrid screen = shown_desktop_;
  draw_windows(screen, kWholeScreen);
  desktop_copy_ = screen;
}

void Composer::compose(Frame& frame, const DamageRegion& damage) {
  CellGrid& grid = frame.grid;
  if (damage.everything()) {
    draw_desktop(grid, elements_, desktop_copy_ ? &*desktop_copy_ : nullptr);
    shown_desktop_ = grid;
    draw_windows(grid, kWholeScreen);
    frame.touched = RowSet::first(kScreenRows);
  } else {
    for (const Rect& area : damage) {
      repaint(grid, area);
      frame.touched.add_rows(area.top, area.bottom());
    }
  }
  place_caret(frame);
}

Frame Composer::compose_from_scratch() const {
  Frame frame;
  draw_desktop(frame.grid, elements_, desktop_copy_ ? &*desktop_copy_ : nullptr);
  draw_windows(frame.grid, kWholeScreen);
  place_caret(frame);
  return frame;
}

}  // namespace tk
