// Only the damaged parts of the screen are drawn again, each through the whole z-order, so that
// what lies above a change is drawn over it.

#include "toolkit/compose/composer.h"

#include <algorithm>
#include <cstdint>

#include "toolkit/compose/marked_cells.h"
#include "toolkit/overlays/overlay_stack.h"
#include "toolkit/windows/window_chrome.h"
#include "toolkit/windows/window_frame.h"
#include "toolkit/windows/window_manager.h"

namespace tk {

namespace {

// Where c is drawn inside part of its form's client area (in screen cells): the cells of c that
// show there and the screen cell of its (0, 0). A control placed straight on the form, as most
// are, is compared in the client area's own coordinates, without working out where it lies on
// the screen unless it shows in the part.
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
        local_{part_.top - client.top, part_.left - client.left, part_.height, part_.width},
        whole_(part_ == part) {}
  bool empty() const { return part_.empty(); }
  // The part in the client area's own coordinates.
  const Rect& local() const { return local_; }
  // Whether c shows in the part.
  bool meets(const Control& c) const {
    if (c.container() == nullptr) {
      return c.top() < local_.bottom() && local_.top < c.top() + c.height() &&
             c.left() < local_.right() && local_.left < c.left() + c.width() && c.visible();
    }
    return c.client_visible_rect().overlaps(local_) && c.effectively_visible();
  }
  // Whether c shows in every cell of the part. A part that reaches outside the client area (as
  // the controls of a maximised window that its code moved are placed) is covered by none.
  bool covers(const Control& c) const {
    if (!whole_) return false;
    if (c.container() == nullptr) {
      return c.top() <= local_.top && c.top() + c.height() >= local_.bottom() &&
             c.left() <= local_.left && c.left() + c.width() >= local_.right() && c.visible();
    }
    return c.client_visible_rect().intersect(local_) == local_ && c.effectively_visible();
  }
  // Pre: meets(c).
  Placement place(const Control& c) const {
    if (c.container() == nullptr) {
      const Rect on_screen{client_.top + c.top(), client_.left + c.left(), c.height(), c.width()};
      return {on_screen.intersect(part_), on_screen.top, on_screen.left};
    }
    const Rect r = c.client_rect();
    const Rect v = c.client_visible_rect();
    const Rect visible{client_.top + v.top, client_.left + v.left, v.height, v.width};
    return {visible.intersect(part_), client_.top + r.top, client_.left + r.left};
  }

 private:
  Rect client_;
  Rect part_;
  Rect local_;
  bool whole_;
};

// Calls visit(c) for the controls of form that show on the rows of the part placer looks at,
// topmost first, until it returns false; the form keeps an index of them by row.
template <class Visit>
void topmost_first(const Form& form, const Placer& placer, Visit&& visit) {
  const std::vector<Control*>& painted = form.painted();
  const Rect& part = placer.local();
  form.hit_rows().topmost_first(part.top, part.bottom(),
                                [&](std::size_t i) { return visit(*painted[i]); });
}

}  // namespace

Rect Composer::Occluders::trimmed(Rect r) const {
  for (std::size_t i = 0; i < count && !r.empty(); ++i) {
    const Rect& o = rects[i];
    if (o.top <= r.top && o.bottom() >= r.bottom()) {
      // Across every row of r: what is left of it on one side is a rectangle.
      if (o.left <= r.left && o.right() > r.left) {
        const int right = r.right();
        r.left = std::min(o.right(), right);
        r.width = right - r.left;
      } else if (o.right() >= r.right() && o.left < r.right()) {
        r.width = std::max(o.left, r.left) - r.left;
      }
    } else if (o.left <= r.left && o.right() >= r.right()) {
      if (o.top <= r.top && o.bottom() > r.top) {
        const int bottom = r.bottom();
        r.top = std::min(o.bottom(), bottom);
        r.height = bottom - r.top;
      } else if (o.bottom() >= r.bottom() && o.top < r.bottom()) {
        r.height = std::max(o.top, r.top) - r.top;
      }
    }
  }
  return r;
}

