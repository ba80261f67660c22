/*
 * Keeps the properties every control shares and passes their changes on to the form and the
 * screen. Most setters return early when the value is unchanged; otherwise they store it and mark
 * the control's cells through invalidate. Geometry works differently: a change is reported to the
 * form as a layout change, and the position is worked out again when next read. The form must
 * outlive its controls, since even destruction reaches the screen through it.
 */
#include "toolkit/forms/control.h"

#include <algorithm>

#include "toolkit/draw/screen_elements.h"
#include "toolkit/errors.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/screen_service.h"
#include "toolkit/forms/window_host.h"

namespace tk {

namespace {

// Hands the colour back so that a setter can check and compare in one expression. The error is
// raised before anything is stored, so a refused 16 leaves the old colour in place.
int checked_colour(int colour) {
  if (colour < 0 || colour > 15) raise(err::kInvalidPropertyValue);
  return colour;
}

}  // namespace

// Colours from the definition are cut to their low four bits rather than refused, so 17 becomes 1.
Control::Control(Form& form, const ControlDef& def)
    : form_(&form),
      form_layout_(&form.layout()),
      name_(def.name),
      index_(def.index),
      kind_(def.kind),
      top_(def.top),
      left_(def.left),
      height_(def.height),
      width_(def.width),
      caption_(def.caption),
      fore_(def.fore & 15),
      back_(def.back & 15),
      visible_(def.visible),
      enabled_(def.enabled),
      tab_stop_(def.tab_stop),
      tab_index_(def.tab_index) {}

Control::~Control() {
  services().screen.forget(*this);
}

const Services& Control::services() const {
  return form_->services();
}

// The chain of containers must never loop, because placement and the effectively_ tests follow it
// until they reach a null container.
void Control::set_container(Control* container) {
  container_ = container;
  form_->layout_changed();
}

void Control::move(int top, int left, int height, int width) {
  top_ = top;
  left_ = left;
  height_ = height;
  width_ = width;
  form_->layout_changed();
  // What the control covered and what it holds moved with it, and may now lie over others or no
  // longer: rare enough to draw its window again (an open drop-down list that follows it is the
  // composer's to find).
  services().screen.mark_window(*form_);
}

// Asking the container for its placement first brings the whole chain up to date. With a container
// at (5, 10) whose interior starts at (1, 1), a control at (2, 3) lands at (8, 14). Clipping to
// the container's visible part as well as its interior carries the limits of outer containers
// inwards.
const Control::Placement& Control::place_in_client() const {
  const Rect own{top_, left_, height_, width_};
  if (container_ == nullptr) {
    placement_ = Placement{own, own};
  } else {
    const Placement& outer = container_->placement();
    const Rect inner = container_->interior();
    const Rect interior{outer.rect.top + inner.top, outer.rect.left + inner.left, inner.height,
                        inner.width};
    const Rect rect{interior.top + top_, interior.left + left_, height_, width_};
    placement_ = Placement{rect, rect.intersect(outer.visible.intersect(interior))};
  }
  // Marks the cache as current; placement() reuses it until the form's layout number differs.
  placed_for_ = form_->layout();
  return placement_;
}

Rect Control::screen_rect() const {
  const Rect client = form_->client_screen_rect();
  const Rect r = client_rect();
  return Rect{client.top + r.top, client.left + r.left, r.height, r.width};
}

Rect Control::visible_screen_rect() const {
  const Rect client = form_->client_screen_rect();
  const Rect r = client_visible_rect();
  return Rect{client.top + r.top, client.left + r.left, r.height, r.width}.intersect(client);
}

// Through add_drawn_elements this runs only for a bit not yet seen, and bits are never cleared, so
// the form hears at most 32 times from one control.
void Control::add_new_drawn_elements(std::uint32_t elements) const {
  drawn_elements_ |= elements;
  form_->element_uses_changed();
}

void Control::set_caption(std::string_view caption) {
  if (caption_ == caption) return;
  caption_ = std::string(caption);
  form_->element_uses_changed();
  invalidate();
}

// Clamping keep stops compare from throwing and resize from padding the text: on "abc", a keep of
// 9 counts as 3. The tail must not point into the caption itself, which is cut before the tail is
// added. Overrides of set_caption do not run here.
void Control::edit_caption(std::size_t keep, std::string_view tail) {
  keep = std::min(keep, caption_.size());
  if (caption_.size() == keep + tail.size() && caption_.compare(keep, tail.size(), tail) == 0) {
    return;
  }
  caption_.resize(keep);
  caption_ += tail;
  form_->element_uses_changed();
  invalidate();
}

void Control::set_fore_color(int colour) {
  if (checked_colour(colour) == fore_) return;
  fore_ = colour;
  invalidate();
}

void Control::set_back_color(int colour) {
  if (checked_colour(colour) == back_) return;
  back_ = colour;
  invalidate();
}

void Control::set_visible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  form_->element_uses_changed();
  invalidate();
  // Comes after the flag is stored, so that usable() already answers false if the form asks.
  if (!visible) form_->control_became_unusable(*this);
}

