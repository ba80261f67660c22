#pragma once
// Constant form data, like a form file: the form's settings and its control list. A form is
// rebuilt from its FormDef every time it is loaded.

#include <span>
#include <string_view>

namespace tk {

enum class ControlKind {
  Label,
  ListBox,
  TextBox,
  CommandButton,
  OptionButton,
  CheckBox,
  ComboBox,
  Frame,
  PictureBox,
};

enum class FormBorder {
  Solid,          // blank cells in the border colour, fixed size
  SingleFixed,    // single line, fixed size
  SingleSizable,  // single line, can be resized
};

enum class Alignment { Left, Right, Center };

struct ControlDef {
  std::string_view name;
  int index = -1;  // element of a control array (from 0), or -1
  ControlKind kind = ControlKind::Label;
  int top = 0;  // relative to the container's interior
  int left = 0;
  int height = 1;  // rows, including the control's own border
  int width = 1;   // columns
  std::string_view caption = {};  // caption, or initial text of a text box
  int tab_index = 0;
  bool tab_stop = true;  // ignored for labels and frames, which never take the focus
  std::string_view container = {};  // name of the frame holding it; empty: the form
  int fore = 0;
  int back = 7;
  bool visible = true;
  bool enabled = true;
  bool border = false;  // single-line box (label, text box, picture box)
  Alignment alignment = Alignment::Left;
  bool sorted = false;      // list box
  bool is_default = false;  // command button: Enter clicks it
  int value = 0;            // option button -1/0, check box 0/1
  bool auto_redraw = true;  // picture box keeps its drawing
};

struct FormDef {
  std::string_view name;
  std::string_view caption;
  int top = 0;
  int left = 0;
  int height = 3;  // rows, border included
  int width = 10;  // columns, border included
  FormBorder border = FormBorder::SingleFixed;
  bool control_box = true;
  bool min_button = false;
  bool max_button = false;
  int fore = 0;
  int back = 7;
  std::span<const ControlDef> controls;
};

}  // namespace tk
