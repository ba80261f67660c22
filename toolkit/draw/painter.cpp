/*
 * Draws text, fills, boxes and captions into the cell grid from coordinates local to a painter.
 * Drawing adds the origin to reach screen cells, then cuts the result to the clip, which the
 * constructor has already cut to the screen, so clipped rows and columns index the grid without
 * another check. The free functions after Painter::sub() measure or search a caption by the same
 * "&" rules that Painter::caption() draws by, so a change to those rules must be made in all of
 * them.
 */
#include "toolkit/draw/painter.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "toolkit/draw/text_cells.h"
#include "toolkit/draw/text_field.h"

namespace tk {

void Painter::text(int row, int col, std::string_view s, std::uint8_t attr) {
  const int r = origin_row_ + row;
  if (r < clip_.top || r >= clip_.bottom()) return;
  const int start = origin_col_ + col;
  const int first = std::max(start, clip_.left);
  const int end = std::min(start + static_cast<int>(s.size()), clip_.right());
  // start goes along unclipped because put_text finds its first character at first - start. With
  // start 3 and a clip of columns 5 to 9, ten characters "abcdefghij" show as "cdefg".
  if (first < end) put_text(grid_->row_cells(r), start, first, end, s, attr);
}

void Painter::text_field(int row, int col, int width, std::string_view s, std::uint8_t attr) {
  const int r = origin_row_ + row;
  if (r < clip_.top || r >= clip_.bottom()) return;
  const FieldColumns columns = field_columns(col, width);
  // A field wholly outside the clip has first >= end, for which nothing is written.
  put_text_field(grid_->row_cells(r), columns.start, columns.first, columns.end, s, attr);
}

void Painter::fill(Rect local, std::uint8_t ch, std::uint8_t attr) {
  const Rect screen{origin_row_ + local.top, origin_col_ + local.left, local.height, local.width};
  const Rect r = screen.intersect(clip_);
  // A negative height or width also ends here, so callers may pass a count that came out below
  // zero.
  if (r.empty()) return;
  // r lies within the clip, and the clip within the screen.
  for (int row = r.top; row < r.bottom(); ++row)
    CellGrid::fill_cells(grid_->row_cells(row) + r.left, r.width, {ch, attr});
}

void Painter::fill_row(int row, int col, int count, std::uint8_t ch, std::uint8_t attr) {
  fill(Rect{row, col, 1, count}, ch, attr);
}

void Painter::fill_column(int row, int col, int count, std::uint8_t ch, std::uint8_t attr) {
  const int c = origin_col_ + col;
  if (c < clip_.left || c >= clip_.right()) return;
  const int first = std::max(origin_row_ + row, clip_.top);
  const int end = std::min(origin_row_ + row + count, clip_.bottom());
  for (int r = first; r < end; ++r) grid_->at(r, c) = Cell{ch, attr};
}

void Painter::box(Rect local, std::uint8_t attr) {
  if (local.empty()) return;
  const int t = local.top, l = local.left, b = local.bottom() - 1, r = local.right() - 1;
  // The runs leave the corners out: a box 5 wide and 3 high gets three horizontals in each row and
  // one vertical on each side. At width 1 the count is -1 and nothing is filled.
  fill_row(t, l + 1, r - l - 1, cp437::kHorizontal, attr);
  fill_row(b, l + 1, r - l - 1, cp437::kHorizontal, attr);
  fill_column(t + 1, l, b - t - 1, cp437::kVertical, attr);
  fill_column(t + 1, r, b - t - 1, cp437::kVertical, attr);
  put(t, l, cp437::kTopLeft, attr);
  put(t, r, cp437::kTopRight, attr);
  put(b, l, cp437::kBottomLeft, attr);
  put(b, r, cp437::kBottomRight, attr);
}

void Painter::caption(int row, int col, std::string_view caption, std::uint8_t attr,
                      std::uint8_t key_attr) {
  const int r = origin_row_ + row;
  if (r < clip_.top || r >= clip_.bottom()) return;
  // The caption takes at most one column a character: most draws of it are for a few cells of
  // a control elsewhere, and stop here.
  const int left = clip_.left, right = clip_.right();
  int at = origin_col_ + col;
  if (at >= right || at + static_cast<int>(caption.size()) <= left) return;
  // Captions are short: one pass over them, the row and clip worked out once, beats finding
  // the marks first.
  Cell* cells = grid_->row_cells(r);
  const char* p = caption.data();
  const char* const end = p + caption.size();
  bool key_done = false;
  for (; p < end && at < right; ++at) {
    char c = *p++;
    std::uint8_t a = attr;
    // An "&" that ends the caption marks nothing and is drawn as itself.
    if (c == '&' && p < end) {
      c = *p++;
      // "&&" is a literal ampersand; only the first marked letter is the access key.
      if (c != '&' && !key_done) {
        a = key_attr;
        key_done = true;
      }
    }
    // Characters left of the clip are still walked, since they move the column on and may use up
    // the access key.
    if (at >= left) cells[at] = Cell{static_cast<std::uint8_t>(c), a};
  }
}

Painter Painter::sub(Rect local) const {
  const Rect screen{origin_row_ + local.top, origin_col_ + local.left, local.height, local.width};
  // The origin is the part's uncut corner, so a part that is half hidden keeps its own
  // coordinates.
  return Painter(*grid_, screen.top, screen.left, screen.intersect(clip_));
}

std::string_view::size_type caption_length(std::string_view caption) {
  std::string_view::size_type n = 0;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // "&&a&b" counts 3, for the "&ab" that is drawn.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    ++n;
  }
  return n;
}

std::string_view caption_head(std::string_view caption, std::string_view::size_type columns) {
  std::size_t i = 0;
  for (std::string_view::size_type n = 0; n < columns && i < caption.size(); ++n) {
    // An "&" and the character behind it are taken together, so a cut never parts them: "&File" in
    // 2 columns gives "&Fi".
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    ++i;
  }
  return caption.substr(0, i);
}

int access_key_column(std::string_view caption) {
  int column = 0;
  for (std::size_t i = 0; i < caption.size(); ++i, ++column) {
    if (caption[i] != '&' || i + 1 == caption.size()) continue;
    // Stepping i here makes the pair count as one column: "a&&b&c" gives 3, as "a&bc" is drawn.
    if (caption[++i] != '&') return column;
  }
  return -1;
}

char access_key_of(std::string_view caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    const char next = caption[i + 1];
    if (next == '&') {
      // Skips the second "&" of a pair, or "&&x" would give x as its key.
      ++i;
      continue;
    }
    // tolower() needs a non-negative value, which a plain char above 127 may not be.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(next)));
  }
  return 0;
}

}  // namespace tk
