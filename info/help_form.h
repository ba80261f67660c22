#pragma once
// info/: the help, about and licence windows (modules HELP, ABOUT and LICENSE) and their texts.
// Uses the toolkit and forms/; no other window module.

// The help window (module HELP, form Help): three pages paged with More and Back.

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "info/help_pages.h"
#include "toolkit/application/application.h"
#include "toolkit/controls/command_button.h"
#include "toolkit/controls/picture_box.h"
#include "toolkit/forms/window_module.h"

namespace info {

// Help's controls by what the window uses them for; handlers and tests reach them here rather
// than by their design names.
class HelpControls {
 public:
  // The pages, each in a box of its own; one box at a time is visible.
  enum Page : int { kKeyboard = 0, kMouse = 1, kMiscellaneous = 2 };

  // Binds them, once.
  explicit HelpControls(const tk::Form& form);
  tk::PictureBox& page_box(Page page) const { return *page_boxes_[page]; }
  tk::Control& more_button() const { return more_button_; }
  tk::Control& back_button() const { return back_button_; }
  tk::Control& ok_button() const { return ok_button_; }

 private:
  std::array<tk::PictureBox*, 3> page_boxes_;
  tk::CommandButton& more_button_;
  tk::CommandButton& back_button_;
  tk::CommandButton& ok_button_;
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
  const HelpControls& controls() const { return *bound_; }
  // Sets the caption to the page title and prints the page from the box's print position.
  void print_page(const HelpPage& page, HelpControls::Page box);
  // Page boxes are switched in the order given: which box the focus falls back to depends on it.
  void set_visible(std::initializer_list<HelpControls::Page> boxes, bool visible);

  tk::Application& app_;
  tk::Form* form_ = nullptr;
  std::optional<HelpControls> bound_;
};

}  // namespace info