void Composer::draw_form(CellGrid& grid, const Form& form, const Rect& area, const Cover* cover,
                         const Occluders& above) const {
  const bool is_active = windows_.active() == &form;
  if (form.window_state() == WindowState::Minimized) {
    const int slot = windows_.icon_slot(form);
    if (!icon_rect(slot).intersect(area).empty())
      draw_icon(grid, form, slot, elements_, is_active, area);
    return;
  }
  if (cover == nullptr || !cover->filled) {
    const Rect window = window_rect(form);
    const Rect with_shadow{window.top, window.left, window.height + kShadowRows,
                           window.width + kShadowCols};
    const Rect shown = above.trim(with_shadow.intersect(area));
    if (shown.empty()) return;
    draw_window(grid, form, elements_, is_active, shown);
  }
  const Placer placer(form.client_screen_rect(), area);
  if (placer.empty()) return;
  const Control* focused = is_active ? form.active_control() : nullptr;
  const auto draw = [&](const Control& c) {
    const Placement at = placer.place(c);
    const Rect clip = above.trim(at.clip);
    if (clip.empty()) return;
    Painter painter(grid, at.top, at.left, clip);
    elements_.take_reads();
    c.draw(painter, DrawContext{elements_, &c == focused, is_active});
    const std::uint32_t reads = elements_.take_reads();
    if (noting_reads_) c.add_drawn_elements(reads);
  };
  if (cover != nullptr && cover->listed) {
    for (std::size_t i = cover->count; i-- > 0;) draw(*cover->shown[i]);
    return;
  }
  for (const Control* c : form.painted()) {
    if (placer.meets(*c)) draw(*c);
  }
}

void Composer::place_caret(Frame& frame) const {
  // A hidden caret has no place: frames that show the same compare equal.
  frame.cursor_visible = false;
  frame.cursor_row = 0;
  frame.cursor_col = 0;
  if (!overlays_.empty() && overlays_.hides_caret()) return;
  const Form* form = windows_.active();
  if (form == nullptr || form->window_state() == WindowState::Minimized) return;
  const Control* c = form->active_control();
  if (c == nullptr) return;
  const auto caret = c->caret();
  if (!caret) return;
  // A window may reach past the screen's edge, and its caret with it.
  const Placer placer(form->client_screen_rect(), kWholeScreen);
  if (!placer.meets(*c)) return;
  const Placement at = placer.place(*c);
  const int row = at.top + caret->first;
  const int col = at.left + caret->second;
  if (!at.clip.contains(row, col)) return;
  frame.cursor_visible = true;
  frame.cursor_row = row;
  frame.cursor_col = col;
}

Composer::Cover Composer::cover_of(const Rect& area, const Control* marked_by) const {
  Cover cover;
  const std::vector<Form*>& stack = windows_.stack();
  for (std::size_t i = stack.size(); i-- > 0;) {
    const Form& form = *stack[i];
    if (!form.visible() || form.window_state() == WindowState::Minimized) continue;
    const Rect r = window_rect(form);
    // The frame and the filled client area hide every cell of the window's rectangle.
    if (r.height < 2 || r.width < 2 || r.intersect(area) != area) continue;
    cover.window = i;
    cover.hides_desktop = true;
    const Placer placer(form.client_screen_rect(), area);
    cover.listed = true;
    // Most often the control whose own cells changed fills the area, and nothing is drawn over
    // it: then it is all there is to draw.
    if (marked_by != nullptr && &marked_by->form() == &form && placer.covers(*marked_by) &&
        marked_by->fills_its_rect() && !form.drawn_over(*marked_by)) {
      cover.shown[cover.count++] = marked_by;
      cover.filled = true;
      return cover;
    }
    // Topmost first: the controls that show in the area down to the first that fills it, which
    // hides the client area and the controls beneath.
    topmost_first(form, placer, [&](const Control& c) {
      if (!placer.meets(c)) return true;
      if (cover.count == cover.shown.size()) {
        cover.listed = false;
      } else {
        cover.shown[cover.count++] = &c;
      }
      if (placer.covers(c) && c.fills_its_rect()) {
        cover.filled = true;
        return false;
      }
      return true;
    });
    // Too many to list: the window's controls are walked again, from its client area up.
    if (!cover.listed) cover.filled = false;
    return cover;
  }
  return cover;
}

