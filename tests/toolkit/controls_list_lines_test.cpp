// A list's lines live in one block of text: whatever is inserted and erased where, and however
// often the block is compacted, the lines read back as a plain vector of strings would hold them.

#include "toolkit/controls/list_lines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tk {
namespace {

std::vector<std::string> read_back(const ListLines& lines) {
  std::vector<std::string> out;
  for (const std::string_view line : lines) out.emplace_back(line);
  return out;
}

TEST(ListLines, InsertsAndErasesAsAVectorOfStringsWould) {
  std::mt19937 rng(7);
  ListLines lines;
  std::vector<std::string> model;
  for (int step = 0; step < 20000; ++step) {
    const bool grow = model.empty() || rng() % 100 < (step < 10000 ? 60u : 40u);
    if (grow) {
      // Lines of every length up to a few hundred bytes, so that erased text soon outweighs the
      // lines left and the block is compacted many times over.
      const std::string line(rng() % 300, static_cast<char>('a' + step % 26));
      const std::size_t at = rng() % (model.size() + 1);
      lines.insert(at, line);
      model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), line);
    } else {
      const std::size_t at = rng() % model.size();
      lines.erase(at);
      model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
    }
    ASSERT_EQ(lines.size(), model.size()) << "step " << step;
    if (step % 97 == 0) {
      ASSERT_EQ(read_back(lines), model) << "step " << step;
    }
  }
  EXPECT_EQ(read_back(lines), model);
}

TEST(ListLines, ALineMayBeInsertedFromAViewOfItsOwnLines) {
  ListLines lines;
  lines.insert(0, "kilometres - miles");
  // Each insert may move the block while the view it copies from still points into it.
  for (int i = 0; i < 200; ++i) lines.insert(lines.size(), lines[0]);
  ASSERT_EQ(lines.size(), 201u);
  for (const std::string_view line : lines) EXPECT_EQ(line, "kilometres - miles");
}

TEST(ListLines, EmptiedOrClearedTheyTakeNewLinesAfresh) {
  ListLines lines;
  for (const char* line : {"b", "a", "c"}) lines.insert(0, line);
  while (!lines.empty()) lines.erase(0);
  lines.insert(0, "x");
  EXPECT_EQ(read_back(lines), std::vector<std::string>{"x"});
  lines.clear();
  EXPECT_TRUE(lines.empty());
  lines.insert(0, "");
  lines.insert(1, "y");
  EXPECT_EQ(read_back(lines), (std::vector<std::string>{"", "y"}));
}

}  // namespace
}  // namespace tk
