#include "toolkit/controls/text_box.h"

#include <algorithm>

#include "toolkit/controls/scroll_bar.h"
#include "toolkit/draw/screen_elements.h"
#include "toolkit/errors.h"

namespace tk {

namespace {

constexpr unsigned char kDeleteCode = 127;

}  // namespace

TextBox::TextBox(Form& form, const ControlDef& def)
    : Control(form, def), text_(def.caption), border_(def.border) {
  caret_ = static_cast<int>(text_.size());
  scroll_to_caret();
  set_takes_paste(true);
}

Rect TextBox::text_area() const {
  if (border_ && height() >= 3 && width() >= 3) {
    return Rect{1, 1, 1, width() - 2};
  }
  return Rect{0, 0, std::min(1, height()), width()};
}

void TextBox::set_text(std::string_view text) {
  const bool same_text = text_ == text;
  const int was_caret = caret_;
  const int was_scrolled = scroll_;
  if (!same_text) text_ = std::string(text);
  caret_ = static_cast<int>(text_.size());
  scroll_to_caret();
  // Window code clears a field that is already empty often.
  if (same_text && caret_ == was_caret && scroll_ == was_scrolled) return;
  invalidate();
}

void TextBox::set_sel_start(int position) {
  if (position < 0) raise(err::kInvalidPropertyValue);
  move_caret(position);
}

void TextBox::move_caret(int position) {
  // Nothing shown changes unless the text scrolls, but a frame must follow to move the
  // terminal's cursor: the text row is marked, never the border.
  caret_ = std::clamp(position, 0, static_cast<int>(text_.size()));
  scroll_to_caret();
  invalidate(text_area());
}

void TextBox::edited(int from, int caret) {
  const int was_scrolled = scroll_;
  caret_ = std::clamp(caret, 0, static_cast<int>(text_.size()));
  scroll_to_caret();
  const Rect area = text_area();
  if (scroll_ != was_scrolled) {
    invalidate(area);
    return;
  }
  // The first changed position is never right of the caret before or after, so the mark holds
  // both carets too.
  const int col = std::clamp(from - scroll_, 0, area.width);
  invalidate(Rect{area.top, area.left + col, area.height, area.width - col});
}

void TextBox::scroll_to_caret() {
  const int columns = std::max(1, text_area().width);
  const int length = static_cast<int>(text_.size());
  if (caret_ < scroll_) scroll_ = caret_;
  if (caret_ >= scroll_ + columns) scroll_ = caret_ - columns + 1;
  // Once the text shrinks, scroll back so that the box stays filled (the caret keeps a cell).
  scroll_ = std::clamp(scroll_, 0, std::max(0, length - columns + 1));
  if (caret_ < scroll_) scroll_ = caret_;
}

void TextBox::insert(char ch) {
  text_.insert(static_cast<std::size_t>(caret_), 1, ch);
  edited(caret_, caret_ + 1);
}

void TextBox::erase_at(int position) {
  text_.erase(static_cast<std::size_t>(position), 1);
  edited(position, position);
}

bool TextBox::handle_key(const KeyEvent& key) {
  const int length = static_cast<int>(text_.size());
  switch (key.key) {
    case Key::Char:
      if (key.mods.alt || key.mods.ctrl) return false;
      if (key.ch == keycode::kBack) {
        // A key press hook may turn a character into a backspace.
        if (caret_ > 0) erase_at(caret_ - 1);
        return true;
      }
      if (key.ch < ' ' || key.ch == kDeleteCode) return false;
      insert(static_cast<char>(key.ch));
      return true;
    case Key::Backspace:
      if (caret_ > 0) erase_at(caret_ - 1);
      return true;
    case Key::Delete:
      if (caret_ < length) erase_at(caret_);
      return true;
    case Key::Left:
      move_caret(caret_ - 1);
      return true;
    case Key::Right:
      move_caret(caret_ + 1);
      return true;
    case Key::Home:
      move_caret(0);
      return true;
    case Key::End:
      move_caret(length);
      return true;
    default:
      return false;
  }
}

void TextBox::handle_mouse(const MouseInput& mouse) {
  if (mouse.kind != MouseKind::Down && mouse.kind != MouseKind::DoubleClick &&
      mouse.kind != MouseKind::Drag) {
    return;
  }
  const Rect area = text_area();
  const int col = std::clamp(mouse.col, area.left, std::max(area.left, area.right() - 1));
  move_caret(scroll_ + col - area.left);
}

std::optional<std::pair<int, int>> TextBox::caret() const {
  const Rect area = text_area();
  if (area.empty()) return std::nullopt;
  return std::make_pair(area.top, area.left + caret_ - scroll_);
}

void TextBox::draw(Painter& painter, const DrawContext& context) const {
  const std::uint8_t normal = make_attr(fore_color(), back_color());
  const std::uint8_t text_attr =
      effectively_enabled()
          ? normal
          : make_attr(context.elements.byte(ScreenElements::kDisabledText), back_color());
  const Rect whole{0, 0, height(), width()};
  const Rect area = text_area();
  const std::string_view shown =
      std::string_view(text_).substr(std::min(text_.size(), static_cast<std::size_t>(scroll_)),
                                     static_cast<std::size_t>(std::max(0, area.width)));
  // A change of the text alone, the usual one, leaves the border as it is. The text row lies
  // clear of the border unless the box is too small to hold both.
  const bool text_row_apart = !border_ || area.top == 1;
  if (text_row_apart && painter.draws_within(area)) {
    const int length = static_cast<int>(shown.size());
    painter.fill_row(area.top, area.left + length, area.width - length, ' ', normal);
  } else {
    painter.fill(whole, ' ', normal);
    if (border_) draw_field_border(painter, whole, normal, back_color(), context.elements);
  }
  painter.text(area.top, area.left, shown, text_attr);
}

}  // namespace tk
