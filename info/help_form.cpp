/*
 * Runs a three-page help window whose pages are picture boxes stacked in the same place. No page
 * number is kept: the visible box is the current page, and More and Back decide where to go by
 * asking which one that is. Loading colours all the boxes and prints the first page. Each turn
 * then switches visibility, clears the new box and prints into it.
 */
#include "info/help_form.h"

#include "forms/names.h"
#include "info/info_box_colours.h"
#include "info/info_window_def.h"
#include "toolkit/controls/control_binding.h"
#include "toolkit/forms/control_defs.h"

namespace info {
namespace {

using tk::ControlDef;
using tk::ControlKind;

using tk::command_button;

// The three page boxes lie on one another; one at a time is visible.
constexpr ControlDef kControls[] = {
    {.name = forms::info::kPicture1,
     .kind = ControlKind::PictureBox,
     .top = 0,
     .left = 2,
     .height = 16,
     .width = 42,
     .tab_index = 3,
     .tab_stop = true,
     .visible = true,
     .border = true},
    {.name = forms::info::kPicture2,
     .kind = ControlKind::PictureBox,
     .top = 0,
     .left = 2,
     .height = 16,
     .width = 42,
     .tab_index = 4,
     .tab_stop = true,
     .visible = false,
     .border = true},
    {.name = forms::info::kPicture3,
     .kind = ControlKind::PictureBox,
     .top = 0,
     .left = 2,
     .height = 16,
     .width = 42,
     .tab_index = 5,
     .tab_stop = false,
     .visible = false,
     .border = true},
    command_button({.name = forms::info::kCommand1,
                    .top = 17,
                    .left = 3,
                    .width = 12,
                    .caption = "&OK",
                    .tab_index = 0}),
    command_button({.name = forms::info::kMorecom,
                    .top = 17,
                    .left = 17,
                    .width = 12,
                    .caption = "&More",
                    .tab_index = 1}),
    command_button({.name = forms::info::kCommand3,
                    .top = 17,
                    .left = 32,
                    .width = 11,
                    .caption = "&Back",
                    .tab_index = 2}),
};

constexpr tk::FormDef kHelp = info_window({.name = forms::kHelp,
                                           .caption = "Help",
                                           .top = 2,
                                           .left = 25,
                                           .height = 22,
                                           .width = 48,
                                           .controls = kControls});

using Page = HelpControls::Page;
using enum HelpControls::Page;

// A form is built with its controls in the order of their definitions: the help window's are
// bound by their place there, without a search by name at every opening.
enum Place : std::size_t { kPicture1, kPicture2, kPicture3, kOk, kMore, kBack };
// Ties each Place to its entry in kControls, so reordering the table without the enum stops the
// build. For example, kMore is 4 and entry 4 must be named kMorecom.
static_assert(kControls[kPicture1].name == forms::info::kPicture1 &&
              kControls[kPicture2].name == forms::info::kPicture2 &&
              kControls[kPicture3].name == forms::info::kPicture3 &&
              kControls[kOk].name == forms::info::kCommand1 &&
              kControls[kMore].name == forms::info::kMorecom &&
              kControls[kBack].name == forms::info::kCommand3);

// Error 423 when the form was not built from the help window's definition.
template <class T>
T& control_at(const tk::Form& form, Place place) {
  // Compares addresses, not contents, so even an identical copy of the definition is refused. It
  // must come before the indexing below, which has no bounds check of its own.
  if (&form.def() != &kHelp) tk::raise(tk::err::kControlNotFound);
  tk::Control& control = *form.controls()[place];
  // The static_cast below checks nothing at run time, so the kind is confirmed first.
  if (control.kind() != tk::KindOfControl<T>::value) tk::raise(tk::err::kControlNotFound);
  return static_cast<T&>(control);
}

}  // namespace

// The boxes must stand in the order of HelpControls::Page, whose value is the index used by
// page_box(): kMouse is 1 and gives the second box.
HelpControls::HelpControls(const tk::Form& form)
    : page_boxes_{&control_at<tk::PictureBox>(form, kPicture1),
                  &control_at<tk::PictureBox>(form, kPicture2),
                  &control_at<tk::PictureBox>(form, kPicture3)},
      more_button_(control_at<tk::CommandButton>(form, kMore)),
      back_button_(control_at<tk::CommandButton>(form, kBack)),
      ok_button_(control_at<tk::CommandButton>(form, kOk)) {}

const tk::FormDef& HelpModule::form_def() const {
  return kHelp;
}

void HelpModule::bind(tk::Form& form) {
  form_ = &form;
  // Must precede the lines below, since controls() dereferences this optional.
  bound_.emplace(form);
  form.on_load = [this] { load(); };
  controls().more_button().on_click = [this] { more(); };
  controls().back_button().on_click = [this] { back(); };
  controls().ok_button().on_click = [this] { ok(); };
}

void HelpModule::load() {
  // All three boxes are coloured here because more() and back() set no colours themselves.
  for (Page page : {kKeyboard, kMouse, kMiscellaneous})
    colour_info_box(app_, controls().page_box(page));
  // The boxes of the pages not shown are cleared in their new colours when they become the
  // visible one (More, Back); the first page's is shown now.
  controls().page_box(kKeyboard).cls();
  form_->show();
  set_visible({kMiscellaneous, kMouse}, false);
  set_visible({kKeyboard}, true);
  print_page(keyboard_page(), kKeyboard);
}

void HelpModule::set_visible(std::initializer_list<Page> boxes, bool visible) {
  for (Page page : boxes) controls().page_box(page).set_visible(visible);
}

// Does not clear the box, so callers call cls() first; otherwise a revisited page would be printed
// after its earlier text.
void HelpModule::print_page(const HelpPage& page, Page box) {
  form_->set_caption(page.title);
  tk::PictureBox& picture = controls().page_box(box);
  for (const PrintedHelpLine& line : page.printed) picture.print(line.text());
}

// Moves from keyboard to mouse to miscellaneous. On the last page neither branch applies and
// nothing changes.
void HelpModule::more() {
  const HelpControls& c = controls();
  tk::Control& more_button = c.more_button();
  tk::Control& back_button = c.back_button();
  if (c.page_box(kKeyboard).visible()) {
    set_visible({kKeyboard, kMiscellaneous}, false);
    set_visible({kMouse}, true);
    c.page_box(kMouse).cls();
    // Back may have been disabled by an extra press on the first page, so leaving that page
    // enables it again.
    back_button.set_enabled(true);
    print_page(mouse_page(), kMouse);
  } else if (c.page_box(kMouse).visible()) {
    set_visible({kKeyboard, kMouse}, false);
    set_visible({kMiscellaneous}, true);
    c.page_box(kMiscellaneous).cls();
    back_button.set_enabled(true);
    print_page(miscellaneous_page(), kMiscellaneous);
    // There is no page after this one. back() restores both the caption and the enabled state.
    more_button.set_caption("End");
    more_button.set_enabled(false);
  }
}

// Retraces the pages one at a time: from miscellaneous to mouse, then to keyboard. The mouse box
// is cleared and printed afresh, as it still holds the text from the way forward.
void HelpModule::back() {
  const HelpControls& c = controls();
  tk::Control& more_button = c.more_button();
  if (c.page_box(kMiscellaneous).visible()) {
    set_visible({kKeyboard, kMiscellaneous}, false);
    set_visible({kMouse}, true);
    c.page_box(kMouse).cls();
    print_page(mouse_page(), kMouse);
    more_button.set_enabled(true);
    more_button.set_caption("&More");
  } else if (c.page_box(kMouse).visible()) {
    // Here the new box is shown before the old one is hidden, the reverse of the other page turns.
    // The order affects where the focus goes, so keep it.
    set_visible({kKeyboard}, true);
    set_visible({kMouse, kMiscellaneous}, false);
    c.page_box(kKeyboard).cls();
    print_page(keyboard_page(), kKeyboard);
    more_button.set_enabled(true);
    more_button.set_caption("&More");
  } else {
    // Already on the first page: nothing is printed again.
    set_visible({kMiscellaneous, kMouse}, false);
    set_visible({kKeyboard}, true);
    // The focus moves to More before Back is disabled, so that the button being disabled is not
    // the one holding it.
    more_button.set_focus();
    c.back_button().set_enabled(false);
  }
}

// Unloading makes the next opening run load() again, so help starts at the keyboard page whichever
// page was left.
void HelpModule::ok() {
  form_->hide();
  form_->unload();
}

}  // namespace info
