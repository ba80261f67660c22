#pragma once
// The base of every control: identity, geometry, the common properties and the event hooks.
// Each kind of control lives in toolkit/controls/ and overrides drawing and input handling.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/draw/painter.h"
#include "toolkit/forms/form_def.h"
#include "toolkit/forms/services.h"
#include "toolkit/terminal/event.h"

namespace tk {

class Form;
class ScreenElements;

// Shift state as key down reports it.
inline constexpr int kShiftMask = 1, kCtrlMask = 2, kAltMask = 4;

// The key codes that key down reports for the named keys. Backspace, Tab, Enter and Esc report
// the same codes to key press as characters.
namespace keycode {
inline constexpr int kBack = 8, kTab = 9, kReturn = 13, kShift = 16, kEscape = 27, kSpace = 32,
                     kPageUp = 33, kPageDown = 34, kEnd = 35, kHome = 36, kLeft = 37, kUp = 38,
                     kRight = 39, kDown = 40, kInsert = 45, kDelete = 46, kF1 = 112;
}  // namespace keycode

enum class MouseKind { Down, Up, Drag, DoubleClick, WheelUp, WheelDown };

// What the terminal reported, as a control hears it; a second press is told apart by the
// dispatcher, which counts presses.
constexpr MouseKind mouse_kind_of(MouseAction action) {
  switch (action) {
    case MouseAction::Press:
      return MouseKind::Down;
    case MouseAction::Release:
      return MouseKind::Up;
    case MouseAction::Drag:
      return MouseKind::Drag;
    case MouseAction::WheelUp:
      return MouseKind::WheelUp;
    case MouseAction::WheelDown:
      return MouseKind::WheelDown;
  }
  return MouseKind::Down;
}

// A mouse event in the control's own coordinates: (0, 0) is its top-left cell, border included.
// After a Down the control receives every Drag and the Up, even outside itself.
struct MouseInput {
  MouseKind kind = MouseKind::Down;
  int row = 0;
  int col = 0;
  int button = 0;
};

// What a control needs to draw itself.
struct DrawContext {
  const ScreenElements& elements;
  bool focused = false;      // the control has the focus and its form is active
  bool form_active = false;  // its form is the active window
};

class Control {
 public:
  Control(Form& form, const ControlDef& def);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // Identity.
  const std::string& name() const { return name_; }
  int index() const { return index_; }  // -1 unless an element of a control array
  ControlKind kind() const { return kind_; }
  Form& form() const { return *form_; }
  // The services of its form: the screen, the terminal, the window host, the overlays.
  const Services& services() const;
  Control* container() const { return container_; }  // nullptr: the form itself
  void set_container(Control* container);

  // Geometry in the container's interior, border included.
  int top() const { return top_; }
  int left() const { return left_; }
  int height() const { return height_; }
  int width() const { return width_; }
  void move(int top, int left, int height, int width);
  // Where the control is on the screen, and the part of it that its containers let show.
  Rect screen_rect() const;
  Rect visible_screen_rect() const;
  // The same in the form's client area, unclipped by its edges: worked out once for each layout
  // of the form, not for every frame, and moved with the window by adding its client area's
  // corner.
  Rect client_rect() const { return placement().rect; }
  Rect client_visible_rect() const { return placement().visible; }
  // The interior that children of a container are placed in, relative to the control.
  virtual Rect interior() const { return Rect{0, 0, height_, width_}; }

  // Common properties. Colours outside 0..15 raise error 380.
  const std::string& caption() const { return caption_; }
  virtual void set_caption(std::string_view caption);
  // Keeps the first keep characters of the caption and puts tail after them: a caption that
  // grows by a character at a time costs that character, not a copy of the whole text.
  void edit_caption(std::size_t keep, std::string_view tail);
  // The text property: a text box's text, a list's or combo box's selected line; others give the
  // caption.
  virtual std::string text() const { return caption_; }
  virtual void set_text(std::string_view text) { set_caption(text); }
  int fore_color() const { return fore_; }
  void set_fore_color(int colour);
  int back_color() const { return back_; }
  void set_back_color(int colour);
  bool visible() const { return visible_; }
  void set_visible(bool visible);
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool tab_stop() const { return tab_stop_; }
  void set_tab_stop(bool tab_stop);
  int tab_index() const { return tab_index_; }
  void set_tab_index(int tab_index) { tab_index_ = tab_index; }
  // Shown and enabled, and so are all its containers.
  bool effectively_visible() const;
  bool effectively_enabled() const;
  // What the user can reach with the keyboard or the mouse right now.
  bool usable() const { return effectively_visible() && effectively_enabled(); }

  // Moves the focus here (got/lost focus events run); ignored when the control cannot take it.
  void set_focus();
  bool has_focus() const;

  // Event hooks; unset hooks are simply not called.
  std::function<void()> on_click;
  std::function<void()> on_dbl_click;
  std::function<void()> on_got_focus;
  std::function<void()> on_lost_focus;
  std::function<void(int& key_code, int shift)> on_key_down;
  std::function<void(int& key_ascii)> on_key_press;

  // Whether text pasted while the control has the focus reaches it, as typed characters through
  // its key hooks. Text boxes take it; other controls ignore a paste unless they are set to.
  bool takes_paste() const { return takes_paste_; }
  void set_takes_paste(bool takes) { takes_paste_ = takes; }

