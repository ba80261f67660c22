#pragma once
// app/: program start, the command line and the registration of every window module.
// Uses every window module, forms/, the toolkit with its terminal layer, and core/.

// Every window module of the program, registered with the toolkit under its form's name, and
// the keys that reach a window from any other (F1 for help).

#include <filesystem>
#include <string_view>

#include "calc/calc_module.h"
#include "core/separators.h"
#include "forms/names.h"
#include "info/about_form.h"
#include "info/help_form.h"
#include "mainwin/form1.h"
#include "screen/control_panel_module.h"
#include "toolkit/application/application.h"

namespace app {

class Windows {
 public:
  // kestconv.ini is kept in settings_dir; empty: the current directory.
  Windows(tk::Application& application, core::Separators separators,
          const std::filesystem::path& settings_dir = {});

  // The modules, for tests to reach the windows' controls through their accessors.
  const mainwin::Form1Module& main_window() const { return form1_; }
  const screen::ControlPanelModule& control_panel() const { return control_panel_; }

 private:
  mainwin::Form1Module form1_;
  screen::ControlPanelModule control_panel_;
  calc::CalcModule calculator_;
  info::HelpModule help_;
  info::AboutModule about_;
  info::LicenseModule license_;
};

inline constexpr std::string_view kStartupForm = forms::kForm1;

}  // namespace app
