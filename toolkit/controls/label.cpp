#include "toolkit/controls/label.h"

#include <algorithm>
#include <string_view>

#include "toolkit/draw/screen_elements.h"
#include "toolkit/forms/form.h"

namespace tk {

namespace {

// Breaks a caption into lines of at most width visible columns at blanks, up to max_lines lines,
// and hands each to line(row, text, columns). A word longer than the width keeps a line of its
// own and is clipped when drawn. A line is a run of the caption itself (the blanks inside it are
// the caption's own; those at a break and at the start are left out), so nothing is copied, and
// its "&" markers stay in it for Painter::caption.
template <typename Line>
void wrap_caption(std::string_view caption, int width, int max_lines, Line line) {
  int row = 0;
  std::size_t line_start = 0, line_end = 0;
  int line_length = 0;
  std::size_t pos = 0;
  while (pos <= caption.size()) {
    std::size_t end = caption.find(' ', pos);
    if (end == std::string_view::npos) end = caption.size();
    const int word_length = static_cast<int>(caption_length(caption.substr(pos, end - pos)));
    if (line_length > 0 && line_length + 1 + word_length > width) {
      line(row, caption.substr(line_start, line_end - line_start), line_length);
      if (++row == max_lines) return;
      line_length = 0;
    }
    if (line_length > 0) {
      line_length += 1 + word_length;
      line_end = end;
    } else if (word_length > 0) {
      line_start = pos;
      line_end = end;
      line_length = word_length;
    }
    pos = end + 1;
  }
  line(row, caption.substr(line_start, line_length > 0 ? line_end - line_start : 0), line_length);
}

int aligned_column(Alignment alignment, int text_length, int width) {
  switch (alignment) {
    case Alignment::Right:
      return std::max(0, width - text_length);
    case Alignment::Center:
      return std::max(0, (width - text_length) / 2);
    case Alignment::Left:
      break;
  }
  return 0;
}

}  // namespace

Label::Label(Form& form, const ControlDef& def)
    : Control(form, def), alignment_(def.alignment), border_(def.border) {}

void Label::draw(Painter& painter, const DrawContext& context) const {
  const std::uint8_t attr = make_attr(fore_color(), back_color());
  // Without an "&" the caption has no key letter, and the access-key element colours nothing.
  const std::uint8_t key_attr =
      !enabled() ? make_attr(context.elements.byte(ScreenElements::kDisabledText), back_color())
      : may_mark_access_key(caption())
          ? make_attr(context.elements.byte(ScreenElements::kAccessKey), back_color())
          : attr;
  const std::uint8_t text_attr =
      enabled() ? attr
                : make_attr(context.elements.byte(ScreenElements::kDisabledText), back_color());

  Rect area{0, 0, height(), width()};
  if (border_) {
    // The box covers its ring of cells whatever the size: only the inside is filled.
    painter.box(area, attr);
    area = Rect{1, 1, height() - 2, width() - 2};
  }
  painter.fill(area, ' ', attr);
  if (area.empty()) return;

  // A single-row label shows the caption on one line; a taller one flows it over its rows. Only
  // what fits is walked: a caption may be far longer than the label (a calculator readout).
  Painter inside = painter.sub(area);
  if (area.height == 1) {
    // A caption no longer than the row fits whole; one on the left needs no length.
    const std::string_view line =
        caption().size() <= static_cast<std::size_t>(area.width)
            ? std::string_view(caption())
            : caption_head(caption(), static_cast<std::string_view::size_type>(area.width));
    const int column =
        alignment_ == Alignment::Left
            ? 0
            : aligned_column(alignment_, static_cast<int>(caption_length(line)), area.width);
    inside.caption(0, column, line, text_attr, key_attr);
    return;
  }
  // Lines above the clip are still walked, for where the ones below it break; none below it.
  const int rows = std::min(area.height, inside.clip().bottom() - inside.origin_row());
  if (rows <= 0) return;
  wrap_caption(caption(), area.width, rows, [&](int row, std::string_view line, int length) {
    inside.caption(row, aligned_column(alignment_, length, area.width), line, text_attr, key_attr);
  });
}

// On one row the access key colours its letter alone; a flowing caption is not followed here.
Rect Label::part_drawn_with(std::uint32_t elements) const {
  const Rect area = border_ ? Rect{1, 1, height() - 2, width() - 2} : Rect{0, 0, height(), width()};
  if (!access_key_alone(elements) || area.height != 1 || area.empty()) {
    return Control::part_drawn_with(elements);
  }
  const std::string_view line =
      caption_head(caption(), static_cast<std::string_view::size_type>(area.width));
  const int length = static_cast<int>(caption_length(line));
  return access_key_cell(line, area.top, area.left + aligned_column(alignment_, length, area.width))
      .intersect(area);
}

// The focus goes to the control that follows the label in tab order, as if the label were a tab
// stop itself; wraps to the first one.
void Label::access_key_pressed() {
  form().focus_after_tab_index(tab_index());
}

}  // namespace tk
