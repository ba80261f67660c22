/*
 * Maps a definition's kind to a newly allocated control, handing the same form and definition to
 * whichever constructor it chooses.
 */
#include "toolkit/controls/control_factory.h"

#include "toolkit/controls/check_box.h"
#include "toolkit/controls/combo_box.h"
#include "toolkit/controls/command_button.h"
#include "toolkit/controls/frame.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/list_box.h"
#include "toolkit/controls/option_button.h"
#include "toolkit/controls/picture_box.h"
#include "toolkit/controls/text_box.h"

namespace tk {

// The caller owns the result. A new kind needs its own case here; the switch has no default, so
// compilers that check enum switches can point out one left out.
std::unique_ptr<Control> create_control(Form& form, const ControlDef& def) {
  switch (def.kind) {
    case ControlKind::Label:
      return std::make_unique<Label>(form, def);
    case ControlKind::ListBox:
      return std::make_unique<ListBox>(form, def);
    case ControlKind::TextBox:
      return std::make_unique<TextBox>(form, def);
    case ControlKind::CommandButton:
      return std::make_unique<CommandButton>(form, def);
    case ControlKind::OptionButton:
      return std::make_unique<OptionButton>(form, def);
    case ControlKind::CheckBox:
      return std::make_unique<CheckBox>(form, def);
    case ControlKind::ComboBox:
      return std::make_unique<ComboBox>(form, def);
    case ControlKind::Frame:
      return std::make_unique<FrameControl>(form, def);
    case ControlKind::PictureBox:
      return std::make_unique<PictureBox>(form, def);
  }
  // Reached only when kind holds a value that none of the cases names, so the result can be null.
  return nullptr;
}

}  // namespace tk