void Composer::draw_windows(CellGrid& grid, const Rect& area, const Cover& cover) const {
  const std::vector<Form*>& stack = windows_.stack();
  // Each window draws its frame and fills its client area over whatever lies beneath: what a
  // window above hides in area is not drawn.
  std::array<std::size_t, Occluders::kMax> owner;
  std::array<Rect, Occluders::kMax> hidden;
  std::size_t count = 0;
  for (std::size_t i = stack.size(); i-- > cover.window + 1 && count < Occluders::kMax;) {
    const Form& form = *stack[i];
    if (!form.visible() || form.window_state() == WindowState::Minimized) continue;
    const Rect r = window_rect(form);
    if (r.height < 2 || r.width < 2) continue;
    const Rect inside = r.intersect(area);
    if (inside.empty()) continue;
    owner[count] = i;
    hidden[count++] = inside;
  }
  Occluders above{hidden.data(), count};
  for (std::size_t i = cover.window; i < stack.size(); ++i) {
    if (!stack[i]->visible()) continue;
    // The windows above i are those recorded first, topmost first.
    while (above.count > 0 && owner[above.count - 1] <= i) --above.count;
    draw_form(grid, *stack[i], area, i == cover.window && cover.hides_desktop ? &cover : nullptr,
              above);
  }
  // Most frames have no overlay open: no call to find that out.
  if (!overlays_.empty()) overlays_.draw(grid, elements_, area);
}

void Composer::draw_windows(CellGrid& grid, const Rect& area) const {
  draw_windows(grid, area, cover_of(area));
}

void Composer::repaint(CellGrid& grid, const Rect& area, const Control* marked_by) const {
  const Cover cover = cover_of(area, marked_by);
  if (!cover.hides_desktop) {
    // The desktop changes only with the element table or its screen copy, and either repaints
    // everything: the one drawn last is still the desktop.
    // A frame's side and its shadow are a few cells a row: too few for a call to copy each.
    if (area.width <= 4) {
      for (int row = area.top; row < area.bottom(); ++row) {
        const Cell* from = shown_desktop_.row_cells(row) + area.left;
        Cell* to = grid.row_cells(row) + area.left;
        for (int i = 0; i < area.width; ++i) to[i] = from[i];
      }
    } else {
      for (int row = area.top; row < area.bottom(); ++row) {
        std::copy_n(shown_desktop_.row_cells(row) + area.left, area.width,
                    grid.row_cells(row) + area.left);
      }
    }
  }
  draw_windows(grid, area, cover);
}

bool Composer::draw_alone(CellGrid& grid, const Rect& area, const Control& c) const {
  const Form& form = c.form();
  if (!c.fills_its_rect() || form.drawn_over_from_beyond(c) || !overlays_.empty() ||
      !c.effectively_visible())
    return false;
  const std::vector<Form*>& stack = windows_.stack();
  std::size_t i = stack.size();
  for (; i-- > 0 && stack[i] != &form;) {
    const Form& above = *stack[i];
    if (!above.visible()) continue;
    if (above.window_state() == WindowState::Minimized) {
      if (icon_rect(windows_.icon_slot(above)).overlaps(area)) return false;
      continue;
    }
    const Rect r = window_rect(above);
    if (Rect{r.top, r.left, r.height + kShadowRows, r.width + kShadowCols}.overlaps(area))
      return false;
  }
  if (i >= stack.size() || form.window_state() == WindowState::Minimized) return false;
  const bool is_active = windows_.active() == &form;
  const Control* focused = is_active ? form.active_control() : nullptr;
  const Rect client = form.client_screen_rect();
  draw_in(grid, client, c, area, DrawContext{elements_, &c == focused, is_active});
  if (!form.drawn_over(c)) return true;
  // What c holds shows inside its interior only: an area beside it (a frame's caption) is done.
  const Rect at = c.client_rect();
  const Rect inner = c.interior();
  if (Rect{client.top + at.top + inner.top, client.left + at.left + inner.left, inner.height,
           inner.width}
          .intersect(area)
          .empty())
    return true;
  // What c holds is drawn over it, in paint order, where it shows in the area.
  for (const Control* d : form.held_by(c)) {
    const Rect v = d->client_visible_rect();
    const Rect clip =
        Rect{client.top + v.top, client.left + v.left, v.height, v.width}.intersect(area);
    if (!clip.empty() && d->effectively_visible())
      draw_in(grid, client, *d, clip, DrawContext{elements_, d == focused, is_active});
  }
  return true;
}

