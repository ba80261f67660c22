#pragma once
// toolkit/draw/: drawing into the cell grid: the painter, the screen element table, the shades.
// Uses the terminal layer's cell grid and the toolkit's errors.

// Drawing into the cell grid through a clip rectangle and an origin, so that a control draws in
// its own coordinates and never outside its container's interior.

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "toolkit/terminal/cell_grid.h"

namespace tk {

struct Rect {
  int top = 0;
  int left = 0;
  int height = 0;
  int width = 0;
  int bottom() const { return top + height; }  // one past the last row
  int right() const { return left + width; }   // one past the last column
  bool contains(int row, int col) const {
    return row >= top && row < bottom() && col >= left && col < right();
  }
  bool empty() const { return height <= 0 || width <= 0; }
  // Inline: composition clips every control and every line of chrome with it.
  Rect intersect(const Rect& o) const {
    const int t = std::max(top, o.top);
    const int l = std::max(left, o.left);
    const int b = std::min(bottom(), o.bottom());
    const int r = std::min(right(), o.right());
    if (b <= t || r <= l) return Rect{t, l, 0, 0};
    return Rect{t, l, b - t, r - l};
  }
  bool overlaps(const Rect& o) const {
    return top < o.bottom() && o.top < bottom() && left < o.right() && o.left < right() &&
           !empty() && !o.empty();
  }
  bool operator==(const Rect&) const = default;
};

inline constexpr Rect kWholeScreen{0, 0, kScreenRows, kScreenCols};

// Code-page-437 characters the toolkit draws with.
namespace cp437 {
inline constexpr std::uint8_t kTopLeft = 218, kTopRight = 191, kBottomLeft = 192,
                              kBottomRight = 217, kHorizontal = 196, kVertical = 179;
inline constexpr std::uint8_t kLightShade = 176, kMediumShade = 177, kDarkShade = 178,
                              kFullBlock = 219, kLowerHalf = 220, kUpperHalf = 223;
inline constexpr std::uint8_t kArrowUp = 24, kArrowDown = 25, kTriangleUp = 30, kTriangleDown = 31,
                              kBullet = 7;
}  // namespace cp437

class Painter {
 public:
  // origin: the screen cell that is (0, 0) for this painter; clip: in screen cells. Inline: a
  // painter is made for every control drawn.
  Painter(CellGrid& grid, int origin_row, int origin_col, Rect clip)
      : grid_(&grid),
        origin_row_(origin_row),
        origin_col_(origin_col),
        clip_(clip.intersect(kWholeScreen)) {}

  void put(int row, int col, std::uint8_t ch, std::uint8_t attr) {
    const int r = origin_row_ + row;
    const int c = origin_col_ + col;
    // The clip lies within the screen, so a cell inside it needs no further check.
    if (clip_.contains(r, c)) grid_->at(r, c) = Cell{ch, attr};
  }
  void text(int row, int col, std::string_view s, std::uint8_t attr);
  // width cells from (row, col): s cut to width, then blanks, all in attr.
  void text_field(int row, int col, int width, std::string_view s, std::uint8_t attr);
  // The screen columns a field of width cells from col starts at and shows in, clipped: worked
  // out once for fields in the same columns on many rows (see text_field.h).
  struct FieldColumns {
    int start;
    int first;
    int end;
  };
  FieldColumns field_columns(int col, int width) const {
    const int start = origin_col_ + col;
    return FieldColumns{start, std::max(start, clip_.left), std::min(start + width, clip_.right())};
  }
  void fill(Rect local, std::uint8_t ch, std::uint8_t attr);
  // count cells of one row from (row, col) rightwards: a line of a box, a field's face.
  void fill_row(int row, int col, int count, std::uint8_t ch, std::uint8_t attr);
  // count cells of one column from (row, col) downwards: the side of a box.
  void fill_column(int row, int col, int count, std::uint8_t ch, std::uint8_t attr);
  // A single-line box on the edge of local.
  void box(Rect local, std::uint8_t attr);
  // Writes caption with its "&" removed; the access-key letter gets key_attr. "&&" is a literal
  // "&". caption_length() gives the columns it takes.
  void caption(int row, int col, std::string_view caption, std::uint8_t attr,
               std::uint8_t key_attr);
  // A painter for a part of this one: origin moves by (row, col), clip shrinks to the part.
  Painter sub(Rect local) const;

  // Whether every cell this painter can draw lies inside local: what lies outside it need not
  // be drawn.
  bool draws_within(const Rect& local) const {
    const int top = origin_row_ + local.top;
    const int left = origin_col_ + local.left;
    return clip_.empty() ||
           (clip_.top >= top && clip_.left >= left && clip_.bottom() <= top + local.height &&
            clip_.right() <= left + local.width);
  }

  int origin_row() const { return origin_row_; }
  int origin_col() const { return origin_col_; }
  const Rect& clip() const { return clip_; }
  CellGrid& grid() const { return *grid_; }

 private:
  CellGrid* grid_;
  int origin_row_;
  int origin_col_;
  Rect clip_;
};

// Caption helpers shared by every control that shows an access key.
std::string_view::size_type caption_length(std::string_view caption);  // without the "&"
// The start of caption that shows in at most columns cells; walks no further than that.
std::string_view caption_head(std::string_view caption, std::string_view::size_type columns);
char access_key_of(std::string_view caption);  // lower-case letter after "&", or 0
// The column, counted from the caption's first, where caption() writes the access-key letter;
// -1 when it writes none.
int access_key_column(std::string_view caption);
// Whether caption() could write a letter in its key colour: only with an "&" in it.
inline bool may_mark_access_key(std::string_view caption) {
  return caption.find('&') != std::string_view::npos;
}

}  // namespace tk
