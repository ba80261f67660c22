/*
 * Builds the control panel's definition as a compile-time constant. Two hand-written tables and
 * the background frame are joined with two generated grids of 16 colour boxes into one array,
 * which the form definition then uses. Tab indexes follow that array from 0 to 43, so adding a
 * control in the middle shifts the literal indexes after it and the starting values passed for the
 * grids.
 */
#include <array>
#include <cstddef>

#include "forms/names.h"
#include "screen/control_panel_form.h"

namespace screen {

namespace {

using tk::Alignment;
using tk::ControlDef;
using tk::ControlKind;

// Box k of a colour grid shows colour k; the dark colours carry a bright white marker.
constexpr ControlDef colour_box(std::string_view name, std::string_view frame, int k,
                                int first_tab_index) {
  // These four boxes get foreground 15 and the rest 0, so that the marker printed in a box stands
  // out from its background k.
  const bool white_marker = k == 0 || k == 1 || k == 6 || k == 8;
  // Eight boxes of 2 by 2 cells fill a row: k = 11 gives top 2 * 1 = 2 and left 2 * 3 = 6. Both
  // grids use the same positions, which count from the frame named as container. The arrow keys in
  // colour_grids.cpp also assume eight to a row. No box starts as a tab stop; put_marker turns
  // that on for the marked box and remove_marker turns it off again.
  return ControlDef{.name = name,
                    .index = k,
                    .kind = ControlKind::PictureBox,
                    .top = 2 * (k / 8),
                    .left = 2 * (k % 8),
                    .height = 2,
                    .width = 2,
                    .tab_index = first_tab_index + k,
                    .tab_stop = false,
                    .container = frame,
                    .fore = white_marker ? 15 : 0,
                    .back = k,
                    .border = false,
                    .auto_redraw = true};
}

// Tab indexes 0 to 3. The element list must stay unsorted, because the panel uses its list_index
// directly as an index into kElementMap; sorting the texts would pair them with the wrong screen
// elements.
constexpr ControlDef kBefore[] = {
    {.name = forms::control_panel::kLblColorElement,
     .kind = ControlKind::Label,
     .top = 1,
     .left = 2,
     .height = 1,
     .width = 20,
     .caption = "Screen &Element:",
     .tab_index = 0,
     .alignment = Alignment::Left},
    {.name = forms::control_panel::kLstColorElement,
     .kind = ControlKind::ListBox,
     .top = 2,
     .left = 1,
     .height = 8,
     .width = 23,
     .tab_index = 1,
     .sorted = false},
    {.name = forms::control_panel::kLblSample,
     .kind = ControlKind::Label,
     .top = 10,
     .left = 1,
     .height = 3,
     .width = 23,
     .caption = "Sample",
     .tab_index = 2,
     .border = true,
     .alignment = Alignment::Center},
    {.name = forms::control_panel::kFraFC,
     .kind = ControlKind::Frame,
     .top = 1,
     .left = 26,
     .height = 6,
     .width = 18,
     .caption = "&ForeColor",
     .tab_index = 3},
};

// Kept out of the two tables because it has to come between the grids. Its tab_index 20 follows
// the last foreground box, 4 + 15 = 19. The panel hides this frame while the selected element has
// no background colour.
constexpr ControlDef kBackFrame = {.name = forms::control_panel::kFraBC,
                                   .kind = ControlKind::Frame,
                                   .top = 7,
                                   .left = 26,
                                   .height = 6,
                                   .width = 18,
                                   .caption = "&BackColor",
                                   .tab_index = 20};

// Tab indexes 37 to 43, after the last background box at 21 + 15 = 36. The wallpaper list gets its
// entries when the panel loads, and its list_index is used as an index into kWallpapers, so it too
// must keep the order in which they are added.
constexpr ControlDef kAfter[] = {
    {.name = forms::control_panel::kChkThreeD,
     .kind = ControlKind::CheckBox,
     .top = 13,
     .left = 1,
     .height = 1,
     .width = 21,
     .caption = "&Three Dimensional",
     .tab_index = 37},
    {.name = forms::control_panel::kChkShadow,
     .kind = ControlKind::CheckBox,
     .top = 14,
     .left = 1,
     .height = 1,
     .width = 17,
     .caption = "Window &Shadow",
     .tab_index = 38},
    {.name = forms::control_panel::kLblWallpaper,
     .kind = ControlKind::Label,
     .top = 13,
     .left = 26,
     .height = 1,
     .width = 11,
     .caption = "&Wallpaper:",
     .tab_index = 39,
     .alignment = Alignment::Left},
    {.name = forms::control_panel::kCboWallpaper,
     .kind = ControlKind::ComboBox,
     .top = 13,
     .left = 37,
     .height = 1,
     .width = 18,
     .tab_index = 40},
    {.name = forms::control_panel::kCmdOK,
     .kind = ControlKind::CommandButton,
     .top = 1,
     .left = 46,
     .height = 3,
     .width = 11,
     .caption = "&OK",
     .tab_index = 41,
     .is_default = true},
    {.name = forms::control_panel::kCmdCancel,
     .kind = ControlKind::CommandButton,
     .top = 4,
     .left = 46,
     .height = 3,
     .width = 11,
     .caption = "&Cancel",
     .tab_index = 42},
    {.name = forms::control_panel::kCmdDefault,
     .kind = ControlKind::CommandButton,
     .top = 7,
     .left = 46,
     .height = 3,
     .width = 11,
     .caption = "&Default",
     .tab_index = 43},
};

// 4 + 1 + 32 + 7 = 44. A sum that is too small makes make_controls write past the array, which a
// constant expression rejects at compile time; one too large would leave default entries at the
// end.
constexpr std::size_t kControlCount = std::size(kBefore) + 1 + 2 * kColourBoxes + std::size(kAfter);

// In the order of the design table: each frame is followed by the boxes it holds.
constexpr std::array<ControlDef, kControlCount> make_controls() {
  std::array<ControlDef, kControlCount> all{};
  std::size_t n = 0;
  for (const ControlDef& d : kBefore) all[n++] = d;
  // The 16 boxes share one name and differ by index, which lets the panel bind them as a control
  // array. The first tab_index, 4, follows the frame's 3.
  for (int k = 0; k < kColourBoxes; ++k)
    all[n++] = colour_box(forms::control_panel::kPicFColor, forms::control_panel::kFraFC, k, 4);
  all[n++] = kBackFrame;
  for (int k = 0; k < kColourBoxes; ++k)
    all[n++] = colour_box(forms::control_panel::kPicBColor, forms::control_panel::kFraBC, k, 21);
  for (const ControlDef& d : kAfter) all[n++] = d;
  return all;
}

constexpr std::array<ControlDef, kControlCount> kControls = make_controls();

// Top and left are only a starting place: finish_load centres the form from its height and width.
// On a screen of 25 by 80 that gives (25 - 17) / 2 = 4 and (80 - 60) / 2 = 10.
constexpr tk::FormDef kFrmControlPanel{
    .name = forms::kFrmControlPanel,
    .caption = "Control Panel",
    .top = 3,
    .left = 10,
    .height = 17,
    .width = 60,
    .border = tk::FormBorder::Solid,
    .control_box = true,
    .min_button = true,
    .max_button = false,
    .fore = 0,
    .back = 7,
    .controls = kControls,
};

}  // namespace

const tk::FormDef& frm_control_panel_def() {
  return kFrmControlPanel;
}

}  // namespace screen
