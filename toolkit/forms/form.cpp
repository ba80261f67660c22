#include "toolkit/forms/form.h"

#include <algorithm>

#include "toolkit/forms/paint_order.h"
#include "toolkit/forms/screen_service.h"
#include "toolkit/forms/window_host.h"

namespace tk {

bool same_name(std::string_view a, std::string_view b) {
  // Letter case as the "C" locale folds it, a to z only. Folded here: a call to the C library's
  // toupper for every character cost more than the rest of a lookup by name.
  const auto upper = [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
  };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

Form::Form(const Services& services, const FormDef& def)
    : services_(services),
      def_(&def),
      name_(def.name),
      caption_(def.caption),
      top_(def.top),
      left_(def.left),
      height_(def.height),
      width_(def.width),
      fore_(def.fore & 15),
      back_(def.back & 15),
      normal_rect_{def.top, def.left, def.height, def.width} {
  // The builder adds the defined controls next: room for them at once, not grown one by one.
  controls_.reserve(def.controls.size());
}

Form::~Form() {
  building_ = true;
  focus_ = nullptr;
  // Latest first; no control's destructor looks at its container or runs an event.
  painted_.clear();
  while (!controls_.empty()) controls_.pop_back();
}

void Form::set_caption(std::string_view caption) {
  if (caption_ == caption) return;
  caption_ = std::string(caption);
  services_.screen.mark_window_frame(*this);
}

void Form::set_top(int top) {
  move(top, left_, height_, width_);
}
void Form::set_left(int left) {
  move(top_, left, height_, width_);
}

void Form::move(int top, int left, int height, int width) {
  top_ = top;
  left_ = left;
  height_ = std::max(height, 2);
  width_ = std::max(width, 2);
  if (window_state() == WindowState::Normal) normal_rect_ = Rect{top_, left_, height_, width_};
  services_.screen.mark_window(*this);
}

void Form::set_window_state(WindowState state) {
  if (record_ == nullptr || state == record_->state) return;
  if (record_->state == WindowState::Normal) normal_rect_ = Rect{top_, left_, height_, width_};
  record_->state = state;
  const Rect r =
      state == WindowState::Maximized ? Rect{0, 0, kScreenRows, kScreenCols} : normal_rect_;
  top_ = r.top;
  left_ = r.left;
  height_ = r.height;
  width_ = r.width;
  services_.screen.mark_window(*this);
  services_.windows.window_state_changed(*this);
}

void Form::show() {
  services_.windows.show(*this);
}
void Form::hide() {
  services_.windows.hide(*this);
}
// The form may be gone when this returns (unloaded outside any handler).
void Form::unload() {
  services_.windows.unload(*this);
}
bool Form::is_active() const {
  return services_.windows.active() == this;
}

// With the default index of -1, elements of a control array are not found by name alone; the index
// must match exactly.
Control* Form::find_control(std::string_view name, int index) const {
  for (const auto& c : controls_) {
    if (c->index() == index && same_name(c->name(), name)) return c.get();
  }
  return nullptr;
}

Control& Form::control(std::string_view name, int index) const {
  Control* c = find_control(name, index);
  if (c == nullptr) raise(err::kControlNotFound);
  return *c;
}

std::vector<Control*> Form::array(std::string_view name) const {
  std::vector<Control*> elements;
  for (const auto& c : controls_) {
    if (c->index() >= 0 && same_name(c->name(), name)) elements.push_back(c.get());
  }
  std::stable_sort(elements.begin(), elements.end(),
                   [](const Control* a, const Control* b) { return a->index() < b->index(); });
  return elements;
}

void Form::add_control(std::unique_ptr<Control> control) {
  controls_.push_back(std::move(control));
  element_uses_changed();
  painted_valid_ = false;
  hit_rows_valid_ = false;
}

namespace {

Rect rect_of(const Control& c) {
  return Rect{c.top(), c.left(), c.height(), c.width()};
}

}  // namespace

const std::vector<Control*>& Form::painted() const {
  if (painted_valid_) return painted_;
  painted_ = paint_order(*this);
  // A control on the form is followed in paint order by what it holds, then by the next control
  // on the form. Whatever follows that run lies inside a later control on the form, so the run's
  // first control answers for the whole run what is drawn over it from beyond; inside the run,
  // each control is compared with those after it there, in the cells they can show.
  for (auto run = painted_.begin(); run != painted_.end();) {
    const Control& outermost = **run;
    const auto run_end = std::find_if(run + 1, painted_.end(),
                                      [](const Control* c) { return c->container() == nullptr; });
    const bool covered_beyond = std::any_of(run_end, painted_.end(), [&](const Control* later) {
      return later->container() == nullptr && rect_of(*later).overlaps(rect_of(outermost));
    });
    if (run + 1 == run_end) {
      // A control that holds none, as most are: nothing of its own run is drawn over it.
      outermost.painted_at_ = static_cast<std::size_t>(run - painted_.begin());
      outermost.held_end_ = outermost.painted_at_ + 1;
      outermost.drawn_over_from_beyond_ = covered_beyond;
      outermost.drawn_over_ = covered_beyond;
      run = run_end;
      continue;
    }
    for (auto it = run; it != run_end; ++it) {
      const Control& c = **it;
      const Rect shown = c.client_visible_rect();
      const auto overlaps = [&](const Control* later) {
        return later->client_visible_rect().overlaps(shown);
      };
      // What c holds follows it at once.
      const auto held_end = std::find_if(it + 1, run_end, [&](const Control* later) {
        for (const Control* up = later->container(); up != nullptr; up = up->container()) {
          if (up == &c) return false;
        }
        return true;
      });
      c.painted_at_ = static_cast<std::size_t>(it - painted_.begin());
      c.held_end_ = static_cast<std::size_t>(held_end - painted_.begin());
      c.drawn_over_from_beyond_ = covered_beyond || std::any_of(held_end, run_end, overlaps);
      c.drawn_over_ = c.drawn_over_from_beyond_ || std::any_of(it + 1, held_end, overlaps);
    }
    run = run_end;
  }
  painted_valid_ = true;
  return painted_;
}

const HitRows& Form::hit_rows() const {
  if (!hit_rows_valid_) {
    hit_rows_.build(painted());
    hit_rows_valid_ = true;
  }
  return hit_rows_;
}

void Form::set_focus_to(Control* control) {
  if (control == focus_) return;
  HandlerScope scope(services_.windows);
  Control* old = focus_;
  // A control that a lost-focus handler passes over never had the focus announced, so it does
  // not lose it either.
  const bool old_was_announced = old != arriving_;
  focus_ = control;
  arriving_ = control;
  // Each shows whether it has the focus, and the default button whether Enter is its: that
  // changes only when the focus moves between a control that uses Enter and one that leaves it.
  if (old != nullptr) services_.screen.mark(*old);
  if (control != nullptr) services_.screen.mark(*control);
  const auto leaves_enter = [](const Control* c) { return c == nullptr || !c->uses_enter(); };
  if (leaves_enter(old) != leaves_enter(control)) {
    if (Control* button = default_button()) services_.screen.mark(*button);
  }
  if (old != nullptr) old->focus_moved_away();
  if (building_) return;
  if (old != nullptr && old_was_announced && old->on_lost_focus) old->on_lost_focus();
  // A lost-focus handler that moved the focus elsewhere has the last word.
  if (focus_ != control) return;
  arriving_ = nullptr;
  if (control != nullptr && control->on_got_focus) control->on_got_focus();
}

namespace {

bool is_tab_stop(const Control& c) {
  return c.can_take_focus() && c.tab_stop() && c.usable();
}

}  // namespace

std::vector<Control*> Form::tab_order() const {
  std::vector<Control*> order;
  for (const auto& c : controls_) {
    if (is_tab_stop(*c)) order.push_back(c.get());
  }
  std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
    return a->tab_index() < b->tab_index();
  });
  return order;
}

