#pragma once
#include <memory>
#include <vector>

#include "toolkit/forms/control.h"

namespace tk {

// A box of cells that the program prints lines into. It keeps what was printed, can hold the focus
// and receives key events (a key trap).
class PictureBox : public Control {
 public:
  PictureBox(Form& form, const ControlDef& def);
  bool border() const { return border_; }
  // Fills the box with its back colour and puts the print position at the top-left cell.
  void cls();
  // Prints text at the print position in the current colours, then moves to the start of the
  // next row. Printing below the last row first scrolls the box up one row; the line break after
  // the last row alone does not scroll.
  void print(std::string_view text);
  int current_row() const { return row_; }
  int current_col() const { return col_; }
  // Changing the colours affects what is printed afterwards; cls uses the new back colour.
  Rect interior() const override;
  std::uint8_t cell_char(int row, int col) const;  // of the interior
  std::uint8_t cell_attr(int row, int col) const;
  void draw(Painter& painter, const DrawContext& context) const override;
  // Its drawing starts by filling its whole rectangle.
  bool fills_its_rect() const override { return true; }
  void handle_mouse(const MouseInput& mouse) override;

 private:
  std::uint8_t current_attr() const { return make_attr(fore_color(), back_color()); }
  void scroll_up();

  bool border_;
  int rows_ = 0;  // size of cells_, fixed when the box is made
  int cols_ = 0;
  int row_ = 0;
  int col_ = 0;
  // Leaves the cells a resize adds unset: the constructor fills them eight a store, where a
  // vector would first set them one at a time (a help window opening makes three boxes).
  struct CellsLeftUnset : std::allocator<Cell> {
    template <class U>
    struct rebind {
      using other = CellsLeftUnset;
    };
    void construct(Cell*) noexcept {}
  };
  std::vector<Cell, CellsLeftUnset> cells_;  // the interior, kept between draws
};

}  // namespace tk
