#include "tests/golden/screen_snapshot.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace golden::testing {
namespace {

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Title, caret, "text:", 25 rows, the attribute heading, 25 rows, the legend.
constexpr std::size_t kFirstText = 3, kFirstAttr = 3 + 25 + 1, kLegend = kFirstAttr + 25;

TEST(ScreenSnapshot, ShowsGlyphsAttributesByLetterAndTheCaret) {
  tk::Frame frame;
  frame.grid.at(0, 0) = {196, 0x1F};  // a box line, white on blue
  frame.grid.at(0, 1) = {'A', 0x70};
  frame.grid.at(24, 79) = {0, 0x1F};  // NUL shows as a blank
  frame.cursor_visible = true;
  frame.cursor_row = 3;
  frame.cursor_col = 7;

  const std::vector<std::string> got = lines(snapshot("Sample", frame));
  ASSERT_EQ(got.size(), kLegend + 1);
  EXPECT_EQ(got[0], "Sample");
  EXPECT_EQ(got[1], "caret: row 3, column 7");
  EXPECT_EQ(got[kFirstText].substr(0, 5), "\u2500A ");
  EXPECT_EQ(got[kFirstText + 24], std::string(80, ' '));
  EXPECT_EQ(got[kFirstAttr], "ab" + std::string(78, 'c'));
  EXPECT_EQ(got[kFirstAttr + 24], std::string(79, 'c') + "a");
  EXPECT_EQ(got[kLegend], "a=1F b=70 c=07");
}

// One cell's colour alone must change the snapshot, or a golden comparison would miss it.
TEST(ScreenSnapshot, OneChangedAttributeOrHiddenCaretDiffers) {
  tk::Frame frame;
  const std::string plain = snapshot("x", frame);
  EXPECT_EQ(lines(plain)[1], "caret: hidden");
  tk::Frame recoloured = frame;
  recoloured.grid.at(12, 40).attr = 0x17;
  EXPECT_NE(snapshot("x", recoloured), plain);
  tk::Frame with_caret = frame;
  with_caret.cursor_visible = true;
  EXPECT_NE(snapshot("x", with_caret), plain);
}

}  // namespace
}  // namespace golden::testing