Control* Form::first_in_tab_order() const {
  // The order is stable: of equal tab indexes, the control made first.
  Control* first = nullptr;
  for (const auto& c : controls_) {
    if (is_tab_stop(*c) && (first == nullptr || c->tab_index() < first->tab_index()))
      first = c.get();
  }
  return first;
}

// Needs order sorted by tab index. With indices 1, 3 and 5, forwards from 3 gives 5 and from 5
// wraps to 1; backwards from 1 wraps to 5. Controls with an index equal to tab_index are passed
// over unless the wrap lands on them.
Control* Form::next_in_order(const std::vector<Control*>& order, int tab_index,
                             bool backwards) const {
  if (order.empty()) return nullptr;
  if (!backwards) {
    for (Control* c : order) {
      if (c->tab_index() > tab_index) return c;
    }
    return order.front();
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if ((*it)->tab_index() < tab_index) return *it;
  }
  return order.back();
}

void Form::focus_next(bool backwards) {
  const std::vector<Control*> order = tab_order();
  if (order.empty()) return;
  Control* next = nullptr;
  const auto it = std::find(order.begin(), order.end(), focus_);
  if (it != order.end()) {
    const auto pos = it - order.begin();
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    // Stepping back adds n - 1 rather than subtracting 1, so the remainder never goes negative:
    // from position 0 of 3, (0 + 2) % 3 is 2.
    next = order[static_cast<std::size_t>((pos + (backwards ? n - 1 : 1)) % n)];
  } else if (focus_ != nullptr) {
    // The focused control is not a tab stop itself, so its tab index serves as the starting point.
    next = next_in_order(order, focus_->tab_index(), backwards);
  } else {
    next = backwards ? order.back() : order.front();
  }
  next->set_focus();
}

void Form::focus_after_tab_index(int tab_index) {
  if (Control* next = next_in_order(tab_order(), tab_index, false)) next->set_focus();
}

Control* Form::default_button() const {
  // Which button is the default is a part of the form's definition, not of a control's state.
  for (const ControlDef& c : def_->controls) {
    if (c.kind == ControlKind::CommandButton && c.is_default) return find_control(c.name, c.index);
  }
  return nullptr;
}

// Call this after the control's flag has changed: tab_order() tests usability, and would otherwise
// still offer the control that is going away.
void Form::control_became_unusable(Control& control) {
  if (building_ || focus_ == nullptr) return;
  // Hiding or disabling a frame takes the focus from the controls inside it too.
  bool holds_focus = false;
  for (const Control* c = focus_; c != nullptr; c = c->container()) {
    if (c == &control) holds_focus = true;
  }
  if (!holds_focus) return;
  const std::vector<Control*> order = tab_order();
  if (Control* next = next_in_order(order, focus_->tab_index(), false)) {
    set_focus_to(next);
  } else {
    // No tab stop is left, so the focus is cleared instead of staying on a control the user cannot
    // reach.
    set_focus_to(nullptr);
  }
}

}  // namespace tk
