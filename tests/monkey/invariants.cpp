/*
 * Checks a running program's windows and its drawn screen against rules that must hold whatever
 * was typed or clicked. One check reads only the program's state: stacking order, focus,
 * activation, drop-down lists and message boxes. The other two take a frame and compare it with
 * what that state should look like, either border by border or as a whole. Each returns the text
 * of the first broken rule it meets, or nullopt when there is none, so the order of the tests
 * decides which fault is reported.
 */
#include "tests/monkey/invariants.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "tests/monkey/program_view.h"
#include "toolkit/overlays/control_menu.h"
#include "toolkit/testing/application_access.h"
#include "toolkit/testing/screen_text.h"
#include "toolkit/windows/window_chrome.h"
#include "toolkit/windows/window_frame.h"

namespace monkey {

namespace {

// Icons fill slots from 0; a hidden minimised window may keep its slot, so every slot a window
// of the program could take counts as possibly covered.
constexpr int kIconSlotsToSkip = 8;

// Characters outside 32 to 126 print as '?', so the code beside them tells them apart: an A with
// attribute 1F reads "'A' (65) attr 1F".
std::string cell_text(const tk::Cell& cell) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "'%c' (%u) attr %02X",
                cell.ch >= 32 && cell.ch < 127 ? static_cast<char>(cell.ch) : '?',
                static_cast<unsigned>(cell.ch), static_cast<unsigned>(cell.attr));
  return buffer;
}

// bottom() and right() lie one past the last cell, hence the - 1: top 3, left 9, height 17, width
// 63 prints as "rows 3..19 cols 9..71".
std::string rect_text(const tk::Rect& r) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "rows %d..%d cols %d..%d", r.top, r.bottom() - 1, r.left,
                r.right() - 1);
  return buffer;
}

}  // namespace

// Finds an open control-box menu by searching the drawn frame for its last item. That item stands
// kItemCount rows below the menu's top border and two columns in from its left edge, which gives
// the rectangle's corner. Returns nullopt when the text is nowhere on the screen.
std::optional<tk::Rect> control_menu_rect(const tk::Frame& frame) {
  static constexpr std::string_view kLastItem = "Next Window";
  // The last column where all 11 characters still fit, so that col + i stays inside the grid.
  const int last_start = tk::kScreenCols - static_cast<int>(kLastItem.size());
  for (int row = 0; row < tk::kScreenRows; ++row) {
    for (int col = 0; col <= last_start; ++col) {
      int i = 0;
      while (i < static_cast<int>(kLastItem.size()) &&
             frame.grid.at(row, col + i).ch == static_cast<std::uint8_t>(kLastItem[i]))
        ++i;
      if (i == static_cast<int>(kLastItem.size()))
        return tk::Rect{row - tk::ControlMenu::kItemCount, col - 2, tk::ControlMenu::kHeight,
                        tk::ControlMenu::kWidth};
    }
  }
  return std::nullopt;
}

namespace {

// Expects a cell inside r: one outside it but in line with an edge would also count as border.
bool on_border(const tk::Rect& r, int row, int col) {
  return row == r.top || row == r.bottom() - 1 || col == r.left || col == r.right() - 1;
}

}  // namespace

// Keeps references only, so both objects must outlive this one. main_window has to be the form
// registered as Form1, since windows() compares addresses.
Invariants::Invariants(tk::Application& app, const tk::Form& main_window)
    : app_(app), main_window_(main_window) {}

