// Text goes into the grid several cells at a time: whatever the length, the start and the clip,
// the cells written are those the plain rule gives (character by character, inside the clip
// only), and no cell beside them changes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/draw/painter.h"

namespace tk {
namespace {

constexpr std::uint8_t kAttr = 0x1E;
const Cell kUntouched{'#', 0x70};

// What the cells of row 3 must hold after writing s at (row 3, col) through a painter whose
// origin is (0, origin_col) and clip is clip: s, then blanks up to width (when width >= 0), in
// kAttr, only inside the clip.
CellGrid expected(const Rect& clip, int origin_col, int col, const std::string& s, int width) {
  CellGrid grid;
  grid.fill(kUntouched);
  const int cells = width < 0 ? static_cast<int>(s.size()) : width;
  for (int i = 0; i < cells; ++i) {
    const int screen_col = origin_col + col + i;
    if (!clip.contains(3, screen_col)) continue;
    const char ch = i < static_cast<int>(s.size()) ? s[static_cast<std::size_t>(i)] : ' ';
    grid.at(3, screen_col) = Cell{static_cast<std::uint8_t>(ch), kAttr};
  }
  return grid;
}

std::string shown(const CellGrid& grid) {
  std::string out;
  for (int col = 0; col < kScreenCols; ++col) out += static_cast<char>(grid.at(3, col).ch);
  return out;
}

TEST(PainterText, WritesWhatTheCellByCellRuleWrites) {
  struct Clip {
    const char* what;
    Rect clip;
  };
  const Clip clips[] = {
      {"the whole screen", kWholeScreen},
      {"cut on the left", Rect{0, 13, kScreenRows, 60}},
      {"cut on both sides", Rect{2, 11, 3, 7}},
      {"at the screen's right edge", Rect{0, 70, kScreenRows, 10}},
      {"leaving out the row", Rect{4, 0, 5, kScreenCols}},
  };
  const std::string text = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Every length below one store of each width and on both sides of several.
  std::vector<std::size_t> lengths;
  for (std::size_t n = 0; n <= 13; ++n) lengths.push_back(n);
  for (std::size_t n : {15, 16, 17, 31, 32, 33, 47, 60}) lengths.push_back(n);
  for (const Clip& c : clips) {
    for (int origin_col : {0, 9}) {
      for (int col = -3; col <= 8; ++col) {
        for (std::size_t length : lengths) {
          const std::string s = text.substr(0, length);
          for (int width : {-1, 0, 5, 7, 8, 9, 12, 17, 32, 40, 70}) {
            CellGrid grid;
            grid.fill(kUntouched);
            Painter painter(grid, 0, origin_col, c.clip);
            if (width < 0) {
              painter.text(3, col, s, kAttr);
            } else {
              painter.text_field(3, col, width, s, kAttr);
            }
            // text_field cuts the text at its width.
            const std::string cut = width < 0 ? s : s.substr(0, static_cast<std::size_t>(width));
            const CellGrid want = expected(c.clip, origin_col, col, cut, width);
            ASSERT_TRUE(grid == want)
                << c.what << ", origin " << origin_col << ", col " << col << ", length " << length
                << ", width " << width << "\n  got  " << shown(grid) << "\n  want " << shown(want);
          }
        }
      }
    }
  }
}

// A caption goes in the pieces between its marks: the cells must be those the rule gives a
// character at a time ("&" marks the access key, the first only; "&&" is one "&"; a "&" at the
// end stands for itself), inside the clip only, and caption_length the columns it takes.
TEST(PainterText, CaptionsWriteWhatTheCharacterByCharacterRuleWrites) {
  constexpr std::uint8_t kKey = 0x1F;
  const char* const captions[] = {"",
                                  "&",
                                  "E&xit",
                                  "&&x",
                                  "a&&b&c",
                                  "&a&b",
                                  "abc&",
                                  "Calculator",
                                  "&Help",
                                  "&&",
                                  "Metric to &Imperial units and more",
                                  "Kilometres an hour to miles an hour, no mark"};
  for (const char* text : captions) {
    const std::string caption = text;
    // The head that shows in n columns is the longest start of the caption that takes n.
    for (std::size_t n = 0; n <= caption.size() + 1; ++n) {
      const std::string_view head = caption_head(caption, n);
      const std::size_t taken = caption_length(head);
      EXPECT_EQ(taken, std::min(n, caption_length(caption))) << "'" << caption << "', " << n;
      EXPECT_TRUE(head.size() == caption.size() ||
                  caption_length(caption.substr(0, head.size() + 1)) > taken ||
                  caption[head.size()] == '&')
          << "'" << caption << "' cut short at " << n;
    }
    for (const Rect& clip : {kWholeScreen, Rect{0, 13, kScreenRows, 9}, Rect{4, 0, 1, 80}}) {
      for (int col : {-2, 0, 11, 70}) {
        CellGrid want;
        want.fill(kUntouched);
        int columns = 0;
        bool key_done = false;
        for (std::size_t i = 0; i < caption.size(); ++i, ++columns) {
          char c = caption[i];
          std::uint8_t attr = kAttr;
          if (c == '&' && i + 1 < caption.size()) {
            c = caption[++i];
            if (c != '&' && !key_done) {
              attr = kKey;
              key_done = true;
            }
          }
          if (clip.contains(3, col + columns)) {
            want.at(3, col + columns) = Cell{static_cast<std::uint8_t>(c), attr};
          }
        }
        CellGrid grid;
        grid.fill(kUntouched);
        Painter painter(grid, 0, 0, clip);
        painter.caption(3, col, caption, kAttr, kKey);
        SCOPED_TRACE(testing::Message() << "'" << caption << "' at column " << col);
        EXPECT_EQ(caption_length(caption), static_cast<std::size_t>(columns));
        ASSERT_TRUE(grid == want) << "\n  got  " << shown(grid) << "\n  want " << shown(want);
      }
    }
  }
}

}  // namespace
}  // namespace tk
