#include "tests/monkey/program_invariants.h"

#include <string>
#include <string_view>

#include "core/unit_table.h"
#include "tests/monkey/program_view.h"
#include "toolkit/controls/check_box.h"
#include "toolkit/controls/list_box.h"

namespace monkey {

namespace {

constexpr int kUnitPairs = 85;
// The key filter cuts the text back to 12 characters at the key press after the 13th.
constexpr std::size_t kLongestInput = 13;

Violation main_window(const tk::Form& form, Level level, core::Separators separators) {
  const std::string text = form.control("Text1").text();
  if (text.size() > kLongestInput)
    return "Form1.Text1 holds " + std::to_string(text.size()) + " characters: \"" + text + "\"";
  const std::string_view kept = separators.decimal == ',' ? "-.,0123456789" : "-.0123456789";
  if (text.find_first_not_of(kept) != std::string::npos)
    return "Form1.Text1 holds a character that its key filter refuses: \"" + text + "\"";
  // The refill empties and fills the list within one handler.
  const auto* list = dynamic_cast<const tk::ListBox*>(form.find_control("List1"));
  if (level == Level::Outer && list != nullptr && list->list_count() != kUnitPairs)
    return "Form1.List1 holds " + std::to_string(list->list_count()) + " lines, not 85";

  // The unit captions are set together by the pair selection, from a line of the list, and
  // emptied together when the list gets the focus; typing needs a chosen pair.
  const std::string left = form.control("Label3").caption();
  const std::string right = form.control("Label4").caption();
  if (left.empty() != right.empty())
    return "Form1's unit captions read \"" + left + "\" and \"" + right + "\"";
  if (!text.empty() && left.empty())
    return "Form1.Text1 holds \"" + text + "\" but no unit pair is chosen";
  if (level == Level::Outer && list != nullptr && !left.empty()) {
    bool found = false;
    for (int i = 0; i < list->list_count() && !found; ++i) {
      const core::Sides sides = core::split_sides(list->list(i));
      found = sides.left == left && sides.right == right;
    }
    if (!found)
      return "Form1's unit captions \"" + left + "\" and \"" + right +
             "\" are the sides of no line of the units list";
  }
  return std::nullopt;
}

Violation help_window(const tk::Form& form) {
  static constexpr std::string_view kTitles[] = {"Keyboard Help", "Mouse Help",
                                                 "Miscellaneous Help"};
  int shown = 0, page = -1;
  for (int i = 0; i < 3; ++i) {
    if (form.control("Picture" + std::to_string(i + 1)).visible()) {
      ++shown;
      page = i;
    }
  }
  if (shown != 1) return "Help shows " + std::to_string(shown) + " pages at once";
  if (form.caption() != kTitles[page])
    return "Help shows page " + std::to_string(page + 1) + " under the caption \"" +
           form.caption() + "\"";
  const tk::Control& more = form.control("morecom");
  if (more.enabled() == (page == 2) || more.caption() != (page == 2 ? "End" : "&More"))
    return "Help page " + std::to_string(page + 1) + ": More is " +
           (more.enabled() ? "enabled" : "disabled") + " and reads \"" + more.caption() + "\"";
  // Back is disabled only by Back on the first page.
  if (!form.control("Command3").enabled() && page != 0)
    return "Help page " + std::to_string(page + 1) + ": Back is disabled";
  return std::nullopt;
}

// The check boxes show the switches that they set, and Default sets both from the table.
Violation panel_switches(const tk::Application& app, const tk::Form& form) {
  const auto& three_d = form.get<tk::CheckBox>("chkThreeD");
  const auto& shadow = form.get<tk::CheckBox>("chkShadow");
  const int three_d_element = app.elements().get(tk::ScreenElements::kThreeD),
            shadow_element = app.elements().get(tk::ScreenElements::kShadow);
  if (three_d.value() != -three_d_element || shadow.value() != -shadow_element)
    return "frmControlPanel: chkThreeD " + std::to_string(three_d.value()) + " with element 15 " +
           std::to_string(three_d_element) + ", chkShadow " + std::to_string(shadow.value()) +
           " with element 3 " + std::to_string(shadow_element);
  return std::nullopt;
}

Violation colour_grid(const tk::Form& form, std::string_view grid, std::string_view frame,
                      std::string_view caption) {
  int tab_stops = 0;
  bool focus_inside = false;
  for (const tk::Control* box : form.array(grid)) {
    if (box->tab_stop()) ++tab_stops;
    if (form.active_control() == box) focus_inside = true;
  }
  const std::string name(grid);
  if (tab_stops != 1)
    return "frmControlPanel: " + std::to_string(tab_stops) + " boxes of " + name +
           " are tab stops; only the one with the marker may be";
  const std::string expected = (focus_inside ? "* " : "") + std::string(caption);
  const std::string shown = form.control(frame).caption();
  if (shown != expected)
    return "frmControlPanel: " + std::string(frame) + " reads \"" + shown +
           "\" while the focus is " + (focus_inside ? "in " : "outside ") + name + " (on " +
           control_label(form.active_control()) + ")";
  return std::nullopt;
}

}  // namespace

Violation program_contracts(const tk::Application& app, Level level, core::Separators separators) {
  if (const tk::Form* f = app.find_form("Form1")) {
    if (auto v = main_window(*f, level, separators)) return v;
  }
  if (const tk::Form* f = app.find_form("Help"); f != nullptr && f->visible()) {
    if (auto v = help_window(*f)) return v;
  }
  if (const tk::Form* f = app.find_form("frmControlPanel")) {
    if (auto v = colour_grid(*f, "picFColor", "fraFC", "&ForeColor")) return v;
    if (auto v = colour_grid(*f, "picBColor", "fraBC", "&BackColor")) return v;
    if (level == Level::Outer) {
      if (auto v = panel_switches(app, *f)) return v;
    }
  }
  return std::nullopt;
}

}  // namespace monkey
