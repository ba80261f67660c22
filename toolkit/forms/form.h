#pragma once
// toolkit/forms/: controls' base class, forms, form data, window modules, the paint order, and
// the narrow services a form and its controls are given (screen, terminal, window host, the
// mouse capture handle) with a window's geometry.
// Uses draw/ and the terminal layer's types; a form asks its window host to show, hide, unload it.

// A loaded window: its settings, its controls (built from the FormDef) and its focus. Forms are
// built, kept and destroyed by the window manager.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/errors.h"
#include "toolkit/forms/control.h"
#include "toolkit/forms/form_def.h"
#include "toolkit/forms/hit_rows.h"
#include "toolkit/forms/services.h"
#include "toolkit/forms/window_record.h"

namespace tk {

class FormBuilding;
class WindowManager;

// Form and control names match without regard to letter case.
bool same_name(std::string_view a, std::string_view b);

class Form {
 public:
  Form(const Services& services, const FormDef& def);
  ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }
  // What the form and its controls may use of the program around them.
  const Services& services() const { return services_; }
  const FormDef& def() const { return *def_; }

  // Settings.
  const std::string& caption() const { return caption_; }
  void set_caption(std::string_view caption);
  int top() const { return top_; }
  int left() const { return left_; }
  int height() const { return height_; }
  int width() const { return width_; }
  void set_top(int top);
  void set_left(int left);
  void move(int top, int left, int height, int width);
  int fore_color() const { return fore_; }
  int back_color() const { return back_; }
  FormBorder border() const { return def_->border; }
  bool has_control_box() const { return def_->control_box; }
  // A form in no window list (one a test builds on its own) is hidden and normal for good.
  WindowState window_state() const {
    return record_ != nullptr ? record_->state : WindowState::Normal;
  }
  void set_window_state(WindowState state);
  // Screen rectangle of the whole window and of its interior (the client area).
  Rect screen_rect() const { return Rect{top_, left_, height_, width_}; }
  // Inline: every control asks it to find itself on the screen.
  Rect client_screen_rect() const {
    return Rect{top_ + 1, left_ + 1, std::max(height_ - 2, 0), std::max(width_ - 2, 0)};
  }

  // Visibility and lifetime (the window host does the work).
  bool visible() const { return record_ != nullptr && record_->visible; }
  void show();  // modeless; brings the window to the front and activates it
  void hide();
  // Runs the unload event; ignored while an unload of this form runs. Called outside any
  // handler, the form is destroyed before this returns.
  void unload();
  bool is_active() const;
  bool unloading() const { return unloading_; }

  // Controls, by name without regard to letter case. Error 423 when there is none.
  Control& control(std::string_view name, int index = -1) const;
  Control* find_control(std::string_view name, int index = -1) const;
  template <class T>
  T& get(std::string_view name, int index = -1) const {
    auto* typed = dynamic_cast<T*>(&control(name, index));
    if (typed == nullptr) raise(err::kControlNotFound);
    return *typed;
  }
  // The elements of a control array in index order.
  std::vector<Control*> array(std::string_view name) const;
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  // The controls in the order they are drawn (see paint_order()), kept until a control is added,
  // moved or changes its container: every frame walks it.
  const std::vector<Control*>& painted() const;
  // Whether a control drawn after c (one of this form's, shown or not) may cover some of c's
  // cells; always true for a container that holds any.
  bool drawn_over(const Control& c) const {
    painted();
    return c.drawn_over_;
  }
  // The same, leaving out what c holds.
  bool drawn_over_from_beyond(const Control& c) const {
    painted();
    return c.drawn_over_from_beyond_;
  }
  // What c holds, at any depth, in paint order: it follows c in painted().
  std::span<Control* const> held_by(const Control& c) const {
    return std::span<Control* const>(painted()).subspan(c.painted_at_ + 1,
                                                        c.held_end_ - c.painted_at_ - 1);
  }
  // Which of painted() show on each row of the client area (shown or not as a property), kept
  // with painted().
  const HitRows& hit_rows() const;

  // Focus.
  Control* active_control() const { return focus_; }
  void set_focus_to(Control* control);  // runs lost and got focus; nullptr clears
  // Visible, enabled tab stops in tab-index order.
  std::vector<Control*> tab_order() const;
  // The first of them, or nullptr; without building the order, for every first activation.
  Control* first_in_tab_order() const;
  void focus_next(bool backwards);
  // The focus goes to the first tab stop whose tab index follows tab_index (wrapping round), as a
  // label's access key wants it.
  void focus_after_tab_index(int tab_index);
  // The command button marked as default, if any.
  Control* default_button() const;

  // Events.
  std::function<void()> on_load;
  std::function<void(int& cancel)> on_unload;
  // Ctrl+Insert: the text the window puts on the clipboard, empty when it shows nothing that
  // can be copied (the bell sounds then). Unset: the key goes to the focused control.
  std::function<std::string()> on_copy;

  // True while controls are being created or destroyed: no events are fired.
  bool building() const { return building_; }

  // --- Used by its controls ---
  // A control was hidden or disabled: a focus that it held moves on to the next tab stop.
  void control_became_unusable(Control& control);
  // A control moved, or into another container.
  void layout_changed() {
    painted_valid_ = false;
    hit_rows_valid_ = false;
    ++layout_;
  }
  // Changes whenever a control moves or changes its container.
  const std::uint32_t& layout() const { return layout_; }
  // Changes whenever a control is added, shows or hides, takes another caption, or comes to
  // draw with another screen element: where a change of an element shows is worked out anew.
  std::uint32_t element_uses() const { return element_uses_; }
  void element_uses_changed() { ++element_uses_; }

 private:
  // The lifecycle is the window manager's to run: it builds the form, shows, hides and unloads
  // it. Tests that build a form on its own do what its builder does.
  friend class WindowManager;
  friend class FormBuilding;
  // The window list's record of this window, which it alone writes, or nullptr once the form
  // has left the list: the form reads its visibility and state there, at no cost of a search.
  void set_record(WindowRecord* record) { record_ = record; }
  void set_unloading(bool unloading) { unloading_ = unloading; }
  bool shown_before() const { return shown_before_; }
  void set_shown_before() { shown_before_ = true; }
  void set_building(bool building) { building_ = building; }
  // Controls are added only while the form is being built.
  void add_control(std::unique_ptr<Control> control);

  Services services_;
  const FormDef* def_;
  std::string name_;
  std::string caption_;
  int top_, left_, height_, width_;
  int fore_, back_;
  WindowRecord* record_ = nullptr;
  Rect normal_rect_;  // the size to restore from minimised or maximised
  bool unloading_ = false;
  bool shown_before_ = false;
  bool building_ = true;
  std::vector<std::unique_ptr<Control>> controls_;
  mutable std::vector<Control*> painted_;
  mutable bool painted_valid_ = false;
  mutable HitRows hit_rows_;
  mutable bool hit_rows_valid_ = false;
  std::uint32_t layout_ = 1;
  std::uint32_t element_uses_ = 0;
  Control* focus_ = nullptr;
  // The control that holds the focus but has not had its got-focus event yet.
  Control* arriving_ = nullptr;

  Control* next_in_order(const std::vector<Control*>& order, int tab_index, bool backwards) const;
};

}  // namespace tk
