// The main window's design-time form: its settings and its 17 controls in form-list order.

#include "forms/names.h"
#include "mainwin/form1.h"
#include "toolkit/forms/control_defs.h"

namespace mainwin {
namespace {

using tk::Alignment;
using tk::ControlDef;
using tk::ControlKind;

// Labels never take the focus.
constexpr ControlDef label(ControlDef d) {
  // The helper edits its own copy of the fields it is given and returns that copy. It is
  // constexpr, so the table below can call it and still be a compile-time constant.
  d.kind = ControlKind::Label;
  // This comes after the caller's fields are filled in, so a tab_stop of true written in a label's
  // table entry would be lost here. The label keeps its tab_index, which still takes a number in
  // the sequence.
  d.tab_stop = false;
  return d;
}

// Unlike label, this leaves tab_stop to the caller, because the two option buttons differ: the one
// with value -1 has a tab stop and the one with value 0 has none. The pair therefore starts with
// its choice and its single tab stop on the same button, and a change of the starting choice has
// to move both.
constexpr ControlDef option_button(ControlDef d) {
  d.kind = ControlKind::OptionButton;
  return d;
}

using tk::command_button;

// The order here is separate from the tab order: the first entry has tab_index 5, and tab_index 0
// belongs to the second. The 17 indexes run from 0 to 16 with no gap or repeat, so an added
// control takes 17 or the others are renumbered. The letters marked by & (X, H, I, M, V, S, C, A)
// are also distinct, and a new caption needs a free one. Only the Convert button sets is_default.
// Designated fields must follow the order in which ControlDef declares them, or the table does not
// compile; a field left out takes its default.
constexpr ControlDef kControls[] = {
    label({.name = forms::form1::kInputLab,
           .top = 10,
           .left = 8,
           .height = 1,
           .width = 8,
           .caption = "Input",
           .tab_index = 5,
           .alignment = Alignment::Center}),
    {.name = forms::form1::kList1,
     .kind = ControlKind::ListBox,
     .top = 1,
     .left = 1,
     .height = 7,
     .width = 34,
     .tab_index = 0,
     .sorted = true},
    {.name = forms::form1::kText1,
     .kind = ControlKind::TextBox,
     .top = 11,
     .left = 4,
     .height = 3,
     .width = 16,
     .caption = "Text1",
     .tab_index = 1,
     .border = true},
    label({.name = forms::form1::kLabel5,
           .top = 11,
           .left = 41,
           .height = 3,
           .width = 16,
           .caption = "",
           .tab_index = 9,
           .border = true,
           .alignment = Alignment::Left}),
    command_button({.name = forms::form1::kCommand1,
                    .top = 12,
                    .left = 25,
                    .width = 12,
                    .caption = "E&xit",
                    .tab_index = 11,
                    .tab_stop = false}),
    label({.name = forms::form1::kOutputLab,
           .top = 10,
           .left = 45,
           .height = 1,
           .width = 6,
           .caption = "Output",
           .tab_index = 6,
           .alignment = Alignment::Left}),
    command_button({.name = forms::form1::kCommand2,
                    .top = 6,
                    .left = 36,
                    .width = 10,
                    .caption = "&Help",
                    .tab_index = 12,
                    .tab_stop = false}),
    option_button({.name = forms::form1::kOption2,
                   .top = 2,
                   .left = 36,
                   .height = 1,
                   .width = 24,
                   .caption = "&Imperial to Metric",
                   .tab_index = 4,
                   .tab_stop = false,
                   .value = 0}),
    option_button({.name = forms::form1::kOption1,
                   .top = 1,
                   .left = 36,
                   .height = 1,
                   .width = 24,
                   .caption = "&Metric to Imperial",
                   .tab_index = 3,
                   .tab_stop = true,
                   .value = -1}),
    label({.name = forms::form1::kLabel3,
           .top = 14,
           .left = 1,
           .height = 1,
           .width = 22,
           .caption = "",
           .tab_index = 7,
           .alignment = Alignment::Center}),
    label({.name = forms::form1::kLabel4,
           .top = 14,
           .left = 39,
           .height = 1,
           .width = 22,
           .caption = "",
           .tab_index = 8,
           .alignment = Alignment::Center}),
    command_button({.name = forms::form1::kCalculCom,
                    .top = 9,
                    .left = 25,
                    .width = 12,
                    .caption = "Con&vert",
                    .tab_index = 2,
                    .tab_stop = true,
                    .is_default = true}),
    label({.name = forms::form1::kUnitLab,
           .top = 0,
           .left = 15,
           .height = 1,
           .width = 6,
           .caption = "Units",
           .tab_index = 10,
           .alignment = Alignment::Left}),
    command_button({.name = forms::form1::kCommand3,
                    .top = 3,
                    .left = 36,
                    .width = 10,
                    .caption = "&Screen",
                    .tab_index = 13,
                    .tab_stop = false}),
    command_button({.name = forms::form1::kCommand4,
                    .top = 3,
                    .left = 48,
                    .width = 12,
                    .caption = "&Calculator",
                    .tab_index = 14,
                    .tab_stop = false}),
    label({.name = forms::form1::kLabel1,
           .top = 8,
           .left = 6,
           .height = 1,
           .width = 22,
           .caption = "Spacebar to select",
           .tab_index = 15,
           .alignment = Alignment::Center}),
    command_button({.name = forms::form1::kCommand5,
                    .top = 6,
                    .left = 48,
                    .width = 12,
                    .caption = "&About",
                    .tab_index = 16,
                    .tab_stop = false}),
};

// Top 3 plus height 17 ends at row 20 and left 9 plus width 63 at column 72, so the window fits a
// text screen of 25 by 80. The controls have to fit in turn: the furthest right is the label at
// left 39 with width 22, which ends at 61. Widening a control in the right half soon means
// widening the form too.
constexpr tk::FormDef kForm1{
    .name = forms::kForm1,
    .caption = "CONVERSIONS BY KESTRANE  v. 1.11",
    .top = 3,
    .left = 9,
    .height = 17,
    .width = 63,
    .border = tk::FormBorder::Solid,
    .control_box = false,
    .min_button = false,
    .max_button = false,
    .fore = 0,
    .back = 7,
    .controls = kControls,
};

}  // namespace

// The definition has internal linkage, so other files reach it through this function. The
// reference stays valid for the whole run and names the same constant object on each call.
const tk::FormDef& form1_def() {
  return kForm1;
}

}  // namespace mainwin
