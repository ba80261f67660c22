/*
 * Turns the state of the ordinary windows into a list of text lines and compares two such lists.
 * take writes the screen elements first, then for each window in z-order one line for the window
 * and one for each of its controls; difference_from walks both lists in step. Since the lines
 * carry no key but their position, a change in the stacking order also counts as a difference.
 */
#include "tests/monkey/window_snapshot.h"

#include <algorithm>

#include "tests/monkey/program_view.h"
#include "toolkit/controls/check_box.h"
#include "toolkit/controls/combo_box.h"
#include "toolkit/controls/list_box.h"
#include "toolkit/controls/option_button.h"

namespace monkey {

namespace {

// Writes the properties that controls share, then those of the four kinds that hold a selection or
// a value. A property left out here can change without any comparison noticing.
std::string control_line(const tk::Control& c) {
  std::string s = control_label(&c) + ": caption \"" + c.caption() + "\" text \"" + c.text() +
                  "\" at " + std::to_string(c.top()) + "," + std::to_string(c.left()) + " size " +
                  std::to_string(c.height()) + "x" + std::to_string(c.width()) +
                  (c.visible() ? " visible" : " hidden") +
                  (c.enabled() ? " enabled" : " disabled") + (c.tab_stop() ? " tab-stop" : "") +
                  " colours " + std::to_string(c.fore_color()) + "/" +
                  std::to_string(c.back_color());
  if (const auto* list = dynamic_cast<const tk::ListBox*>(&c)) {
    s += " lines " + std::to_string(list->list_count()) + " selected " +
         std::to_string(list->list_index()) + " top " + std::to_string(list->top_index());
  } else if (const auto* combo = dynamic_cast<const tk::ComboBox*>(&c)) {
    s += " lines " + std::to_string(combo->list_count()) + " selected " +
         std::to_string(combo->list_index()) + (combo->is_open() ? " open" : " closed");
  } else if (const auto* option = dynamic_cast<const tk::OptionButton*>(&c)) {
    s += " value " + std::to_string(option->value());
  } else if (const auto* check = dynamic_cast<const tk::CheckBox*>(&c)) {
    s += " value " + std::to_string(check->value());
  }
  return s;
}

}  // namespace

WindowSnapshot WindowSnapshot::take(const tk::Application& app) {
  WindowSnapshot snapshot;
  std::string elements = "screen elements:";
  // Elements 0 to 17 go on a single line, so a change in one of them shows the whole table before
  // and after.
  for (std::int16_t i = 0; i < 18; ++i) elements += " " + std::to_string(app.elements().get(i));
  snapshot.lines_.push_back(elements);
  for (const tk::Form* f : app.z_order()) {
    // Left out so that input to the box itself, or its opening and closing, adds no line to the
    // picture.
    if (is_message_box(app, *f)) continue;
    const tk::Rect r = f->screen_rect();
    snapshot.lines_.push_back(f->name() + ": caption \"" + f->caption() + "\" at " +
                              std::to_string(r.top) + "," + std::to_string(r.left) + " size " +
                              std::to_string(r.height) + "x" + std::to_string(r.width) + " state " +
                              std::to_string(static_cast<int>(f->window_state())) + " focus " +
                              control_label(f->active_control()));
    // Hidden controls are included, so a change to one that cannot be seen is found too.
    for (const auto& c : f->controls()) snapshot.lines_.push_back(control_line(*c));
  }
  return snapshot;
}

std::string WindowSnapshot::difference_from(const WindowSnapshot& earlier) const {
  // Only the common part is compared line by line; a list that merely grew or shrank at its end
  // passes the loop and is caught by the size test after it.
  const std::size_t n = std::min(lines_.size(), earlier.lines_.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (lines_[i] != earlier.lines_[i])
      return "was  " + earlier.lines_[i] + "\n  now  " + lines_[i];
  }
  if (lines_.size() != earlier.lines_.size())
    return "the shown windows changed: " + std::to_string(earlier.lines_.size()) + " lines, now " +
           std::to_string(lines_.size());
  return "";
}

}  // namespace monkey
