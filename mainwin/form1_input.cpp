// The main window's list and input box handlers: clearing, pair selection, the key filter and
// Convert.

#include "core/convert.h"
#include "mainwin/form1.h"

namespace mainwin {
namespace {

constexpr std::size_t kInputLimit = 12;
constexpr int kDelete = 127, kComma = 44, kMinus = 45, kSlash = 47, kLowestKept = 45,
              kHighestKept = 57, kSpace = 32;

}  // namespace

void Form1Module::clear_fields() {
  input().set_text("");
  result().set_caption("");
  from_unit().set_caption("");
  to_unit().set_caption("");
}

void Form1Module::pair_selection() {
  input().set_text("");
  result().set_caption("");
  tk::ListBox& list = units();
  if (list.list_index() == -1) list.set_list_index(0);
  const core::Sides sides = core::split_sides(list.text());
  from_unit().set_caption(sides.left);
  to_unit().set_caption(sides.right);
  input().set_focus();
}

void Form1Module::list_key_press(int& key_ascii) {
  if (key_ascii == kSpace) pair_selection();
}

void Form1Module::key_filter(int& key_ascii) {
  tk::TextBox& box = input();
  if (box.text().size() > kInputLimit) {
    key_ascii = 0;
    box.set_text(box.text().substr(0, kInputLimit));
    app_.beep();
  }
  if (key_ascii == tk::keycode::kBack || key_ascii == kDelete) return;
  // A country that writes a decimal comma types one; Convert reads it as the point.
  if (key_ascii == kComma && separators_.decimal == ',') return;
  if (key_ascii < kLowestKept || key_ascii > kHighestKept || key_ascii == kSlash) {
    key_ascii = 0;
    app_.beep();
  }
  if (key_ascii == kMinus) {
    key_ascii = 0;
    std::string prefixed(1, '-');
    prefixed += box.text();
    box.set_text(prefixed);
  }
}

std::string Form1Module::copied_result() const {
  // "Inp. too small" and "Input too Big" hold no digit.
  const std::string shown = result().caption();
  if (shown.find_first_of("0123456789") == std::string::npos) return "";
  return shown + " " + to_unit().caption();
}

void Form1Module::convert() {
  const core::ConvertOutcome outcome =
      core::convert(input().text(), units().text(), orientation(), result().caption(), separators_);
  result().set_caption(outcome.caption);
  if (outcome.clear_input) input().set_text("");
  for (int i = 0; i < outcome.bells; ++i) app_.beep();
}

}  // namespace mainwin
