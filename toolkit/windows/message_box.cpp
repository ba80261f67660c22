/*
 * Asks a modal question through a form made at run time. The constructor does the whole set-up: it
 * picks the buttons, wraps and trims the text, turns both into control definitions, then has the
 * window manager build a form from them and open it. run() waits in the modal loop, and the
 * destructor closes the form. Button clicks and the keys handled here meet in answer(), which
 * stores the result and sets the flag that the loop waits for.
 */
#include "toolkit/windows/message_box.h"

#include <algorithm>
#include <cctype>

#include "toolkit/draw/painter.h"
#include "toolkit/forms/form.h"
#include "toolkit/windows/window_manager.h"

namespace tk {

namespace {

constexpr int kButtonWidth = 10;
constexpr int kButtonHeight = 3;
constexpr int kButtonGap = 2;
constexpr int kMargin = 2;  // blank columns left and right of the text

// Captions mark an access key with "&", so a literal one is written twice: "R&D" becomes "R&&D".
std::string escape_ampersands(std::string_view s) {
  std::string out;
  for (char c : s) {
    out += c;
    if (c == '&') out += '&';
  }
  return out;
}

}  // namespace

std::vector<std::string> MessageBox::wrap(std::string_view text, int columns) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The test is <= so that an empty text still gives one empty line, and a break at the very end
  // adds one: "a\n" gives "a" and "".
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view paragraph = text.substr(start, end - start);
    do {
      if (static_cast<int>(paragraph.size()) <= columns) {
        lines.emplace_back(paragraph);
        break;
      }
      // The search includes index columns itself, because a blank just past a full line is a good
      // break: with 5 columns "hello world" gives "hello" and "world", the blank dropped. A blank
      // at index 0 would make an empty line, so it does not count and the text is cut hard at
      // columns, which must be above 0 for the loop to advance.
      std::size_t cut = paragraph.rfind(' ', static_cast<std::size_t>(columns));
      const bool at_blank = cut != std::string_view::npos && cut > 0;
      if (!at_blank) cut = static_cast<std::size_t>(columns);
      lines.emplace_back(paragraph.substr(0, cut));
      paragraph.remove_prefix(at_blank ? cut + 1 : cut);
    } while (!paragraph.empty());
    if (end == text.size()) break;
    // CR LF is one line break.
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
  return lines;
}

MessageBox::MessageBox(WindowManager& windows, ModalLoop& loop, std::string_view text, int buttons,
                       std::string_view title)
    : windows_(windows), loop_(loop), title_(title) {
  switch (buttons) {
    case kMbYesNoCancel:
      buttons_ = {{"&Yes", kIdYes}, {"&No", kIdNo}, {"Cancel", kIdCancel}};
      escape_answer_ = kIdCancel;
      break;
    // Without a Cancel button escape_answer_ keeps its 0.
    case kMbYesNo:
      buttons_ = {{"&Yes", kIdYes}, {"&No", kIdNo}};
      break;
    default:
      buttons_ = {{"OK", kIdOk}};
      escape_answer_ = kIdOk;
      break;
  }
  // Ampersands are doubled only after wrapping, so that the extra characters do not use up
  // columns.
  for (const std::string& line : wrap(text, kWrapColumns)) {
    lines_.push_back(escape_ampersands(line));
  }
  // The buttons must stay on the screen: text beyond what fits is left out.
  constexpr std::size_t kMaxTextRows = kScreenRows - 2 - 1 - 1 - kButtonHeight;
  // The limit is kScreenRows - 7: two border rows, a blank row above and below the text, and three
  // button rows, the same sum that lay_out() makes.
  if (lines_.size() > kMaxTextRows) lines_.resize(kMaxTextRows);
  lay_out();

  form_ = &windows_.build_modal(def_);
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
    const int id = buttons_[static_cast<std::size_t>(i)].answer;
    // The name and index must match those set in add_buttons(); they tie each control to its
    // answer.
    form_->control("Button", i).on_click = [this, id] { answer(id); };
  }
  // Noted before the box opens, so that the destructor can hand close_modal() the window that was
  // active until then.
  previous_active_ = windows_.active();
  windows_.open_modal(*form_, *this);
}

