// The main window's design-time form: its settings and its 17 controls in form-list order.

#include "mainwin/form1.h"
#include "toolkit/forms/control_defs.h"

namespace mainwin {
namespace {

using tk::Alignment;
using tk::ControlDef;
using tk::ControlKind;

constexpr ControlDef label(std::string_view name, int top, int left, int height, int width,
                           std::string_view caption, int tab_index, Alignment alignment,
                           bool border = false) {
  ControlDef d;
  d.name = name;
  d.kind = ControlKind::Label;
  d.top = top;
  d.left = left;
  d.height = height;
  d.width = width;
  d.caption = caption;
  d.tab_index = tab_index;
  d.tab_stop = false;
  d.alignment = alignment;
  d.border = border;
  return d;
}

constexpr ControlDef option(std::string_view name, int top, std::string_view caption, int tab_index,
                            bool tab_stop, int value) {
  ControlDef d;
  d.name = name;
  d.kind = ControlKind::OptionButton;
  d.top = top;
  d.left = 36;
  d.height = 1;
  d.width = 24;
  d.caption = caption;
  d.tab_index = tab_index;
  d.tab_stop = tab_stop;
  d.value = value;
  return d;
}

constexpr ControlDef units_list() {
  ControlDef d;
  d.name = "List1";
  d.kind = ControlKind::ListBox;
  d.top = 1;
  d.left = 1;
  d.height = 7;
  d.width = 34;
  d.tab_index = 0;
  d.sorted = true;
  return d;
}

constexpr ControlDef input_box() {
  ControlDef d;
  d.name = "Text1";
  d.kind = ControlKind::TextBox;
  d.top = 11;
  d.left = 4;
  d.height = 3;
  d.width = 16;
  d.caption = "Text1";
  d.tab_index = 1;
  d.border = true;
  return d;
}

constexpr ControlDef kControls[] = {
    label("InputLab", 10, 8, 1, 8, "Input", 5, Alignment::Center),
    units_list(),
    input_box(),
    label("Label5", 11, 41, 3, 16, "", 9, Alignment::Left, true),
    tk::command_button("Command1", 12, 25, 12, "E&xit", 11, false),
    label("OutputLab", 10, 45, 1, 6, "Output", 6, Alignment::Left),
    tk::command_button("Command2", 6, 36, 10, "&Help", 12, false),
    option("Option2", 2, "&Imperial to Metric", 4, false, 0),
    option("Option1", 1, "&Metric to Imperial", 3, true, -1),
    label("Label3", 14, 1, 1, 22, "", 7, Alignment::Center),
    label("Label4", 14, 39, 1, 22, "", 8, Alignment::Center),
    tk::command_button("CalculCom", 9, 25, 12, "Con&vert", 2, true, true),
    label("UnitLab", 0, 15, 1, 6, "Units", 10, Alignment::Left),
    tk::command_button("Command3", 3, 36, 10, "&Screen", 13, false),
    tk::command_button("Command4", 3, 48, 12, "&Calculator", 14, false),
    label("Label1", 8, 6, 1, 22, "Spacebar to select", 15, Alignment::Center),
    tk::command_button("Command5", 6, 48, 12, "&About", 16, false),
};

constexpr tk::FormDef kForm1{
    .name = "Form1",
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

const tk::FormDef& form1_def() {
  return kForm1;
}

}  // namespace mainwin
