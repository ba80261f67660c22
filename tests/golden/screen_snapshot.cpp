/*
 * Renders a frame into one string by walking the grid twice, first for the glyphs and then for the
 * attributes. The second walk passes each cell's attribute to a Legend, which hands out a letter
 * whenever it meets a new value. The legend line can therefore be written only after that walk has
 * ended.
 */
#include "tests/golden/screen_snapshot.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "toolkit/terminal/cp437_glyphs.h"

namespace golden::testing {

namespace {

constexpr std::string_view kLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The high four bits come first, so 0x1F gives "1F": back colour 1, fore colour 15.
std::string hex(std::uint8_t attr) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  return {kHex[attr >> 4], kHex[attr & 15]};
}

// Letters in the order the attributes first appear, reading row by row, so that the screen's
// main colours get the first letters.
class Legend {
 public:
  char letter(std::uint8_t attr) {
    if (slot_[attr] < 0) {
      // There are 62 letters. A 63rd distinct attribute throws here, before its slot could index
      // past the end of kLetters.
      if (order_.size() == kLetters.size()) throw std::length_error("too many attributes");
      slot_[attr] = static_cast<int>(order_.size());
      order_.push_back(attr);
    }
    return kLetters[static_cast<std::size_t>(slot_[attr])];
  }
  std::string text() const {
    std::string out;
    for (std::size_t i = 0; i < order_.size(); ++i) {
      // The blank goes before each entry but the first, so the line has none at its end: "a=1F
      // b=70".
      out += std::string(i == 0 ? "" : " ") + kLetters[i] + "=" + hex(order_[i]);
    }
    return out;
  }

 private:
  // Indexed by attribute. Slot 0 is a real one, the letter a, so an attribute not yet seen has to
  // be marked with -1.
  std::array<int, 256> slot_ = [] {
    std::array<int, 256> none{};
    none.fill(-1);
    return none;
  }();
  // The inverse of slot_: order_[i] is the attribute that kLetters[i] stands for.
  std::vector<std::uint8_t> order_;
};

}  // namespace

std::string snapshot(std::string_view title, const tk::Frame& frame) {
  std::string out = std::string(title) + "\n";
  out += frame.cursor_visible ? "caret: row " + std::to_string(frame.cursor_row) + ", column " +
                                    std::to_string(frame.cursor_col) + "\n"
                              : "caret: hidden\n";
  out += "text:\n";
  for (int row = 0; row < tk::kScreenRows; ++row) {
    for (int col = 0; col < tk::kScreenCols; ++col) {
      // A glyph may take several bytes in UTF-8, so a text row can be longer than its number of
      // columns.
      out += tk::term::cp437_to_utf8(frame.grid.at(row, col).ch);
    }
    out += "\n";
  }
  out += "attributes (back colour, fore colour in hexadecimal):\n";
  Legend legend;
  for (int row = 0; row < tk::kScreenRows; ++row) {
    for (int col = 0; col < tk::kScreenCols; ++col) {
      out += legend.letter(frame.grid.at(row, col).attr);
    }
    out += "\n";
  }
  out += legend.text() + "\n";
  return out;
}

}  // namespace golden::testing
