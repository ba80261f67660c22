#include "app/windows.h"

namespace app {

Windows::Windows(tk::Application& application, core::Separators separators,
                 const std::filesystem::path& settings_dir)
    : form1_(application, separators),
      control_panel_(application, settings_dir),
      calculator_(separators),
      help_(application),
      about_(application),
      license_(application) {
  application.add_module(form1_);
  application.add_module(control_panel_);
  application.add_module(calculator_);
  application.add_module(help_);
  application.add_module(about_);
  application.add_module(license_);
}

}  // namespace app
