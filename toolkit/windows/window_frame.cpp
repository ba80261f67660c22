#include "toolkit/windows/window_frame.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "toolkit/draw/screen_elements.h"

namespace tk {

// The caption is only viewed, so the result must be used before the form's caption changes or the
// form goes away.
WindowFrame frame_of(const Form& form) {
  WindowFrame frame;
  frame.rect = window_rect(form);
  frame.border = form.border();
  frame.caption = form.caption();
  frame.control_box = form.has_control_box();
  frame.min_button = form.def().min_button;
  frame.max_button = form.def().max_button;
  frame.state = form.window_state();
  frame.fore = form.fore_color();
  frame.back = form.back_color();
  return frame;
}

// Each part takes its cells from what is still free, so the order decides what a narrow window
// keeps: control box first, then the maximise button, then the minimise button. For left 10 and
// width 20 with all parts, the bar spans columns 11 to 28; the control box takes 11 to 13,
// maximise 28 and minimise 27, which leaves 14 to 26 for the caption.
TitleLayout title_layout(const WindowFrame& frame) {
  const Rect& r = frame.rect;
  TitleLayout layout;
  // The title bar runs between the two top corners; a part that no longer fits is left out, so
  // that a narrow window keeps its border.
  layout.caption_left = r.left + 1;
  layout.caption_right = r.right() - 1;
  const auto room = [&layout] { return layout.caption_right - layout.caption_left; };
  if (frame.control_box && room() >= kControlBoxWidth) {
    layout.control_box_left = layout.caption_left;
    layout.caption_left += kControlBoxWidth;
  }
  if (frame.max_button && room() >= 1) layout.max_col = --layout.caption_right;
  if (frame.min_button && room() >= 1) layout.min_col = --layout.caption_right;
  return layout;
}

namespace {

// Every write is clipped to clip (which lies within the screen): fill and darken once, and
// then work a row span at a time.
void fill(CellGrid& grid, const Rect& clip, const Rect& r, std::uint8_t ch, std::uint8_t attr) {
  const Rect on_screen = r.intersect(clip);
  if (on_screen.empty()) return;
  const Cell cell{ch, attr};
  // A border's side is one cell a row, on every row of the window.
  if (on_screen.width == 1) {
    for (int row = on_screen.top; row < on_screen.bottom(); ++row)
      grid.row_cells(row)[on_screen.left] = cell;
    return;
  }
  for (int row = on_screen.top; row < on_screen.bottom(); ++row)
    CellGrid::fill_cells(grid.row_cells(row) + on_screen.left, on_screen.width, cell);
}

void darken(CellGrid& grid, const Rect& clip, const Rect& r) {
  const Rect on_screen = r.intersect(clip);
  if (on_screen.empty()) return;
  // The shadow below a window is a row as wide as the window: its attributes are set four
  // cells a word, the characters kept.
  const auto word_of = [](Cell cell) {
    std::uint16_t one;
    std::memcpy(&one, &cell, sizeof one);
    return std::uint64_t{one} * 0x0001000100010001ull;
  };
  const std::uint64_t characters = word_of(Cell{0xFF, 0});
  const std::uint64_t shadow = word_of(Cell{0, kShadowAttr});
  // Beside the window the shadow is two cells a row.
  if (on_screen.width <= 2) {
    for (int row = on_screen.top; row < on_screen.bottom(); ++row) {
      Cell* cells = grid.row_cells(row) + on_screen.left;
      cells[0].attr = kShadowAttr;
      cells[on_screen.width - 1].attr = kShadowAttr;
    }
    return;
  }
  for (int row = on_screen.top; row < on_screen.bottom(); ++row) {
    Cell* cells = grid.row_cells(row) + on_screen.left;
    int i = 0;
    for (; i + 4 <= on_screen.width; i += 4) {
      std::uint64_t four;
      std::memcpy(&four, cells + i, sizeof four);
      four = (four & characters) | shadow;
      std::memcpy(static_cast<void*>(cells + i), &four, sizeof four);
    }
    for (; i < on_screen.width; ++i) cells[i].attr = kShadowAttr;
  }
}

void put(CellGrid& grid, const Rect& clip, int row, int col, std::uint8_t ch, std::uint8_t attr) {
  if (clip.contains(row, col)) grid.at(row, col) = Cell{ch, attr};
}

void draw_border(CellGrid& grid, const Rect& clip, const WindowFrame& frame, std::uint8_t attr) {
  const Rect& r = frame.rect;
  if (frame.border == FormBorder::Solid) {
    fill(grid, clip, Rect{r.top, r.left, 1, r.width}, ' ', attr);
    fill(grid, clip, Rect{r.bottom() - 1, r.left, 1, r.width}, ' ', attr);
    fill(grid, clip, Rect{r.top, r.left, r.height, 1}, ' ', attr);
    fill(grid, clip, Rect{r.top, r.right() - 1, r.height, 1}, ' ', attr);
    return;
  }
  // The top edge between the corners is the title bar, which draw_title fills.
  fill(grid, clip, Rect{r.bottom() - 1, r.left + 1, 1, r.width - 2}, cp437::kHorizontal, attr);
  fill(grid, clip, Rect{r.top + 1, r.left, r.height - 2, 1}, cp437::kVertical, attr);
  fill(grid, clip, Rect{r.top + 1, r.right() - 1, r.height - 2, 1}, cp437::kVertical, attr);
  put(grid, clip, r.top, r.left, cp437::kTopLeft, attr);
  put(grid, clip, r.top, r.right() - 1, cp437::kTopRight, attr);
  put(grid, clip, r.bottom() - 1, r.left, cp437::kBottomLeft, attr);
  const bool grip = frame.border == FormBorder::SingleSizable && frame.state == WindowState::Normal;
  put(grid, clip, r.bottom() - 1, r.right() - 1, grip ? kSizeGripGlyph : cp437::kBottomRight, attr);
}

void draw_title(CellGrid& grid, const Rect& clip, const WindowFrame& frame, std::uint8_t attr) {
  const Rect& r = frame.rect;
  // Most strips of a frame drawn again lie below the title bar.
  if (r.top < clip.top || r.top >= clip.bottom()) return;
  const TitleLayout layout = title_layout(frame);
  fill(grid, clip, Rect{r.top, r.left + 1, 1, r.width - 2}, ' ', attr);
  if (layout.control_box_left >= 0) {
    put(grid, clip, r.top, layout.control_box_left, '[', attr);
    put(grid, clip, r.top, layout.control_box_left + 1, kControlBoxGlyph, attr);
    put(grid, clip, r.top, layout.control_box_left + 2, ']', attr);
  }
  if (layout.min_col >= 0) put(grid, clip, r.top, layout.min_col, kMinimizeGlyph, attr);
  if (layout.max_col >= 0) {
    const bool maximised = frame.state == WindowState::Maximized;
    put(grid, clip, r.top, layout.max_col, maximised ? kRestoreGlyph : kMaximizeGlyph, attr);
  }
  // Centred on the whole bar, then pushed clear of the buttons; cut when it does not fit.
  const int room = std::max(0, layout.caption_right - layout.caption_left);
  const int length = std::min(static_cast<int>(frame.caption.size()), room);
  const int centred = r.left + 1 + (r.width - 2 - length) / 2;
  const int start = std::clamp(centred, layout.caption_left, layout.caption_right - length);
  const int first = std::max(start, clip.left);
  const int end = std::min(start + length, clip.right());
  Cell* cells = grid.row_cells(r.top);
  for (int col = first; col < end; ++col)
    cells[col] = Cell{static_cast<std::uint8_t>(frame.caption[col - start]), attr};
}

}  // namespace

void draw_frame(CellGrid& grid, const WindowFrame& frame, const ScreenElements& elements,
                bool active, const Rect& clip_rect) {
  // Cutting the clip to the screen here lets the helpers index the grid without a check of their
  // own, even for a window partly off the screen.
  const Rect clip = clip_rect.intersect(Rect{0, 0, kScreenRows, kScreenCols});
  const Rect& r = frame.rect;
  // Below two rows or columns the opposite edges would fall together and the inner sizes would
  // turn negative.
  if (frame.state == WindowState::Minimized || r.height < 2 || r.width < 2) return;
  const std::uint8_t own = make_attr(frame.fore, frame.back);
  const Rect client{r.top + 1, r.left + 1, r.height - 2, r.width - 2};
  // A change inside a window, the usual case, needs only the client area under it.
  if (client.intersect(clip) == clip) {
    fill(grid, clip, client, ' ', own);
    return;
  }
  if (active && elements.shadow()) {
    // The window covers the rest of its offset copy: only the strips right of it and below it.
    darken(grid, clip, Rect{r.top + kShadowRows, r.right(), r.height, kShadowCols});
    // The strip on the right already covers the corner. For top 5, left 10, height 4 and width 20
    // it takes rows 6 to 9 in columns 30 and 31, and this one takes row 9 in columns 12 to 29.
    darken(grid, clip, Rect{r.bottom(), r.left + kShadowCols, kShadowRows, r.width - kShadowCols});
  }
  draw_border(
      grid, clip, frame,
      active ? elements.attr(ScreenElements::kActiveBorderFore, ScreenElements::kActiveBorderBack)
             : own);
  draw_title(
      grid, clip, frame,
      active ? elements.attr(ScreenElements::kTitleBarText, ScreenElements::kTitleBarBack) : own);
  fill(grid, clip, client, ' ', own);
}

// Tests from the special parts to the general ones. Cells outside the window, its shadow among
// them, give None.
ChromeHit hit_test_frame(const WindowFrame& frame, int row, int col) {
  const Rect& r = frame.rect;
  if (frame.state == WindowState::Minimized || !r.contains(row, col)) return ChromeHit::None;
  const bool left_edge = col == r.left, right_edge = col == r.right() - 1;
  if (row == r.top) {
    if (left_edge || right_edge) return ChromeHit::Border;
    // A missing button has column -1, which matches no column on the screen. What is left of the
    // bar, caption or blank, counts as TitleBar.
    const TitleLayout layout = title_layout(frame);
    if (layout.control_box_left >= 0 && col >= layout.control_box_left &&
        col < layout.control_box_left + kControlBoxWidth)
      return ChromeHit::ControlBox;
    if (col == layout.min_col) return ChromeHit::MinButton;
    if (col == layout.max_col) return ChromeHit::MaxButton;
    return ChromeHit::TitleBar;
  }
  // Has to come before the border test, which would also claim this corner.
  if (row == r.bottom() - 1 && right_edge && frame.border == FormBorder::SingleSizable &&
      frame.state == WindowState::Normal)
    return ChromeHit::SizeCorner;
  if (row == r.bottom() - 1 || left_edge || right_edge) return ChromeHit::Border;
  return ChromeHit::Client;
}

}  // namespace tk
