/*
 * Reads the controls of the loaded windows and reports the first rule they break as text, or
 * nullopt when the rules checked all hold. program_contracts looks each form up by name and hands
 * the ones it finds to the helpers above it, which compare controls with one another, with the
 * screen element table or with fixed titles, and quote the values they read. Nothing is kept
 * between calls, so a check can only judge the present state. Some comparisons are made at
 * Level::Outer alone, because inside a nested loop a handler may be only half done.
 */
#include "tests/monkey/program_invariants.h"

#include <functional>
#include <string>
#include <string_view>

#include "core/unit_table.h"
#include "forms/names.h"
#include "info/help_form.h"
#include "tests/monkey/program_view.h"
#include "toolkit/controls/check_box.h"
#include "toolkit/controls/list_box.h"

namespace monkey {

namespace {

// The message in main_window spells this number out as well, so the two have to change together.
constexpr int kUnitPairs = 85;
// The key filter cuts the text back to 12 characters at the key press after the 13th.
constexpr std::size_t kLongestInput = 13;

Violation main_window(const mainwin::Form1Module& form1, Level level, core::Separators separators) {
  const std::string text = form1.input().text();
  // A text of 13 characters passes, since the cut comes with the next key press; 14 is a
  // violation.
  if (text.size() > kLongestInput)
    return "Form1.Text1 holds " + std::to_string(text.size()) + " characters: \"" + text + "\"";
  // A decimal comma adds the comma but keeps the point: "1,5" and "1.5" both pass then, while with
  // a decimal point "1,5" is reported.
  const std::string_view kept = separators.decimal == ',' ? "-.,0123456789" : "-.0123456789";
  if (text.find_first_not_of(kept) != std::string::npos)
    return "Form1.Text1 holds a character that its key filter refuses: \"" + text + "\"";
  // The refill empties and fills the list within one handler.
  const tk::ListBox& list = form1.units();
  if (level == Level::Outer && list.list_count() != kUnitPairs)
    return "Form1.List1 holds " + std::to_string(list.list_count()) + " lines, not 85";

  // The unit captions are set together by the pair selection, from a line of the list, and
  // emptied together when the list gets the focus; typing needs a chosen pair.
  const std::string left = form1.from_unit().caption();
  const std::string right = form1.to_unit().caption();
  // One caption without the other is a violation. Past this test left alone tells whether a pair
  // is chosen, and the checks below rely on that.
  if (left.empty() != right.empty())
    return "Form1's unit captions read \"" + left + "\" and \"" + right + "\"";
  if (!text.empty() && left.empty())
    return "Form1.Text1 holds \"" + text + "\" but no unit pair is chosen";
  // The list may be partly filled at a nested level, so the search waits for the outer one. Both
  // captions have to come from the same line: a left side from one line with a right side from
  // another is reported.
  if (level == Level::Outer && !left.empty()) {
    bool found = false;
    for (int i = 0; i < list.list_count() && !found; ++i) {
      const core::Sides sides = core::split_sides(list.list(i));
      found = sides.left == left && sides.right == right;
    }
    if (!found)
      return "Form1's unit captions \"" + left + "\" and \"" + right +
             "\" are the sides of no line of the units list";
  }
  return std::nullopt;
}

// Takes the page number from the page box that is visible, then holds the caption and the buttons
// against that number.
Violation help_window(const tk::Form& form) {
  static constexpr std::string_view kTitles[] = {"Keyboard Help", "Mouse Help",
                                                 "Miscellaneous Help"};
  const info::HelpControls help(form);
  int shown = 0, page = -1;
  for (info::HelpControls::Page p : {info::HelpControls::kKeyboard, info::HelpControls::kMouse,
                                     info::HelpControls::kMiscellaneous}) {
    if (help.page_box(p).visible()) {
      ++shown;
      page = p;
    }
  }
  // This has to come before kTitles is indexed: with no page visible, page is still -1 and would
  // read outside the array.
  if (shown != 1) return "Help shows " + std::to_string(shown) + " pages at once";
  if (form.caption() != kTitles[page])
    return "Help shows page " + std::to_string(page + 1) + " under the caption \"" +
           form.caption() + "\"";
  const tk::Control& more = help.more_button();
  // The equality of two booleans is true exactly when the button is wrong: enabled on page 2, or
  // disabled on page 0 or 1. On page 2 it must also read "End", elsewhere "&More".
  if (more.enabled() == (page == 2) || more.caption() != (page == 2 ? "End" : "&More"))
    return "Help page " + std::to_string(page + 1) + ": More is " +
           (more.enabled() ? "enabled" : "disabled") + " and reads \"" + more.caption() + "\"";
  // Back is disabled only by Back on the first page.
  if (!help.back_button().enabled() && page != 0)
    return "Help page " + std::to_string(page + 1) + ": Back is disabled";
  return std::nullopt;
}

// The check boxes show the switches that they set, and Default sets both from the table.
Violation panel_switches(const tk::Application& app, const screen::ControlPanelModule& panel) {
  const tk::CheckBox& three_d = panel.three_d_box();
  const tk::CheckBox& shadow = panel.shadow_box();
  const int three_d_element = app.elements().get(tk::ScreenElements::kThreeD),
            shadow_element = app.elements().get(tk::ScreenElements::kShadow);
  // The table stores a switch that is on as -1 and the check box as 1, hence the minus sign:
  // element -1 asks for value 1, element 0 for value 0.
  if (three_d.value() != -three_d_element || shadow.value() != -shadow_element)
    return "frmControlPanel: chkThreeD " + std::to_string(three_d.value()) + " with element 15 " +
           std::to_string(three_d_element) + ", chkShadow " + std::to_string(shadow.value()) +
           " with element 3 " + std::to_string(shadow_element);
  return std::nullopt;
}

// box(k) is box k of the grid, 0 to 15; frame holds the grid.
Violation colour_grid(const tk::Form& form, const std::function<const tk::Control&(int)>& box,
                      const tk::Control& frame, std::string_view caption) {
  int tab_stops = 0;
  bool focus_inside = false;
  for (int k = 0; k < screen::kColourBoxes; ++k) {
    if (box(k).tab_stop()) ++tab_stops;
    // Compared by address, so only the very box of this grid counts as holding the focus.
    if (form.active_control() == &box(k)) focus_inside = true;
  }
  const std::string name = box(0).name();
  // None is as wrong as two: without a tab stop the grid could not be reached with Tab.
  if (tab_stops != 1)
    return "frmControlPanel: " + std::to_string(tab_stops) + " boxes of " + name +
           " are tab stops; only the one with the marker may be";
  // With the focus on a box of the fore grid the frame must read "* &ForeColor", otherwise
  // "&ForeColor".
  const std::string expected = (focus_inside ? "* " : "") + std::string(caption);
  const std::string shown = frame.caption();
  if (shown != expected)
    return "frmControlPanel: " + frame.name() + " reads \"" + shown + "\" while the focus is " +
           (focus_inside ? "in " : "outside ") + name + " (on " +
           control_label(form.active_control()) + ")";
  return std::nullopt;
}

}  // namespace

Violation program_contracts(const tk::Application& app, const app::Windows& windows, Level level,
                            core::Separators separators) {
  // A module's controls are touched only after its form was found in the registry, here and for
  // the control panel below.
  if (app.find_form(forms::kForm1) != nullptr) {
    if (auto v = main_window(windows.main_window(), level, separators)) return v;
  }
  if (const tk::Form* f = app.find_form(forms::kHelp); f != nullptr && f->visible()) {
    if (auto v = help_window(*f)) return v;
  }
  if (const tk::Form* f = app.find_form(forms::kFrmControlPanel)) {
    const screen::ControlPanelModule& panel = windows.control_panel();
    // Both grids go through the same check; these adapters only choose which set of boxes it
    // reads. They hold panel by reference and are not kept beyond the calls.
    const auto fore = [&](int k) -> const tk::Control& { return panel.fore_box(k); };
    const auto back = [&](int k) -> const tk::Control& { return panel.back_box(k); };
    if (auto v = colour_grid(*f, fore, panel.fore_frame(), "&ForeColor")) return v;
    if (auto v = colour_grid(*f, back, panel.back_frame(), "&BackColor")) return v;
    if (level == Level::Outer) {
      if (auto v = panel_switches(app, panel)) return v;
    }
  }
  return std::nullopt;
}

}  // namespace monkey
