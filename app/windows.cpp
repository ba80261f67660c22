/*
 * Constructs the window modules around one application and then registers them with it, so that a
 * form can be reached by name, as the F1 handler does at each press.
 */
#include "app/windows.h"

#include "forms/names.h"

namespace app {

Windows::Windows(tk::Application& application, core::Separators separators,
                 const std::filesystem::path& settings_dir)
    : form1_(application, separators),
      control_panel_(application, settings_dir),
      calculator_(application, separators),
      help_(application),
      about_(application),
      license_(application) {
  // Registration waits for the constructor body, when every module member is already fully built.
  application.add_module(form1_);
  application.add_module(control_panel_);
  application.add_module(calculator_);
  application.add_module(help_);
  application.add_module(about_);
  application.add_module(license_);
  // F1 does what the main window's Help button does, from whichever window.
  application.on_help_key = [&application] { application.form(forms::kHelp).show(); };
}

}  // namespace app
