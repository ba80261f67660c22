// The control panel's load, its close question and its buttons, check boxes and wallpaper list.

#include "screen/control_panel_module.h"

#include "forms/names.h"
#include "screen/scheme.h"
#include "toolkit/controls/control_binding.h"

namespace screen {

namespace panel = forms::control_panel;

namespace {

constexpr std::string_view kSaveQuestion = "Save current settings in kestconv.ini file?";

}  // namespace

ControlPanelModule::ControlPanelModule(tk::Application& app,
                                       const std::filesystem::path& settings_dir)
    : app_(app), settings_(app, settings_dir) {}

ControlPanelModule::Controls::Controls(const tk::Form& form)
    : element_list(tk::bind_control<tk::ListBox>(form, panel::kLstColorElement)),
      sample(tk::bind_control<tk::Label>(form, panel::kLblSample)),
      fore_frame(tk::bind_control<tk::FrameControl>(form, panel::kFraFC)),
      back_frame(tk::bind_control<tk::FrameControl>(form, panel::kFraBC)),
      fore_boxes(tk::bind_array<tk::PictureBox>(form, panel::kPicFColor)),
      back_boxes(tk::bind_array<tk::PictureBox>(form, panel::kPicBColor)),
      three_d_box(tk::bind_control<tk::CheckBox>(form, panel::kChkThreeD)),
      shadow_box(tk::bind_control<tk::CheckBox>(form, panel::kChkShadow)),
      wallpaper_list(tk::bind_control<tk::ComboBox>(form, panel::kCboWallpaper)),
      ok_button(tk::bind_control<tk::CommandButton>(form, panel::kCmdOK)),
      cancel_button(tk::bind_control<tk::CommandButton>(form, panel::kCmdCancel)),
      default_button(tk::bind_control<tk::CommandButton>(form, panel::kCmdDefault)) {}

void ControlPanelModule::bind(tk::Form& form) {
  form_ = &form;
  bound_.emplace(form);
  form.on_load = [this] { load(); };
  form.on_unload = [this](int& cancel_flag) { close_question(cancel_flag); };
  element_list().on_click = [this] { show_group(); };
  for (Grid grid : {Grid::Fore, Grid::Back}) {
    const std::string_view marked = grid == Grid::Fore ? "* &ForeColor" : "* &BackColor";
    const std::string_view plain = grid == Grid::Fore ? "&ForeColor" : "&BackColor";
    for (int k = 0; k < kColourBoxes; ++k) {
      tk::PictureBox& b = box(grid, k);
      b.on_click = [this, grid, k] { pick_colour(grid, k); };
      b.on_key_down = [this, grid](int& key_code, int) { arrow_move(grid, key_code); };
      b.on_got_focus = [this, grid, marked] { frame(grid).set_caption(marked); };
      // The focus moving on to another box of the same grid keeps the mark; the frame is not
      // drawn again for nothing.
      b.on_lost_focus = [this, grid, plain] {
        const tk::Control* next = form_->active_control();
        if (next == nullptr || next->container() != &frame(grid)) frame(grid).set_caption(plain);
      };
    }
  }
  wallpaper_list().on_click = [this] { pick_wallpaper(); };
  three_d_box().on_click = [this] { switch_three_d(); };
  shadow_box().on_click = [this] { switch_shadow(); };
  ok_button().on_click = [this] { ok(); };
  cancel_button().on_click = [this] { cancel(); };
  default_button().on_click = [this] { restore_default(); };
}

void ControlPanelModule::load() {
  // The read-error guard covers everything from the default copy on. Its handler repairs the
  // scheme and resumes at the close of the file, and what follows runs under the guard again.
  bool resumed = false;
  for (;;) {
    try {
      if (!resumed) {
        state_.default_copy = copy_scheme(app_.elements());
        for (const Wallpaper& w : kWallpapers) wallpaper_list().add_item(w.text);
        // A file that does not open takes the same repair as one that raises while read.
        if (!settings_.read_into(wallpaper_list())) {
          settings_.recover_from_read_error(state_.default_copy, wallpaper_list());
          resumed = true;
        }
      }
      finish_load();
      return;
    } catch (const tk::RunTimeError&) {
      // Nothing after the reading can fail on its own; should it ever, resuming once more would
      // repeat the same failure for good, so the error ends the program with its message.
      if (resumed) throw;
      settings_.recover_from_read_error(state_.default_copy, wallpaper_list());
      resumed = true;
    }
  }
}

void ControlPanelModule::finish_load() {
  settings_.close_reading();
  state_.cancel_copy = copy_scheme(app_.elements());
  state_.saved_wallpaper = static_cast<std::int16_t>(wallpaper_list().list_index());
  show_switches();
  for (std::string_view text : kGroupTexts) element_list().add_item(text);
  element_list().set_list_index(0);
  // Integer division truncates toward zero, as the centring wants.
  form_->set_top((app_.screen_rows() - form_->height()) / 2);
  form_->set_left((app_.screen_cols() - form_->width()) / 2);
  state_.changed = 0;
}

void ControlPanelModule::show_switches() {
  const tk::ScreenElements& elements = app_.elements();
  three_d_box().set_value(-elements.get(tk::ScreenElements::kThreeD));
  shadow_box().set_value(-elements.get(tk::ScreenElements::kShadow));
}

void ControlPanelModule::close_question(int& cancel_flag) {
  if (state_.changed != 0) {
    const int answer = app_.msg_box(kSaveQuestion, tk::kMbYesNoCancel, kPanelTitle);
    if (answer == tk::kIdYes) {
      ok();
    } else if (answer == tk::kIdNo) {
      cancel();
    } else {
      cancel_flag = -1;
      return;
    }
  }
  // The unload goes ahead; the form is gone once the toolkit has finished with it.
  form_ = nullptr;
  bound_.reset();
}

void ControlPanelModule::pick_wallpaper() {
  const int index = wallpaper_list().list_index();
  if (index >= 0 && index < static_cast<int>(kWallpapers.size())) {
    app_.elements().set(tk::ScreenElements::kDesktopPattern,
                        kWallpapers[static_cast<std::size_t>(index)].character);
  }
  state_.changed = -1;
}

void ControlPanelModule::switch_three_d() {
  state_.changed = -1;
  app_.elements().set(tk::ScreenElements::kThreeD,
                      static_cast<std::int16_t>(-three_d_box().value()));
}

void ControlPanelModule::switch_shadow() {
  state_.changed = -1;
  app_.elements().set(tk::ScreenElements::kShadow,
                      static_cast<std::int16_t>(-shadow_box().value()));
}

void ControlPanelModule::ok() {
  settings_.write(wallpaper_list(), state_.changed);
  recolour_main_window(app_);
  // Ignored when OK answers the close question: the unload under way completes.
  form_->unload();
}

void ControlPanelModule::cancel() {
  form_->hide();
  apply_scheme(app_.elements(), state_.cancel_copy);
  wallpaper_list().set_list_index(state_.saved_wallpaper);
  state_.changed = 0;
  form_->unload();
}

void ControlPanelModule::restore_default() {
  state_.changed = -1;
  apply_scheme(app_.elements(), state_.default_copy);
  show_switches();
  // The grids and the sample must show the restored colours even when entry 0 was selected
  // already, and then selecting it raises no click.
  element_list().set_list_index(0);
  show_group();
}

}  // namespace screen
