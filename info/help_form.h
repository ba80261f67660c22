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
  // Sets the caption to the page title and prints the page from the box's print position.
  void print_page(const HelpPage& page, std::string_view box);
  // Page boxes are switched in the order given: which box the focus falls back to depends on it.
  void set_visible(std::initializer_list<std::string_view> boxes, bool visible);

  tk::Application& app_;
  tk::Form* form_ = nullptr;
};

}  // namespace info