// Level::Outer adds the rules that hold only once nested loops and unloads have finished; at
// another level an open message box is allowed.
Violation Invariants::windows(Level level) const {
  // This comes first because a Form1 that was unloaded and loaded again is another object, and the
  // lines below read through the old reference.
  if (app_.find_form("Form1") != &main_window_)
    return std::string("the main window Form1 is no longer the loaded start-up window");
  if (!main_window_.visible()) return std::string("the main window Form1 is hidden");
  if (main_window_.unloading()) return std::string("the main window Form1 is being unloaded");

  const std::vector<tk::Form*> z = app_.z_order();
  for (std::size_t i = 0; i < z.size(); ++i) {
    if (!z[i]->visible()) return "z-order holds the hidden window " + form_label(app_, z[i]);
    // The search starts one past i, so a window does not match itself.
    if (std::find(z.begin() + static_cast<std::ptrdiff_t>(i) + 1, z.end(), z[i]) != z.end())
      return "z-order holds " + form_label(app_, z[i]) + " twice";
    // Moving keeps the top-left corner on the screen, so that the window can be got back.
    const tk::Rect r = z[i]->screen_rect();
    if (z[i]->window_state() != tk::WindowState::Minimized &&
        (!tk::CellGrid::inside(r.top, r.left) || r.height < 1 || r.width < 1))
      return form_label(app_, z[i]) + " lies at " + rect_text(r) + ", off the screen";
    // chrome() relies on window_rect() for where a border lies, so it must agree with the window's
    // own geometry.
    if (z[i]->window_state() != tk::WindowState::Minimized &&
        tk::window_rect(*z[i]) != z[i]->screen_rect())
      return form_label(app_, z[i]) + ": the frame lies at " + rect_text(tk::window_rect(*z[i])) +
             " but the window's geometry is " + rect_text(z[i]->screen_rect());
  }

  // A window keeps its focus while it is not active; it must still be one of its usable
  // controls (hiding or disabling a control moves the focus on).
  for (const tk::Form* f : z) {
    const tk::Control* focus = f->active_control();
    // A window without a focus passes here; only the active one is held to having one, further
    // down.
    if (focus == nullptr) continue;
    if (&focus->form() != f)
      return form_label(app_, f) + ": the focus is on " + control_label(focus) +
             " of another window";
    if (!focus->effectively_visible() || !focus->effectively_enabled())
      return form_label(app_, f) + ": the focus stays on the " +
             (focus->effectively_visible() ? "disabled" : "invisible") + " control " +
             control_label(focus);
  }

  tk::Form* active = app_.active_form();
  if (active == nullptr) return std::string("no window is active while windows are shown");
  if (std::find(z.begin(), z.end(), active) == z.end())
    return "the active window " + form_label(app_, active) + " is not a shown window";

  // The active window lies on top of every window that is not minimised (a minimised window is
  // active only while its icon's menu is used).
  if (active->window_state() != tk::WindowState::Minimized) {
    // z runs from the bottom up, so this walks down from the top until it meets the active window.
    // With Form1, Help and an icon stacked in that order, Help may be active, but an active Form1
    // is reported as lying below Help.
    for (auto it = z.rbegin(); it != z.rend() && *it != active; ++it) {
      if ((*it)->window_state() != tk::WindowState::Minimized)
        return "the active window " + form_label(app_, active) + " lies below " +
               form_label(app_, *it);
    }
  }

  // An open drop-down list belongs to the active window and closes when the activation moves.
  int open_lists = 0;
  for (const tk::Form* f : z) {
    for (const auto& c : f->controls()) {
      const auto* combo = dynamic_cast<const tk::ComboBox*>(c.get());
      if (combo == nullptr || !combo->is_open()) continue;
      ++open_lists;
      if (f != active)
        return "the drop-down list of " + control_label(combo) + " is open while " +
               form_label(app_, active) + " is active";
    }
  }
  // Lists in other windows have already returned above, so a count of two means both are in the
  // active window.
  if (open_lists > 1) return std::to_string(open_lists) + " drop-down lists are open at once";

  tk::Form* box = open_message_box(app_);
  if (level == Level::Outer && box != nullptr)
    return "the message box \"" + box->caption() + "\" is still shown after its loop ended";
  if (level == Level::Outer) {
    for (const char* name : kWindowNames) {
      const tk::Form* f = app_.find_form(name);
      if (f != nullptr && f->unloading())
        return std::string(name) + " is still marked as being unloaded after its unload ended";
    }
  }
  if (box != nullptr) {
    if (active != box)
      return "a message box is open but the active window is " + form_label(app_, active);
    // Boxes stay above every ordinary window.
    bool seen_box = false;
    // From the bottom up, once a box has been seen only further boxes may follow. Icons are not
    // exempt here.
    for (tk::Form* f : z) {
      if (is_message_box(app_, *f)) {
        seen_box = true;
      } else if (seen_box) {
        return form_label(app_, f) + " lies above an open message box";
      }
    }
  }

  if (active->window_state() == tk::WindowState::Minimized) return std::nullopt;
  // Without tab stops there is nothing to hold the focus, so none is demanded.
  if (active->tab_order().empty()) return std::nullopt;
  tk::Control* focus = active->active_control();
  const std::string where = "active window " + form_label(app_, active) + ": ";
  if (focus == nullptr) return where + "no control has the focus although it has tab stops";
  if (&focus->form() != active)
    return where + "the focus is on " + control_label(focus) + " of another window";
  if (!focus->effectively_visible())
    return where + "the focus is on the invisible control " + control_label(focus);
  if (!focus->effectively_enabled())
    return where + "the focus is on the disabled control " + control_label(focus);
  // Together with the null test, this is what the active window must meet beyond the rules for
  // every shown window.
  if (!focus->can_take_focus())
    return where + "the focus is on " + control_label(focus) + ", which cannot take it";
  return std::nullopt;
}

