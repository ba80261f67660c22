#include "tests/monkey/program_invariants.h"

#include <string>
#include <string_view>

#include "tests/monkey/program_view.h"
#include "toolkit/controls/list_box.h"

namespace monkey {

namespace {

constexpr int kUnitPairs = 85;
// The key filter cuts the text back to 12 characters at the key press after the 13th.
constexpr std::size_t kLongestInput = 13;

Violation main_window(const tk::Form& form, Level level) {
  const std::string text = form.control("Text1").text();
  if (text.size() > kLongestInput)
    return "Form1.Text1 holds " + std::to_string(text.size()) + " characters: \"" + text + "\"";
  if (text.find_first_not_of("-.0123456789") != std::string::npos)
    return "Form1.Text1 holds a character that its key filter refuses: \"" + text + "\"";
  // The refill empties and fills the list within one handler.
  const auto* list = dynamic_cast<const tk::ListBox*>(form.find_control("List1"));
  if (level == Level::Outer && list != nullptr && list->list_count() != kUnitPairs)
    return "Form1.List1 holds " + std::to_string(list->list_count()) + " lines, not 85";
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
  if (more.enabled() == (page == 2))
    return "Help page " + std::to_string(page + 1) + ": More is " +
           (more.enabled() ? "enabled" : "disabled");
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

Violation program_contracts(const tk::Application& app, Level level) {
  if (const tk::Form* f = app.find_form("Form1")) {
    if (auto v = main_window(*f, level)) return v;
  }
  if (const tk::Form* f = app.find_form("Help"); f != nullptr && f->visible()) {
    if (auto v = help_window(*f)) return v;
  }
  if (const tk::Form* f = app.find_form("frmControlPanel")) {
    if (auto v = colour_grid(*f, "picFColor", "fraFC", "&ForeColor")) return v;
    if (auto v = colour_grid(*f, "picBColor", "fraBC", "&BackColor")) return v;
  }
  return std::nullopt;
}

}  // namespace monkey
