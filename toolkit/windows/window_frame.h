#pragma once
// A window's frame described by plain values, so that drawing and hit testing do not need a
// loaded form: the chrome functions build one from a Form, tests may build one directly.

#include <cstdint>
#include <string_view>

#include "toolkit/draw/painter.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/form_def.h"
#include "toolkit/terminal/cell_grid.h"
#include "toolkit/windows/window_chrome.h"

namespace tk {

class ScreenElements;

struct WindowFrame {
  Rect rect;  // the whole window, border included
  FormBorder border = FormBorder::SingleFixed;
  std::string_view caption;
  bool control_box = true;
  bool min_button = false;
  bool max_button = false;
  WindowState state = WindowState::Normal;
  int fore = 0;
  int back = 7;
};

// Pre: form outlives the result (the caption is a view of the form's caption).
WindowFrame frame_of(const Form& form);

// Where the parts of the title bar lie, in screen columns; -1 for a part the window lacks.
struct TitleLayout {
  int control_box_left = -1;  // three cells
  int min_col = -1;
  int max_col = -1;
  int caption_left = 0;   // first column free for the caption
  int caption_right = 0;  // one past the last free column
};
TitleLayout title_layout(const WindowFrame& frame);

inline constexpr int kControlBoxWidth = 3;
// Glyphs of the title-bar buttons and of the size grip of a sizable border.
inline constexpr std::uint8_t kControlBoxGlyph = 240;
inline constexpr std::uint8_t kMinimizeGlyph = 25;
inline constexpr std::uint8_t kMaximizeGlyph = 24;
inline constexpr std::uint8_t kRestoreGlyph = 18;
inline constexpr std::uint8_t kSizeGripGlyph = 254;
// The shadow darkens the cells one row below and two columns right of the window.
inline constexpr int kShadowRows = 1, kShadowCols = 2;
inline constexpr std::uint8_t kShadowAttr = 0x08;

// Draws only the cells inside clip.
void draw_frame(CellGrid& grid, const WindowFrame& frame, const ScreenElements& elements,
                bool active, const Rect& clip = Rect{0, 0, kScreenRows, kScreenCols});

ChromeHit hit_test_frame(const WindowFrame& frame, int row, int col);

}  // namespace tk
