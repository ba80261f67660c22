#pragma once
// info/: the help, about and licence windows (modules HELP, ABOUT and LICENSE) and their texts.
// Uses the toolkit and forms/; no other window module.

// The help window (module HELP, form Help): three pages paged with More and Back.

#include <initializer_list>
#include <string_view>

#include "info/help_pages.h"
#include "toolkit/application/application.h"
#include "toolkit/controls/picture_box.h"
#include "toolkit/forms/window_module.h"

namespace info {

// Help's controls by what the window uses them for; handlers and tests reach them here rather
// than by their design names.
class HelpControls {
 public:
  // The pages, each in a box of its own; one box at a time is visible.
  enum Page : int { kKeyboard = 0, kMouse = 1, kMiscellaneous = 2 };

  explicit HelpControls(const tk::Form& form) : form_(form) {}
  tk::PictureBox& page_box(Page page) const;
  tk::Control& more_button() const { return form_.control("morecom"); }
  tk::Control& back_button() const { return form_.control("Command3"); }
  tk::Control& ok_button() const { return form_.control("Command1"); }

 private:
  const tk::Form& form_;
};

class HelpModule : public tk::WindowModule {
 public:
  explicit HelpModule(tk::Application& app) : app_(app) {}
  const tk::FormDef& form_def() const override;
  void bind(tk::Form& form) override;

 private:
  void load();
  void more();
  void back();
  void ok();
  HelpControls controls() const { return HelpControls(*form_); }
  // Sets the caption to the page title and prints the page from the box's print position.
  void print_page(const HelpPage& page, HelpControls::Page box);
  // Page boxes are switched in the order given: which box the focus falls back to depends on it.
  void set_visible(std::initializer_list<HelpControls::Page> boxes, bool visible);

  tk::Application& app_;
  tk::Form* form_ = nullptr;
};

}  // namespace info
