#pragma once
// mainwin/: the main window, module FORM1 with form Form1.
// Uses core/, the toolkit and forms/; reaches the other windows only by their form names.

// The main window (module FORM1, form Form1): the units list, the input box, the result, the
// orientation buttons and the buttons that open the other windows.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/separators.h"
#include "core/unit_table.h"
#include "forms/names.h"
#include "toolkit/application/application.h"
#include "toolkit/controls/command_button.h"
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
  // here rather than by their design names. Bound at every load.
  tk::ListBox& units() const { return bound_->units; }
  tk::TextBox& input() const { return bound_->input; }
  tk::Control& result() const { return bound_->result; }
  // The two sides of the selected pair: the unit of the input and the unit of the result.
  tk::Control& from_unit() const { return bound_->from_unit; }
  tk::Control& to_unit() const { return bound_->to_unit; }
  tk::OptionButton& metric_to_imperial() const { return bound_->metric_to_imperial; }
  tk::OptionButton& imperial_to_metric() const { return bound_->imperial_to_metric; }
  tk::Control& convert_button() const { return bound_->convert_button; }
  tk::Control& exit_button() const { return bound_->exit_button; }
  tk::Control& help_button() const { return bound_->help_button; }
  tk::Control& screen_button() const { return bound_->screen_button; }
  tk::Control& calculator_button() const { return bound_->calculator_button; }
  tk::Control& about_button() const { return bound_->about_button; }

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
  // The form's controls, found once when it is bound.
  struct Controls {
    explicit Controls(const tk::Form& form);
    tk::ListBox& units;
    tk::TextBox& input;
    tk::Label& result;
    tk::Label& from_unit;
    tk::Label& to_unit;
    tk::OptionButton& metric_to_imperial;
    tk::OptionButton& imperial_to_metric;
    tk::CommandButton& convert_button;
    tk::CommandButton& exit_button;
    tk::CommandButton& help_button;
    tk::CommandButton& screen_button;
    tk::CommandButton& calculator_button;
    tk::CommandButton& about_button;
    // Those that take the labels' colours, in the order of forms::form1::kLabelColoured.
    std::array<tk::Control*, forms::form1::kLabelColoured.size()> label_coloured;
  };
  std::optional<Controls> bound_;
  // Set at load; the click that the toolkit delivers to Option1 at the first showing clears it.
  std::int16_t first_click_ = 0;
};

}  // namespace mainwin
