// The control panel's element groups and its two grids of colour boxes: showing a group,
// picking a colour with the mouse and moving through a grid with the arrow keys.

#include "screen/control_panel_module.h"
#include "screen/scheme.h"
#include "toolkit/input/key_codes.h"

namespace screen {

namespace {

// The marker is a small frame of box corners that fills the 2 x 2 box.
constexpr std::string_view kMarkerTop = "\xDA\xBF";
constexpr std::string_view kMarkerBottom = "\xC0\xD9";

constexpr int kBoxesPerRow = 8;

// The box an arrow key leads to from box c. Right and left run through all 16 boxes in index
// order; up and down switch rows in the same column. Any other key stays.
int moved_box(int c, int key_code) {
  switch (key_code) {
    case tk::keycode::kRight:
      return c == kColourBoxes - 1 ? 0 : c + 1;
    case tk::keycode::kLeft:
      return c == 0 ? kColourBoxes - 1 : c - 1;
    case tk::keycode::kDown:
      return c >= kBoxesPerRow ? c - kBoxesPerRow : c + kBoxesPerRow;
    case tk::keycode::kUp:
      return c < kBoxesPerRow ? c + kBoxesPerRow : c - kBoxesPerRow;
    default:
      return c;
  }
}

bool is_arrow(int key_code) {
  return key_code == tk::keycode::kLeft || key_code == tk::keycode::kUp ||
         key_code == tk::keycode::kRight || key_code == tk::keycode::kDown;
}

}  // namespace

tk::PictureBox& ControlPanelModule::box(Grid grid, int index) const {
  return grid == Grid::Fore ? fore_box(index) : back_box(index);
}

int ControlPanelModule::selected_group() const {
  return element_list().list_index();
}

std::int16_t ControlPanelModule::grid_element(Grid grid) const {
  const std::int16_t fore = kElementMap[static_cast<std::size_t>(selected_group())];
  return grid == Grid::Fore ? fore : static_cast<std::int16_t>(fore - 1);
}

void ControlPanelModule::remove_marker(Grid grid, int index) {
  tk::PictureBox& b = box(grid, index);
  b.cls();
  b.set_tab_stop(false);
}

void ControlPanelModule::put_marker(Grid grid, int index) {
  tk::PictureBox& b = box(grid, index);
  b.cls();
  b.print(kMarkerTop);
  b.print(kMarkerBottom);
  b.set_tab_stop(true);
}

bool ControlPanelModule::shows_marker(Grid grid, int index) const {
  const tk::PictureBox& b = box(grid, index);
  return b.tab_stop() && b.cell_char(0, 0) == static_cast<std::uint8_t>(kMarkerTop[0]) &&
         b.cell_char(0, 1) == static_cast<std::uint8_t>(kMarkerTop[1]) &&
         b.cell_char(1, 0) == static_cast<std::uint8_t>(kMarkerBottom[0]) &&
         b.cell_char(1, 1) == static_cast<std::uint8_t>(kMarkerBottom[1]);
}

void ControlPanelModule::move_marker(Grid grid, int index) {
  std::int16_t& at = current_box(grid);
  // A marker already in its box stays: printing it again would only draw the box again.
  if (at != index || !shows_marker(grid, at)) {
    remove_marker(grid, at);
    put_marker(grid, index);
  }
  at = static_cast<std::int16_t>(index);
}

void ControlPanelModule::show_group() {
  const int e = selected_group();
  if (e < 0) return;
  const tk::ScreenElements& elements = app_.elements();
  std::int16_t back = 0;
  if (!has_back_element(e)) {
    back_frame().set_visible(false);
    sample().set_back_color(form_->back_color());
  } else {
    back_frame().set_visible(true);
    back = elements.get(grid_element(Grid::Back));
    sample().set_back_color(back);
  }
  const std::int16_t fore = elements.get(grid_element(Grid::Fore));
  sample().set_fore_color(fore);
  move_marker(Grid::Fore, fore);
  move_marker(Grid::Back, back);
}

void ControlPanelModule::pick_colour(Grid grid, int index) {
  if (selected_group() < 0) return;
  app_.elements().set(grid_element(grid), static_cast<std::int16_t>(index));
  if (grid == Grid::Fore) {
    sample().set_fore_color(index);
  } else {
    sample().set_back_color(index);
  }
  move_marker(grid, index);
  state_.changed = -1;
}

void ControlPanelModule::arrow_move(Grid grid, int key_code) {
  // The move starts from the grid's current box, whichever box received the key; Shift is not
  // looked at.
  if (!is_arrow(key_code) || selected_group() < 0) return;
  std::int16_t& c = current_box(grid);
  remove_marker(grid, c);
  c = static_cast<std::int16_t>(moved_box(c, key_code));
  app_.elements().set(grid_element(grid), c);
  if (grid == Grid::Fore) {
    sample().set_fore_color(c);
  } else {
    sample().set_back_color(c);
  }
  put_marker(grid, c);
  box(grid, c).set_focus();
  state_.changed = -1;
}

}  // namespace screen
