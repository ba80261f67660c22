#pragma once
// screen/: the control panel CONTROLPD, the colour scheme and the settings file kestconv.ini.
// Uses core/, the toolkit and forms/; recolours the main window by its control names in forms/.

// The window module `CONTROLPD`: the control panel that recolours the nine element groups, picks
// the wallpaper, switches the shadow and the three-dimensional look, and keeps the scheme in
// kestconv.ini. Its state (the copies around the file, the changed flag, the boxes that show the
// colour markers) lives here and outlives every load of the form.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "screen/control_panel_form.h"
#include "screen/settings_file.h"
#include "toolkit/application/application.h"
#include "toolkit/controls/check_box.h"
#include "toolkit/controls/combo_box.h"
#include "toolkit/controls/command_button.h"
#include "toolkit/controls/frame.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/list_box.h"
#include "toolkit/controls/picture_box.h"
#include "toolkit/forms/window_module.h"

namespace screen {

class ControlPanelModule : public tk::WindowModule {
 public:
  // kestconv.ini is looked for in settings_dir; empty: the current directory.
  explicit ControlPanelModule(tk::Application& app, const std::filesystem::path& settings_dir = {});

  const tk::FormDef& form_def() const override { return frm_control_panel_def(); }
  void bind(tk::Form& form) override;

  // Module state, as the handlers leave it.
  const SettingsState& state() const { return state_; }
  std::int16_t changed() const { return state_.changed; }
  std::int16_t current_fore_box() const { return current_fore_; }
  std::int16_t current_back_box() const { return current_back_; }
  const std::string& settings_path() const { return settings_.path(); }

  // The loaded panel's controls, by what the panel uses them for; handlers and tests reach them
  // here rather than by their design names.
  tk::ListBox& element_list() const { return bound_->element_list; }
  tk::Control& sample() const { return bound_->sample; }
  // The two grids of 16 colour boxes, each in its frame.
  tk::Control& fore_frame() const { return bound_->fore_frame; }
  tk::Control& back_frame() const { return bound_->back_frame; }
  tk::PictureBox& fore_box(int k) const { return *bound_->fore_boxes[static_cast<std::size_t>(k)]; }
  tk::PictureBox& back_box(int k) const { return *bound_->back_boxes[static_cast<std::size_t>(k)]; }
  tk::CheckBox& three_d_box() const { return bound_->three_d_box; }
  tk::CheckBox& shadow_box() const { return bound_->shadow_box; }
  tk::ComboBox& wallpaper_list() const { return bound_->wallpaper_list; }
  tk::Control& ok_button() const { return bound_->ok_button; }
  tk::Control& cancel_button() const { return bound_->cancel_button; }
  tk::Control& default_button() const { return bound_->default_button; }

 private:
  enum class Grid { Fore, Back };

  // Handlers.
  void load();
  void close_question(int& cancel);
  void show_group();
  void pick_colour(Grid grid, int index);
  void arrow_move(Grid grid, int key_code);
  void pick_wallpaper();
  void switch_three_d();
  void switch_shadow();
  void ok();
  void cancel();
  void restore_default();

  // The load steps after the settings file was read (or the read-error repair): where the
  // read-error handler resumes.
  void finish_load();
  // The 3-D and shadow check boxes take the state of their screen elements.
  void show_switches();
  // The colour marker in box index of a grid, which makes that box the grid's tab stop.
  void remove_marker(Grid grid, int index);
  void put_marker(Grid grid, int index);
  // Whether box index of a grid shows the marker, and is the tab stop.
  bool shows_marker(Grid grid, int index) const;
  // The grid's marker goes to box index, and that becomes its current box.
  void move_marker(Grid grid, int index);
  // The element that a grid colours for the selected group.
  std::int16_t grid_element(Grid grid) const;
  std::int16_t& current_box(Grid grid) {
    return grid == Grid::Fore ? current_fore_ : current_back_;
  }
  // The selected entry of the element list (0..8), or -1.
  int selected_group() const;

  tk::PictureBox& box(Grid grid, int index) const;
  tk::Control& frame(Grid grid) const { return grid == Grid::Fore ? fore_frame() : back_frame(); }

  tk::Application& app_;
  SettingsFile settings_;
  // The loaded panel; nullptr once it has been unloaded.
  tk::Form* form_ = nullptr;
  // Its controls, found once when it is bound.
  struct Controls {
    explicit Controls(const tk::Form& form);
    tk::ListBox& element_list;
    tk::Label& sample;
    tk::FrameControl& fore_frame;
    tk::FrameControl& back_frame;
    std::vector<tk::PictureBox*> fore_boxes;
    std::vector<tk::PictureBox*> back_boxes;
    tk::CheckBox& three_d_box;
    tk::CheckBox& shadow_box;
    tk::ComboBox& wallpaper_list;
    tk::CommandButton& ok_button;
    tk::CommandButton& cancel_button;
    tk::CommandButton& default_button;
  };
  std::optional<Controls> bound_;
  SettingsState state_;
  std::int16_t current_fore_ = 0;
  std::int16_t current_back_ = 0;
};

}  // namespace screen
