// The settings file over arbitrary bytes: the control panel loads headlessly with them as
// kestconv.ini and must come out with what a plain model of the reader predicts, either the
// file's scheme or the silent fallback to the scheme before the load with the "Default"
// wallpaper. Nothing may escape the load.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "forms/names.h"
#include "screen/control_panel_module.h"
#include "screen/scheme.h"
#include "screen/settings_file.h"
#include "toolkit/application/application.h"
#include "toolkit/controls/combo_box.h"
#include "toolkit/errors.h"
#include "toolkit/files/files.h"
#include "toolkit/terminal/headless_terminal.h"
#include "toolkit/testing/application_access.h"

namespace {

// One directory for the whole run, removed at exit.
class FuzzDir {
 public:
  FuzzDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kc-ini-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~FuzzDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct Expected {
  screen::SchemeCopy scheme;
  int wallpaper;
};

// The reader's item rule written out plainly over the whole buffer: leading spaces skipped, the
// text up to a space, comma or line end (kept whole, however long), spaces skipped, and a comma,
// CR (with an LF behind it) or LF consumed. Nothing when the bytes end before an item.
std::optional<std::string> next_item(std::string_view bytes, std::size_t& pos) {
  const auto ends_text = [](char c) { return c == ' ' || c == ',' || c == '\r' || c == '\n'; };
  while (pos < bytes.size() && bytes[pos] == ' ') ++pos;
  if (pos >= bytes.size()) return std::nullopt;
  const std::size_t start = pos;
  while (pos < bytes.size() && !ends_text(bytes[pos])) ++pos;
  std::string text(bytes.substr(start, pos - start));
  while (pos < bytes.size() && bytes[pos] == ' ') ++pos;
  if (pos < bytes.size()) {
    if (bytes[pos] == ',' || bytes[pos] == '\n') {
      ++pos;
    } else if (bytes[pos] == '\r') {
      ++pos;
      if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
    }
  }
  return text;
}

// What the load should leave: the items applied to a table of their own in order, or the
// fallback at the first item that is missing, does not fit 16 bits or is refused.
Expected model(std::string_view bytes) {
  const tk::ScreenElements initial;
  const Expected fallback{[&] {
                            screen::SchemeCopy s = screen::copy_scheme(initial);
                            s[tk::ScreenElements::kDesktopPattern] =
                                screen::kWallpapers[0].character;
                            return s;
                          }(),
                          0};
  std::size_t pos = 0;
  tk::ScreenElements table;
  try {
    for (int i = 0; i < tk::ScreenElements::kCount; ++i) {
      const std::optional<std::string> item = next_item(bytes, pos);
      if (!item) return fallback;
      table.set(static_cast<std::int16_t>(i), tk::to_int16(core::read_number(*item)));
    }
    const std::optional<std::string> item = next_item(bytes, pos);
    if (!item) return fallback;
    const int wallpaper = tk::to_int16(core::read_number(*item));
    if (wallpaper < -1 || wallpaper > 7) return fallback;
    if (wallpaper >= 0) {
      table.set(tk::ScreenElements::kDesktopPattern,
                screen::kWallpapers[static_cast<std::size_t>(wallpaper)].character);
    }
    return {screen::copy_scheme(table), wallpaper};
  } catch (const tk::RunTimeError&) {
    return fallback;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzDir dir;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(dir.path() / screen::kSettingsFileName, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  tk::HeadlessTerminal terminal;
  tk::Application app(terminal);
  screen::ControlPanelModule panel(app, dir.path());
  app.add_module(panel);
  // Referencing the panel loads it, and its load reads the file.
  app.form(forms::kFrmControlPanel);
  tk::testing::ApplicationAccess::compose(app);

  const Expected expected = model(bytes);
  if (screen::copy_scheme(app.elements()) != expected.scheme) __builtin_trap();
  if (panel.wallpaper_list().list_index() != expected.wallpaper) __builtin_trap();
  if (panel.changed() != 0) __builtin_trap();
  if (panel.state().cancel_copy != expected.scheme) __builtin_trap();
  // Every file number was given back.
  if (app.files().free_file() != 1) __builtin_trap();
  return 0;
}