void MessageBox::lay_out() {
  int text_width = 0;
  for (const std::string& line : lines_) {
    text_width = std::max(text_width, static_cast<int>(caption_length(line)));
  }
  const int n = static_cast<int>(buttons_.size());
  const int buttons_width = n * kButtonWidth + (n - 1) * kButtonGap;
  // Three buttons take 3 * 10 + 2 * 2 = 34 columns, 38 with margins, so a short text and title
  // give a window 40 wide. A single OK button needs only 14, and the minimum of 24 applies.
  const int client_width = std::max({text_width + 2 * kMargin, buttons_width + 2 * kMargin,
                                     static_cast<int>(title_.size()) + 6, 24});
  const int text_rows = static_cast<int>(lines_.size());
  const int client_height = 1 + text_rows + 1 + kButtonHeight;
  const int width = std::min(client_width + 2, kScreenCols);
  const int height = std::min(client_height + 2, kScreenRows);
  add_text_labels(width, text_width);
  add_buttons(1 + text_rows + 1, width);

  def_.name = "MsgBox";
  def_.caption = title_;
  def_.top = (kScreenRows - height) / 2;
  def_.left = (kScreenCols - width) / 2;
  def_.height = height;
  def_.width = width;
  def_.border = FormBorder::SingleFixed;
  def_.control_box = false;
  def_.fore = 0;
  def_.back = 7;
  def_.controls = control_defs_;
}

void MessageBox::add_text_labels(int width, int text_width) {
  // The text stands as one block, left-aligned within itself and centred in the box.
  const int text_left = std::max(kMargin, (width - 2 - text_width) / 2);
  const int n = static_cast<int>(buttons_.size());
  for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
    ControlDef label;
    label.name = "Text";
    label.index = i;
    label.kind = ControlKind::Label;
    label.top = 1 + i;
    label.left = text_left;
    label.height = 1;
    // An empty line of text still gets a label one column wide.
    label.width = std::max(static_cast<int>(caption_length(lines_[i])), 1);
    label.caption = lines_[i];
    // The buttons hold tab indexes 0 to n - 1, so the labels come after them although they are
    // added first.
    label.tab_index = n + i;
    label.fore = 0;
    label.back = 7;
    control_defs_.push_back(label);
  }
}

void MessageBox::add_buttons(int top, int width) {
  const int n = static_cast<int>(buttons_.size());
  const int buttons_width = n * kButtonWidth + (n - 1) * kButtonGap;
  // Positions count from inside the border, hence the - 2. In a window 40 wide, three buttons
  // start at (38 - 34) / 2 = 2, then 14 and 26.
  const int buttons_left = (width - 2 - buttons_width) / 2;
  for (int i = 0; i < n; ++i) {
    ControlDef button;
    button.name = "Button";
    button.index = i;
    button.kind = ControlKind::CommandButton;
    button.top = top;
    button.left = buttons_left + i * (kButtonWidth + kButtonGap);
    button.height = kButtonHeight;
    button.width = kButtonWidth;
    button.caption = buttons_[static_cast<std::size_t>(i)].caption;
    button.tab_index = i;
    button.fore = 0;
    button.back = 7;
    button.is_default = i == 0;
    control_defs_.push_back(button);
  }
}

MessageBox::~MessageBox() {
  windows_.close_modal(*form_, *this, previous_active_);
}

void MessageBox::answer(int id) {
  // Nothing is closed here: the form stays open until the box is destroyed.
  result_ = id;
  done_ = true;
}

OverlayInput MessageBox::handle_key(const KeyEvent& key) {
  return answers_key(key) ? OverlayInput::Taken : OverlayInput::Passed;
}

bool MessageBox::answers_key(const KeyEvent& key) {
  if (key.key == Key::Escape) {
    // Esc counts as handled even when it gives no answer, so it is not passed on.
    if (escape_answer_ != 0) answer(escape_answer_);
    return true;
  }
  const bool plain = !key.mods.alt && !key.mods.ctrl;
  if (plain && (key.key == Key::Left || key.key == Key::Up || key.key == Key::Right ||
                key.key == Key::Down)) {
    form_->focus_next(key.key == Key::Left || key.key == Key::Up);
    return true;
  }
  // The letters of the buttons answer without Alt too.
  if (plain && key.key == Key::Char) {
    const char letter = static_cast<char>(std::tolower(key.ch));
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
      // The first button with a matching letter wins, so "y" answers kIdYes. Captions without "&",
      // such as "Cancel", are not meant to be reached this way.
      if (letter != 0 && access_key_of(buttons_[i].caption) == letter) {
        answer(buttons_[i].answer);
        return true;
      }
    }
  }
  return false;
}

int MessageBox::run() {
  // done_ is never set back, so a box gives one answer in its lifetime.
  loop_.run_modal([this] { return done_; });
  return result_;
}

}  // namespace tk
