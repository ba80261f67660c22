#pragma once
// mainwin/: the main window, module FORM1 with form Form1.
// Uses core/, the toolkit and forms/; reaches the other windows only by their form names.

// The main window (module FORM1, form Form1): the units list, the input box, the result, the
// orientation buttons and the buttons that open the other windows.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/separators.h"
#include "core/unit_table.h"
#include "toolkit/application/application.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/list_box.h"
#include "toolkit/controls/option_button.h"
#include "toolkit/controls/text_box.h"
#include "toolkit/forms/window_module.h"

namespace mainwin {

const tk::FormDef& form1_def();

class Form1Module : public tk::WindowModule {
 public:
  Form1Module(tk::Application& app, core::Separators separators);
  const tk::FormDef& form_def() const override { return form1_def(); }
  void bind(tk::Form& form) override;

  // The loaded form's controls, by what the window uses them for; handlers and tests reach them
  // here rather than by their design names.
  tk::ListBox& units() const { return cached(units_, "List1"); }
  tk::TextBox& input() const { return cached(input_, "Text1"); }
  tk::Control& result() const { return cached(result_, "Label5"); }
  // The two sides of the selected pair: the unit of the input and the unit of the result.
  tk::Control& from_unit() const { return cached(from_unit_, "Label3"); }
  tk::Control& to_unit() const { return cached(to_unit_, "Label4"); }
  tk::OptionButton& metric_to_imperial() const { return form_->get<tk::OptionButton>("Option1"); }
  tk::OptionButton& imperial_to_metric() const { return form_->get<tk::OptionButton>("Option2"); }
  tk::Control& convert_button() const { return form_->control("CalculCom"); }
  tk::Control& exit_button() const { return form_->control("Command1"); }
  tk::Control& help_button() const { return form_->control("Command2"); }
  tk::Control& screen_button() const { return form_->control("Command3"); }
  tk::Control& calculator_button() const { return form_->control("Command4"); }
  tk::Control& about_button() const { return form_->control("Command5"); }

 private:
  // Handlers.
  void load();
  void metric_orientation();
  void imperial_orientation();
  void clear_fields();
  void pair_selection();
  void list_key_press(int& key_ascii);
  void key_filter(int& key_ascii);
  void convert();
  void exit_question();
  void open_help();
  void open_control_panel();
  void toggle_calculator();
  void open_about();
  // Ctrl+Insert: the result as the command line prints it, "3.107 miles"; empty when the
  // result shows no number.
  std::string copied_result() const;

  void refill_units(core::Orientation orientation);
  void add_units(core::Orientation orientation);
  core::Orientation orientation() const;

  tk::Application& app_;
  core::Separators separators_;
  tk::Form* form_ = nullptr;
  // The controls that keys reach, found once for the form bound: a lookup by name compares the
  // names of every control before it. bind() forgets them.
  template <typename T>
  T& cached(T*& slot, std::string_view name) const {
    if (slot == nullptr) slot = &form_->get<T>(name);
    return *slot;
  }
  mutable tk::ListBox* units_ = nullptr;
  mutable tk::TextBox* input_ = nullptr;
  mutable tk::Control* result_ = nullptr;
  mutable tk::Control* from_unit_ = nullptr;
  mutable tk::Control* to_unit_ = nullptr;
  // Set at load; the click that the toolkit delivers to Option1 at the first showing clears it.
  std::int16_t first_click_ = 0;
};

}  // namespace mainwin