  // --- Used by the toolkit itself ---
  virtual void draw(Painter& painter, const DrawContext& context) const = 0;
  // The screen elements that its drawings have read, one bit each, gathered over every drawing
  // so far: what it shows depends on no other element. A new one is told to its form.
  std::uint32_t drawn_elements() const { return drawn_elements_; }
  void add_drawn_elements(std::uint32_t elements) const {
    if ((elements & ~drawn_elements_) != 0) add_new_drawn_elements(elements);
  }
  // The part of the control (in its own coordinates) whose cells a change of these elements
  // (one bit each) can change: all of it, unless its drawing confines them to fewer cells.
  virtual Rect part_drawn_with(std::uint32_t elements) const {
    (void)elements;
    return Rect{0, 0, height_, width_};
  }
  // True when draw() writes every cell of the control's rectangle whatever lies beneath it, so
  // that a change inside it needs nothing beneath drawn first.
  virtual bool fills_its_rect() const { return false; }
  // Labels and frames never take the focus.
  virtual bool can_take_focus() const { return true; }
  // The focused control sees the key after the key hooks; returns whether it used it.
  // For a Char key, ch is the code as the key press hook left it (never 0); a key whose code the
  // hook changed arrives as a Char key with the new code, whatever key it was.
  virtual bool handle_key(const KeyEvent& key) {
    (void)key;
    return false;
  }
  virtual void handle_mouse(const MouseInput& mouse) { (void)mouse; }
  // Whether the key is the control's when it has the focus: the focused control gets the keys it
  // claims before its window does anything else with them, and the window's default button takes
  // an Enter that the control leaves. Every key but Enter is a control's.
  virtual bool claims_key(const KeyEvent& key) const { return key.key != Key::Enter; }
  // Enter belongs to the control, so the default button does not take it.
  bool uses_enter() const { return claims_key(KeyEvent{Key::Enter, 0, {}}); }
  // Reports itself with a click when its window is shown for the first time (a chosen option
  // button does).
  virtual bool clicks_on_first_show() const { return false; }
  // The focus has moved to another control: what only the focus kept open (a drop-down list)
  // closes. Runs before the lost-focus event.
  virtual void focus_moved_away() {}
  // Where the caret stands, in control coordinates, when the control shows one.
  virtual std::optional<std::pair<int, int>> caret() const { return std::nullopt; }
  // Runs the control's access key: a button clicks, an option button is chosen, a check box
  // toggles; the default moves the focus here. Labels move it to the next control.
  virtual void access_key_pressed() { set_focus(); }
  // The access-key letter (lower case) of the caption, or 0.
  virtual char access_key() const;
  // Does nothing while the form is being built or torn down.
  void fire_click();
  void fire_dbl_click();

 protected:
  // Everything that changes what the screen shows calls this: the control's own cells are drawn
  // again.
  void invalidate() const;
  // Only part (in the control's coordinates) changed.
  void invalidate(const Rect& part) const;
  // Runs with every invalidate: a control that also shows its state outside its rectangle (an
  // open drop-down list) marks that too.
  virtual void marked_beyond_itself() const {}

  // The colours of a caption written on the control's own back colour: the fore colour, or the
  // disabled-text element while disabled; the access key is marked only while enabled.
  struct CaptionAttrs {
    std::uint8_t text;
    std::uint8_t key;
  };
  CaptionAttrs caption_attrs(const ScreenElements& elements) const;
  // For part_drawn_with: whether elements is the access-key element alone, which colours nothing
  // but the key letter of a caption.
  static bool access_key_alone(std::uint32_t elements);
  // The cell of caption's key letter when the caption is written from (row, col) of the
  // control; empty when it has none.
  static Rect access_key_cell(std::string_view caption, int row, int col);

 private:
  void add_new_drawn_elements(std::uint32_t elements) const;

  // Its form works out with the paint order whether a control drawn after this one may cover
  // some of its cells.
  friend class Form;
  mutable bool drawn_over_ = true;
  // The same, leaving out what it holds; where it and what it holds lie in the paint order.
  mutable bool drawn_over_from_beyond_ = true;
  mutable std::size_t painted_at_ = 0;
  mutable std::size_t held_end_ = 0;

  Form* form_;
  // The form's layout counter, read without the form's definition.
  const std::uint32_t* form_layout_;
  Control* container_ = nullptr;
  std::string name_;
  int index_;
  ControlKind kind_;
  int top_, left_, height_, width_;
  std::string caption_;
  int fore_, back_;
  bool visible_, enabled_, tab_stop_;
  int tab_index_;
  bool takes_paste_ = false;
  mutable std::uint32_t drawn_elements_ = 0;

  struct Placement {
    Rect rect;
    Rect visible;
  };
  // Inline: finding the control under the pointer asks every control of a window.
  const Placement& placement() const {
    return placed_for_ == *form_layout_ ? placement_ : place_in_client();
  }
  const Placement& place_in_client() const;
  mutable Placement placement_;
  // The form's layout that placement_ was worked out for; 0: none yet.
  mutable std::uint32_t placed_for_ = 0;
};

}  // namespace tk
