#pragma once
// The settings file kestconv.ini: the 18 screen elements and the wallpaper index, one signed
// number per line, read every time the control panel loads and written at its OK.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "toolkit/application/application.h"
#include "toolkit/controls/combo_box.h"

namespace screen {

inline constexpr std::string_view kSettingsFileName = "kestconv.ini";
inline constexpr std::string_view kPanelTitle = "Control Panel";
inline constexpr std::string_view kWriteErrorText =
    "Error writing to kestconv.ini file. Cannot save current settings.";

// The 18 screen elements as the get operation returns them.
using SchemeCopy = std::array<std::int16_t, tk::ScreenElements::kCount>;
SchemeCopy copy_scheme(const tk::ScreenElements& elements);
// Sets every element in index order (each set validates and redraws).
void apply_scheme(tk::ScreenElements& elements, const SchemeCopy& scheme);

// What the control panel keeps around the file, for the whole run.
struct SettingsState {
  SchemeCopy default_copy{};         // the scheme just before the file was last read
  SchemeCopy cancel_copy{};          // the scheme just after it was read
  std::int16_t saved_wallpaper = 0;  // the wallpaper list's index just after reading
  std::int16_t changed = 0;          // -1 while the panel holds unsaved changes
};

class SettingsFile {
 public:
  // The file lives in dir; an empty dir addresses it by its bare name (the current directory).
  SettingsFile(tk::Application& app, const std::filesystem::path& dir);
  const std::string& path() const { return path_; }

  // Opens the file, sets elements 0..17 from its first 18 items (each applied before the next is
  // read) and selects the wallpaper with the 19th, whose click handling follows. Raises the
  // toolkit's errors: a missing or unreadable file, too few items, a value that the element table
  // refuses, a number beyond 16 bits, a wallpaper index outside -1..7. A file that cannot be
  // opened (missing, as before the first save, or unreadable) is reported by returning false
  // with nothing changed; the caller treats it as the read error it is.
  bool read_into(tk::ComboBox& wallpaper);
  // Closes what read_into opened; a file that was never opened is no error.
  void close_reading();
  // The read-error repair: the scheme as it was before reading, with the "Default" wallpaper.
  void recover_from_read_error(const SchemeCopy& before, tk::ComboBox& wallpaper);

  // Writes the current scheme and the wallpaper list's index, and clears changed once all is
  // written. Never raises: any failure shows the write-error message.
  void write(const tk::ComboBox& wallpaper, std::int16_t& changed);

 private:
  void report_write_error();

  tk::Application& app_;
  std::string path_;
  int reading_ = 0;  // the file number read_into took, 0 when none
};

}  // namespace screen