// Draws each window's frame alone into a reference grid and compares its border cells with the
// screen. It goes from the top window down, collecting in above the areas already taken, and skips
// cells that lie in them.
Violation Invariants::chrome(const tk::Frame& frame) const {
  const std::vector<tk::Form*> z = app_.z_order();
  std::vector<tk::Rect> above;  // what covers the window being checked, from the top down
  if (const auto menu = control_menu_rect(frame)) above.push_back(*menu);
  for (const tk::Form* f : z) {
    if (f->window_state() == tk::WindowState::Minimized) continue;
    for (const auto& c : f->controls()) {
      const auto* combo = dynamic_cast<const tk::ComboBox*>(c.get());
      // Lists go in before any window is checked, because an open one can cover borders, its own
      // window's included.
      if (combo != nullptr && combo->is_open() && combo->effectively_visible())
        above.push_back(combo->drop_down_screen_rect());
    }
  }

  tk::CellGrid reference;
  for (auto it = z.rbegin(); it != z.rend(); ++it) {
    const tk::Form& f = **it;
    if (f.window_state() == tk::WindowState::Minimized) {
      for (int slot = 0; slot < kIconSlotsToSkip; ++slot) above.push_back(tk::icon_rect(slot));
      continue;
    }
    const tk::Rect r = tk::window_rect(f);
    // Cleared for each window, so that no cell drawn for the previous one can pass as expected.
    reference.fill(tk::Cell{0, 0});
    // The active flag is part of the drawing, so a border still drawn for the wrong activation
    // state can show up as a difference.
    tk::draw_frame(reference, tk::frame_of(f), app_.elements(), app_.active_form() == &f);
    // A window may hang over the right or bottom edge, as only its top-left corner must be on the
    // screen; the limits keep at() within the grid.
    for (int row = std::max(r.top, 0); row < std::min(r.bottom(), tk::kScreenRows); ++row) {
      for (int col = std::max(r.left, 0); col < std::min(r.right(), tk::kScreenCols); ++col) {
        if (!on_border(r, row, col)) continue;
        if (std::any_of(above.begin(), above.end(),
                        [&](const tk::Rect& a) { return a.contains(row, col); }))
          continue;
        const tk::Cell& shown = frame.grid.at(row, col);
        const tk::Cell& expected = reference.at(row, col);
        if (shown == expected) continue;
        return form_label(app_, &f) + ": frame cell at row " + std::to_string(row) + " col " +
               std::to_string(col) + " shows " + cell_text(shown) + ", its frame draws " +
               cell_text(expected) + " (window " + rect_text(r) + ")";
      }
    }
    // Later windows and their shadows cover this one's lower neighbours.
    above.push_back(tk::Rect{r.top, r.left, r.height + tk::kShadowRows, r.width + tk::kShadowCols});
  }
  return std::nullopt;
}

// Composes the program's state anew and compares it with the frame given, which finds anything
// left stale on the screen. The frame must date from after the last change of state, or that
// change is reported as a difference.
Violation Invariants::presented_is_current(const tk::Frame& presented) const {
  const tk::Frame fresh = tk::testing::ApplicationAccess::compose_from_scratch(app_);
  const tk::Frame& shown = presented;
  if (shown == fresh) return std::nullopt;
  std::string s = "the presented frame differs from a fresh composition of the program's state";
  // The caret is reported by itself because the row comparison below covers only characters and
  // attributes.
  if (shown.cursor_visible != fresh.cursor_visible || shown.cursor_row != fresh.cursor_row ||
      shown.cursor_col != fresh.cursor_col) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "; caret shown %s at %d,%d, current %s at %d,%d",
                  shown.cursor_visible ? "on" : "off", shown.cursor_row, shown.cursor_col,
                  fresh.cursor_visible ? "on" : "off", fresh.cursor_row, fresh.cursor_col);
    s += buffer;
  }
  int reported = 0;
  for (int row = 0; row < tk::kScreenRows; ++row) {
    if (tk::testing::row_text(shown, row) == tk::testing::row_text(fresh, row) &&
        tk::testing::attr_row(shown, row) == tk::testing::attr_row(fresh, row))
      continue;
    // Four differing rows are written out; the fifth adds only the dots and ends the loop.
    if (++reported > 4) {
      s += "\n  ...";
      break;
    }
    // Only characters are printed, so a row that differs in attributes alone shows two equal
    // lines.
    s += "\n  row " + std::to_string(row) + " shown:   " + tk::testing::row_text(shown, row);
    s += "\n  row " + std::to_string(row) + " current: " + tk::testing::row_text(fresh, row);
  }
  return s;
}

}  // namespace monkey
