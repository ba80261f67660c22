/*
 * Draws what lies outside the controls and tells which part of a window is under a screen cell.
 * For windows it is a thin layer: frame_of() turns the form into plain values, and the frame
 * functions draw or test those. The desktop and the icons of minimised windows are drawn here
 * directly. An active icon takes its colours from the screen elements, an inactive one from its
 * form.
 */
#include "toolkit/windows/window_chrome.h"

#include <algorithm>
#include <string_view>

#include "toolkit/draw/screen_elements.h"
#include "toolkit/forms/form.h"
#include "toolkit/windows/window_frame.h"

namespace tk {

namespace {

// The caption cut to what fits inside the icon's frame, without trailing blanks.
std::string_view icon_label(std::string_view caption) {
  // Blanks are trimmed after the cut, since the cut itself can leave one at the end, and a
  // trailing blank would push the visible text off centre.
  caption = caption.substr(0, kIconCols - 2);
  while (!caption.empty() && caption.back() == ' ') caption.remove_suffix(1);
  return caption;
}

}  // namespace

void draw_desktop(CellGrid& grid, const ScreenElements& elements, const CellGrid* desktop_copy) {
  const std::uint8_t pattern = elements.byte(ScreenElements::kDesktopPattern);
  if (pattern == 0 && desktop_copy != nullptr) {
    grid = *desktop_copy;
    return;
  }
  const std::uint8_t attr =
      elements.attr(ScreenElements::kDesktopFore, ScreenElements::kDesktopBack);
  // Pattern 0 gets this far only when there is no desktop copy; blanks then stand in for it.
  grid.fill(Cell{pattern == 0 ? static_cast<std::uint8_t>(' ') : pattern, attr});
}

void draw_window(CellGrid& grid, const Form& form, const ScreenElements& elements, bool active,
                 const Rect& clip) {
  draw_frame(grid, frame_of(form), elements, active, clip);
}

ChromeHit hit_test_window(const Form& form, int row, int col) {
  // Most presses land inside a normal window's border, where no part of the frame lies: that
  // answer needs no frame worked out (nor its caption copied).
  if (form.window_state() == WindowState::Normal && form.client_screen_rect().contains(row, col))
    return ChromeHit::Client;
  // A maximised window comes this way even for its client area. A minimised one gets None.
  return hit_test_frame(frame_of(form), row, col);
}

void draw_icon(CellGrid& grid, const Form& form, int slot, const ScreenElements& elements,
               bool active, const Rect& clip) {
  const Rect r = icon_rect(slot);
  // The origin is 0, 0 because the icon is placed in screen coordinates.
  Painter screen(grid, 0, 0, clip);
  const std::uint8_t own = make_attr(form.fore_color(), form.back_color());
  const std::uint8_t frame_attr =
      active ? elements.attr(ScreenElements::kActiveBorderFore, ScreenElements::kActiveBorderBack)
             : own;
  const std::uint8_t label_attr =
      active ? elements.attr(ScreenElements::kTitleBarText, ScreenElements::kTitleBarBack) : own;
  // Only the row at top + 1 is filled, so the icon relies on icon_rect() being three rows high.
  // The corners are left to the lines below.
  for (int col = r.left + 1; col < r.right() - 1; ++col) {
    screen.put(r.top, col, cp437::kHorizontal, frame_attr);
    screen.put(r.top + 1, col, ' ', label_attr);
    screen.put(r.bottom() - 1, col, cp437::kHorizontal, frame_attr);
  }
  screen.put(r.top, r.left, cp437::kTopLeft, frame_attr);
  screen.put(r.top, r.right() - 1, cp437::kTopRight, frame_attr);
  screen.put(r.top + 1, r.left, cp437::kVertical, frame_attr);
  screen.put(r.top + 1, r.right() - 1, cp437::kVertical, frame_attr);
  screen.put(r.bottom() - 1, r.left, cp437::kBottomLeft, frame_attr);
  screen.put(r.bottom() - 1, r.right() - 1, cp437::kBottomRight, frame_attr);
  // The control box stays reachable on the icon's top edge.
  if (form.has_control_box()) screen.put(r.top, r.left + 1, kControlBoxGlyph, frame_attr);
  const std::string_view label = icon_label(form.caption());
  // The division rounds down, so an odd spare column goes to the right: 3 spare columns leave 1
  // before the label and 2 after it.
  const int start = r.left + 1 + (kIconCols - 2 - static_cast<int>(label.size())) / 2;
  for (std::size_t i = 0; i < label.size(); ++i)
    screen.put(r.top + 1, start + static_cast<int>(i), static_cast<std::uint8_t>(label[i]),
               label_attr);
}

}  // namespace tk
