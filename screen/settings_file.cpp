#include "screen/settings_file.h"

namespace screen {

SchemeCopy copy_scheme(const tk::ScreenElements& elements) {
  SchemeCopy scheme{};
  for (int i = 0; i < tk::ScreenElements::kCount; ++i) {
    scheme[static_cast<std::size_t>(i)] = elements.get(static_cast<std::int16_t>(i));
  }
  return scheme;
}

void apply_scheme(tk::ScreenElements& elements, const SchemeCopy& scheme) {
  for (int i = 0; i < tk::ScreenElements::kCount; ++i) {
    elements.set(static_cast<std::int16_t>(i), scheme[static_cast<std::size_t>(i)]);
  }
}

SettingsFile::SettingsFile(tk::Application& app, const std::filesystem::path& dir)
    : app_(app), path_((dir / kSettingsFileName).string()) {}

bool SettingsFile::read_into(tk::ComboBox& wallpaper) {
  tk::FileTable& files = app_.files();
  reading_ = files.free_file();
  if (files.open_input_or_error(reading_, path_) != 0) return false;
  tk::ScreenElements& elements = app_.elements();
  for (int i = 0; i < tk::ScreenElements::kCount; ++i) {
    elements.set(static_cast<std::int16_t>(i), files.input_int16(reading_));
  }
  wallpaper.set_list_index(files.input_int16(reading_));
  return true;
}

void SettingsFile::close_reading() {
  const int number = reading_;
  reading_ = 0;
  app_.files().close(number);
}

void SettingsFile::recover_from_read_error(const SchemeCopy& before, tk::ComboBox& wallpaper) {
  apply_scheme(app_.elements(), before);
  wallpaper.set_list_index(0);
}

void SettingsFile::write(const tk::ComboBox& wallpaper, std::int16_t& changed) {
  tk::FileTable& files = app_.files();
  const tk::ScreenElements& elements = app_.elements();
  int number = 0;
  try {
    number = files.free_file();
    // Writing in place could leave an empty or half-written kestconv.ini behind a failed write,
    // and the next start would silently lose the saved scheme. The replacing write puts the old
    // file aside only once the new one is complete and closed.
    files.open_output_replacing(number, path_);
    for (int i = 0; i < tk::ScreenElements::kCount; ++i) {
      files.print_number(number, elements.get(static_cast<std::int16_t>(i)));
    }
    files.print_number(number, wallpaper.list_index());
    changed = 0;
  } catch (const tk::RunTimeError&) {
    report_write_error();
  }
  try {
    files.close(number);
  } catch (const tk::RunTimeError&) {
    // The number is released even when the final write-out fails, so going on from the close
    // once more finds nothing left to close and the message comes only once.
    report_write_error();
  }
}

void SettingsFile::report_write_error() {
  app_.msg_box(kWriteErrorText, tk::kMbOk, kPanelTitle);
}

}  // namespace screen
