#pragma once
// A window module binds its controls once, in its bind step: each typed reference is found by
// its name (and index) in the form just built, and the control's kind, as its definition gives
// it, must be the kind of the reference. The module then reaches its controls through these
// references alone, never by name again.

#include <string_view>
#include <type_traits>
#include <vector>

#include "toolkit/controls/check_box.h"
#include "toolkit/controls/combo_box.h"
#include "toolkit/controls/command_button.h"
#include "toolkit/controls/frame.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/list_box.h"
#include "toolkit/controls/option_button.h"
#include "toolkit/controls/picture_box.h"
#include "toolkit/controls/text_box.h"
#include "toolkit/errors.h"
#include "toolkit/forms/form.h"

namespace tk {

// The kind of control each control class is built for (see control_factory.cpp).
template <class T>
struct KindOfControl;
template <>
struct KindOfControl<Label> : std::integral_constant<ControlKind, ControlKind::Label> {};
template <>
struct KindOfControl<ListBox> : std::integral_constant<ControlKind, ControlKind::ListBox> {};
template <>
struct KindOfControl<TextBox> : std::integral_constant<ControlKind, ControlKind::TextBox> {};
template <>
struct KindOfControl<CommandButton>
    : std::integral_constant<ControlKind, ControlKind::CommandButton> {};
template <>
struct KindOfControl<OptionButton>
    : std::integral_constant<ControlKind, ControlKind::OptionButton> {};
template <>
struct KindOfControl<CheckBox> : std::integral_constant<ControlKind, ControlKind::CheckBox> {};
template <>
struct KindOfControl<ComboBox> : std::integral_constant<ControlKind, ControlKind::ComboBox> {};
template <>
struct KindOfControl<FrameControl> : std::integral_constant<ControlKind, ControlKind::Frame> {};
template <>
struct KindOfControl<PictureBox> : std::integral_constant<ControlKind, ControlKind::PictureBox> {};

// The control of that name (and index) as a T. Error 423 when the form has none, or when its
// definition made it a control of another kind. T = Control takes any kind.
template <class T>
T& bind_control(const Form& form, std::string_view name, int index = -1) {
  Control& control = form.control(name, index);
  if constexpr (std::is_same_v<T, Control>) {
    return control;
  } else {
    if (control.kind() != KindOfControl<T>::value) raise(err::kControlNotFound);
    return static_cast<T&>(control);
  }
}

// The elements of a control array in index order, each bound as bind_control binds one.
template <class T>
std::vector<T*> bind_array(const Form& form, std::string_view name) {
  std::vector<T*> bound;
  for (Control* element : form.array(name)) {
    bound.push_back(&bind_control<T>(form, name, element->index()));
  }
  return bound;
}

}  // namespace tk