void Composer::draw_in(CellGrid& grid, const Rect& client, const Control& c, const Rect& clip,
                       const DrawContext& context) const {
  const Rect at = c.client_rect();
  Painter painter(grid, client.top + at.top, client.left + at.left, clip);
  elements_.take_reads();
  c.draw(painter, context);
  const std::uint32_t reads = elements_.take_reads();
  if (noting_reads_) c.add_drawn_elements(reads);
}

void Composer::take_desktop_copy() {
  CellGrid screen = shown_desktop_;
  draw_windows(screen, kWholeScreen);
  desktop_copy_ = screen;
}

const Form* Composer::just_on_top(const DamageMarks& marks) const {
  const std::vector<Form*>& stack = windows_.stack();
  auto top = stack.rbegin();
  while (top != stack.rend() && !(*top)->visible()) ++top;
  if (top == stack.rend() || (*top)->window_state() == WindowState::Minimized) return nullptr;
  const Form* window = *top;
  const std::vector<const Form*>& marked = marks.windows();
  if (std::find(marked.begin(), marked.end(), window) == marked.end()) return nullptr;
  const Rect* before = places_.place_of(window);
  if (before != nullptr && before->overlaps(window_cover(windows_, *window))) return nullptr;
  return window;
}

template <bool kNoting>
void Composer::add_marks(const DamageMarks& marks, DamageRegion& damage, const Form* put_back) {
  const Form* held = kNoting ? beneath_.window() : nullptr;
  // What changed beneath the window whose cells are held (every mark but its own) is noted for
  // them.
  const auto note = [&](const Rect& r, const Form* from) {
    if (kNoting && from != held) beneath_.changed(r);
  };
  if (!marks.windows().empty()) {
    places_.visit_window_damage(windows_, marks.windows(),
                                [&](const Rect& r, const Form* form, bool before) {
                                  if (before && form == put_back) return;
                                  damage.add(r);
                                  // Where the held window was before, if elsewhere, it is no
                                  // longer: the screen beside its place changed there.
                                  note(r, before && !(r == beneath_.place()) ? nullptr : form);
                                });
  }
  const std::vector<const Form*>& windows = marks.windows();
  for (const Form* form : marks.frames()) {
    // A window marked whole has its frame and its focused control in the cells it covers now.
    if (!is_listed(windows_, form) ||
        std::find(windows.begin(), windows.end(), form) != windows.end())
      continue;
    if (!kNoting || form == held) {
      add_frame_cells(windows_, *form, damage);
      continue;
    }
    visit_frame_cells(windows_, *form, [&](const Rect& r, const Control* by) {
      damage.add(r, by);
      note(r, form);
    });
  }
  // Most frames have no overlay open, nor had one.
  if (!overlays_.empty() || places_.overlays_shown()) {
    if (!kNoting) {
      places_.add_overlay_damage(overlays_, marks.overlays(), damage);
    } else {
      DamageRegion cells;
      places_.add_overlay_damage(overlays_, marks.overlays(), cells);
      for (const Rect& r : cells) {
        damage.add(r);
        note(r, nullptr);
      }
    }
    places_.remember_overlays(overlays_);
  }
  const auto add_control = [&](const DamageMarks::ControlMark& mark) {
    const Rect r = marked_cells(mark);
    damage.add(r, mark.control);
    // A window's controls draw inside its client area, over what lies beneath it.
    if (kNoting) note(r, &mark.control->form());
  };
  if (windows.empty()) {
    for (const DamageMarks::ControlMark& mark : marks.controls()) add_control(mark);
    return;
  }
  for (const DamageMarks::ControlMark& mark : marks.controls()) {
    // As with its frame: a control of a window marked whole shows inside what the window covers.
    if (std::find(windows.begin(), windows.end(), &mark.control->form()) == windows.end())
      add_control(mark);
  }
  places_.remember_windows(windows_);
}