void Control::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  invalidate();
  if (!enabled) form_->control_became_unusable(*this);
}

void Control::set_tab_stop(bool tab_stop) {
  tab_stop_ = tab_stop;
}

bool Control::effectively_visible() const {
  for (const Control* c = this; c != nullptr; c = c->container_) {
    if (!c->visible_) return false;
  }
  return true;
}

bool Control::effectively_enabled() const {
  for (const Control* c = this; c != nullptr; c = c->container_) {
    if (!c->enabled_) return false;
  }
  return true;
}

void Control::set_focus() {
  // A request that cannot be met is ignored rather than raised: window code moves the focus
  // freely (also while its form is still hidden) and must not fail for it.
  if (!can_take_focus() || !effectively_visible() || !effectively_enabled()) return;
  if (!form_->visible() || form_->building()) return;
  form_->set_focus_to(this);
}

bool Control::has_focus() const {
  return form_->active_control() == this;
}

char Control::access_key() const {
  return access_key_of(caption_);
}

void Control::fire_click() {
  if (form_->building() || !on_click) return;
  // Spans the whole handler, ending also when an exception leaves it and is caught further up.
  HandlerScope scope(services().windows);
  on_click();
}

void Control::fire_dbl_click() {
  if (form_->building() || !on_dbl_click) return;
  HandlerScope scope(services().windows);
  on_dbl_click();
}

void Control::invalidate() const {
  services().screen.mark(*this);
  marked_beyond_itself();
}

void Control::invalidate(const Rect& part) const {
  services().screen.mark(*this, part);
  marked_beyond_itself();
}

// An exact match, not a bit test: any further element in the mask may colour other cells, so the
// answer is then false.
bool Control::access_key_alone(std::uint32_t elements) {
  return elements == std::uint32_t{1} << ScreenElements::kAccessKey;
}

// A key letter at column 2 of a caption written from column 4 gives the cell at column 6.
Rect Control::access_key_cell(std::string_view caption, int row, int col) {
  const int key = access_key_column(caption);
  if (key < 0) return Rect{};
  return Rect{row, col + key, 1, 1};
}

// Goes by the control's own enabled flag, not its containers'. While disabled, both attributes are
// equal, so the key letter does not stand out.
Control::CaptionAttrs Control::caption_attrs(const ScreenElements& elements) const {
  if (!enabled()) {
    const std::uint8_t disabled =
        make_attr(elements.byte(ScreenElements::kDisabledText), back_color());
    return {disabled, disabled};
  }
  const std::uint8_t text = make_attr(fore_color(), back_color());
  // A caption without an access key draws nothing with the access-key element, and must not
  // count among what a change of it repaints.
  if (!may_mark_access_key(caption_)) return {text, text};
  return {text, make_attr(elements.byte(ScreenElements::kAccessKey), back_color())};
}

}  // namespace tk
