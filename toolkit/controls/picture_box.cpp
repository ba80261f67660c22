#include "toolkit/controls/picture_box.h"

#include <algorithm>

#include "toolkit/draw/text_cells.h"

namespace tk {

PictureBox::PictureBox(Form& form, const ControlDef& def)
    : Control(form, def), border_(def.border) {
  const Rect inside = interior();
  rows_ = std::max(0, inside.height);
  cols_ = std::max(0, inside.width);
  cells_.resize(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_));
  CellGrid::fill_cells(cells_.data(), static_cast<int>(cells_.size()), Cell{' ', current_attr()});
}

Rect PictureBox::interior() const {
  if (!border_) return Rect{0, 0, height(), width()};
  return Rect{1, 1, std::max(0, height() - 2), std::max(0, width() - 2)};
}

void PictureBox::cls() {
  CellGrid::fill_cells(cells_.data(), static_cast<int>(cells_.size()), Cell{' ', current_attr()});
  row_ = 0;
  col_ = 0;
  invalidate();
}

void PictureBox::scroll_up() {
  std::copy(cells_.begin() + cols_, cells_.end(), cells_.begin());
  CellGrid::fill_cells(&*(cells_.end() - cols_), cols_, Cell{' ', current_attr()});
}

void PictureBox::print(std::string_view text) {
  if (rows_ == 0 || cols_ == 0) return;
  // The position may stand one row below the box after the last row was printed; only printing
  // there scrolls, so a box that is filled exactly keeps its first line.
  if (row_ >= rows_) {
    scroll_up();
    row_ = rows_ - 1;
  }
  const std::uint8_t attr = current_attr();
  Cell* out = &cells_[static_cast<std::size_t>(row_) * static_cast<std::size_t>(cols_) +
                      static_cast<std::size_t>(col_)];
  // Bounded once, so that the copy goes many cells a store over the characters that fit.
  const std::size_t fits =
      std::min(text.size(), static_cast<std::size_t>(std::max(cols_ - col_, 0)));
  put_text(out, 0, 0, static_cast<int>(fits), text, attr);
  ++row_;
  col_ = 0;
  invalidate();
}

std::uint8_t PictureBox::cell_char(int row, int col) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return ' ';
  return cells_[static_cast<std::size_t>(row * cols_ + col)].ch;
}

std::uint8_t PictureBox::cell_attr(int row, int col) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return current_attr();
  return cells_[static_cast<std::size_t>(row * cols_ + col)].attr;
}

// What lies outside the kept cells (when the box has grown) shows in the current back colour.
void PictureBox::draw(Painter& painter, const DrawContext& context) const {
  (void)context;
  const int edge = border_ ? 1 : 0;
  const int inside_rows = std::max(0, height() - 2 * edge);
  const int inside_cols = std::max(0, width() - 2 * edge);
  // The box's edge and the kept cells cover every cell unless the box has grown since it was
  // made: only then is there blank room to fill first.
  if (rows_ < inside_rows || cols_ < inside_cols) {
    painter.fill(Rect{0, 0, height(), width()}, ' ', current_attr());
  }
  if (border_) painter.box(Rect{0, 0, height(), width()}, current_attr());
  // The kept cells are copied a row span at a time, and only where the clip lets them show: a
  // window that opens or closes over the box draws a part of it. They lie inside the box, so
  // the painter's clip alone bounds them.
  const Rect kept{painter.origin_row() + edge, painter.origin_col() + edge,
                  std::min(rows_, inside_rows), std::min(cols_, inside_cols)};
  const Rect shown = kept.intersect(painter.clip());
  if (shown.empty()) return;
  CellGrid& grid = painter.grid();
  const Cell* from = cells_.data() + (shown.top - kept.top) * cols_ + (shown.left - kept.left);
  for (int row = shown.top; row < shown.bottom(); ++row, from += cols_) {
    std::copy_n(from, shown.width, grid.row_cells(row) + shown.left);
  }
}

void PictureBox::handle_mouse(const MouseInput& mouse) {
  if (mouse.button != 0) return;
  if (mouse.kind == MouseKind::Down) fire_click();
  if (mouse.kind == MouseKind::DoubleClick) fire_dbl_click();
}

}  // namespace tk
