/*
 * Keeps a list of overlay pointers, the last pushed on top, and hands input, drawing and closing
 * requests to them. Input and closing walk a copy from the top down and look each entry up in the
 * live list first, since a handler may change that list. Drawing walks the live list from the
 * bottom up, so upper overlays paint over lower ones.
 */
#include "toolkit/overlays/overlay_stack.h"

#include <algorithm>

namespace tk {

namespace {

// The overlays as they are now, topmost first: what a handler removes on the way is skipped.
template <class F>
OverlayInput route(const std::vector<Overlay*>& stack, const OverlayStack& live, F&& handle) {
  // Pushing or erasing can invalidate iterators into the live vector, so the loop needs its own
  // copy. An overlay pushed by a handler is not in the copy and does not see the current event.
  const std::vector<Overlay*> snapshot(stack.rbegin(), stack.rend());
  for (Overlay* overlay : snapshot) {
    if (!live.contains(*overlay)) continue;
    if (handle(*overlay) == OverlayInput::Taken) return OverlayInput::Taken;
  }
  return OverlayInput::Passed;
}

}  // namespace

void OverlayStack::push(Overlay& overlay) {
  if (!contains(overlay)) stack_.push_back(&overlay);
}

void OverlayStack::remove(const Overlay& overlay) {
  // std::remove only shifts the kept pointers forward; erase then cuts off the tail. An overlay
  // that is not in the stack changes nothing.
  stack_.erase(std::remove(stack_.begin(), stack_.end(), &overlay), stack_.end());
}

bool OverlayStack::contains(const Overlay& overlay) const {
  return std::find(stack_.begin(), stack_.end(), &overlay) != stack_.end();
}

OverlayInput OverlayStack::route_key(const KeyEvent& key) {
  return route(stack_, *this, [&](Overlay& o) { return o.handle_key(key); });
}

OverlayInput OverlayStack::route_mouse(const MouseEvent& mouse) {
  return route(stack_, *this, [&](Overlay& o) { return o.handle_mouse(mouse); });
}

void OverlayStack::draw(CellGrid& grid, const ScreenElements& elements, const Rect& clip) const {
  for (const Overlay* overlay : stack_) overlay->draw(grid, elements, clip);
}

Form* OverlayStack::confining_form() const {
  // Overlays that hold no activation are skipped, so one lying above a modal overlay does not hide
  // its form.
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    if (Form* form = (*it)->holds_activation()) return form;
  }
  return nullptr;
}

bool OverlayStack::holds_keyboard() const {
  return std::any_of(stack_.begin(), stack_.end(),
                     [](const Overlay* o) { return o->holds_keyboard(); });
}

bool OverlayStack::hides_caret() const {
  return std::any_of(stack_.begin(), stack_.end(),
                     [](const Overlay* o) { return o->hides_caret(); });
}

void OverlayStack::dismiss_transient() {
  const std::vector<Overlay*> snapshot(stack_.rbegin(), stack_.rend());
  for (Overlay* overlay : snapshot) {
    if (contains(*overlay) && overlay->holds_activation() == nullptr) overlay->dismiss();
  }
}

void OverlayStack::window_leaving(const Form& form) {
  const std::vector<Overlay*> snapshot(stack_.rbegin(), stack_.rend());
  for (Overlay* overlay : snapshot) {
    if (contains(*overlay) && overlay->owner() == &form) overlay->dismiss();
  }
}

}  // namespace tk
