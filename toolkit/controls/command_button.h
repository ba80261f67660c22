#pragma once
#include "toolkit/forms/control.h"

namespace tk {

// Clicked by the mouse (press and release on it), by Enter or Space while focused, by its access
// key, or by Enter anywhere on the form when it is the default button.
class CommandButton : public Control {
 public:
  CommandButton(Form& form, const ControlDef& def);
  bool is_default() const { return is_default_; }
  void click() { fire_click(); }
  void draw(Painter& painter, const DrawContext& context) const override;
  // Its drawing starts by filling its whole rectangle.
  bool fills_its_rect() const override { return true; }
  Rect part_drawn_with(std::uint32_t elements) const override;
  bool handle_key(const KeyEvent& key) override;
  void handle_mouse(const MouseInput& mouse) override;
  bool claims_key(const KeyEvent&) const override { return true; }
  void access_key_pressed() override;

 private:
  bool takes_enter(const DrawContext& context) const;
  void set_pressed(bool pressed);
  void draw_edges(Painter& painter, const DrawContext& context, std::uint8_t face_attr) const;

  bool is_default_;
  bool pressed_ = false;   // the mouse is down on it
  bool tracking_ = false;  // a press began on it; the release decides whether it clicks
};

}  // namespace tk