void Composer::add_marks_beneath(const DamageMarks& marks, Frame& frame, bool elements_changed) {
  if (beneath_.left(marks, windows_)) {
    add_marks<false>(marks, damage_, beneath_.window());
    const Rect place = beneath_.put_back(frame.grid, damage_);
    frame.touched.add_rows(place.top, place.bottom());
    return;
  }
  if (!beneath_.held() && !elements_changed) {
    if (const Form* arrived = just_on_top(marks)) {
      beneath_.keep(*arrived, window_cover(windows_, *arrived).intersect(kWholeScreen), frame.grid);
    }
  }
  if (beneath_.held()) {
    add_marks<true>(marks, damage_, nullptr);
  } else {
    add_marks<false>(marks, damage_, nullptr);
  }
}

const DamageRegion& Composer::damage_of(const DamageMarks& marks, Frame& frame,
                                        bool elements_changed) {
  damage_.clear();
  if (elements_changed) beneath_.drop();
  // Most frames have no window come, go or move, and no cells beneath one held.
  if (beneath_.held() || !marks.windows().empty()) {
    add_marks_beneath(marks, frame, elements_changed);
  } else {
    add_marks<false>(marks, damage_, nullptr);
  }
  return damage_;
}

void Composer::compose(Frame& frame, const DamageMarks& marks, ElementDamage& elements) {
  CellGrid& grid = frame.grid;
  if (marks.everything() || (!elements.empty() && elements.needs_whole_screen(overlays_))) {
    draw_desktop(grid, elements_, desktop_copy_ ? &*desktop_copy_ : nullptr);
    shown_desktop_ = grid;
    draw_windows(grid, kWholeScreen);
    frame.touched = RowSet::first(kScreenRows);
    beneath_.drop();
    places_.remember_windows(windows_);
    places_.remember_overlays(overlays_);
  } else {
    // The damage repaints what lies over the desktop from the one drawn last.
    if (!elements.empty() && elements.desktop_changed())
      draw_desktop(shown_desktop_, elements_, desktop_copy_ ? &*desktop_copy_ : nullptr);
    const DamageRegion& damage = damage_of(marks, frame, !elements.empty());
    for (const Rect& area : damage) {
      const Control* by = damage.marked_by(&area);
      if (by == nullptr || !draw_alone(grid, area, *by)) repaint(grid, area, by);
      frame.touched.add_rows(area.top, area.bottom());
    }
    if (!elements.empty()) {
      for (const ElementDamage::Area& area : elements.areas(windows_, damage)) {
        if (area.by == nullptr || !draw_alone(grid, area.rect, *area.by))
          repaint(grid, area.rect, area.by);
        frame.touched.add_rows(area.rect.top, area.rect.bottom());
      }
    }
  }
  place_caret(frame);
}

Frame Composer::compose_from_scratch() const {
  // What the controls learn of the elements they use must come from the compositions alone, or
  // a comparison with this frame would hide what they failed to learn.
  noting_reads_ = false;
  Frame frame;
  draw_desktop(frame.grid, elements_, desktop_copy_ ? &*desktop_copy_ : nullptr);
  draw_windows(frame.grid, kWholeScreen);
  place_caret(frame);
  noting_reads_ = true;
  return frame;
}

}  // namespace tk
