// How the completion writes names for the shells, and how its table numbers them.

#include <array>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "packaging/completion/completion_table.h"
#include "packaging/completion/shell_data.h"

namespace {

// What bash makes of the text as a word on its command line.
std::string read_by_bash(const std::string& typed) {
  const std::string command = "bash --norc --noprofile -c 'printf %s \"$1\"' - " + typed;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "(no bash)";
  std::string out;
  std::array<char, 256> buffer{};
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
    out.append(buffer.data(), n);
  }
  pclose(pipe);
  return out;
}

TEST(ShellWords, ANameIsLeftBareWhereTheShellReadsItSoAndQuotedWhereItWouldNot) {
  struct Case {
    const char* name;
    const char* typed;
  };
  const Case cases[] = {
      {"km", "km"},
      {"metres^3", "metres^3"},
      {"litres/100km", "litres/100km"},
      {"ft-lb", "ft-lb"},
      {"µm", "µm"},
      {"°C", "°C"},
      {"quarts, Imperial", "\"quarts, Imperial\""},  // a blank
      {"fathoms (naut.)", "\"fathoms (naut.)\""},    // parentheses
      {"B.T.U.'s", "\"B.T.U.'s\""},                  // a quote
      {"ounces, fl.(US)", "\"ounces, fl.(US)\""},
      {"a*b", "\"a*b\""},                                          // a pattern
      {"a$b `c` \\d \"e\"", "\"a\\$b \\`c\\` \\\\d \\\"e\\\"\""},  // what double quotes expand
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(completion::typed_word(c.name), c.typed);
    EXPECT_EQ(read_by_bash(completion::typed_word(c.name)), c.name);
  }
}

TEST(ShellWords, FoldingLowersTheLettersAToZAlone) {
  EXPECT_EQ(completion::folded("kiloJoules"), "kilojoules");
  EXPECT_EQ(completion::folded("B.T.U.'s"), "b.t.u.'s");
  EXPECT_EQ(completion::folded("°F"), "°f");
}

// A name two units share is one word of both; the groups list their units in order.
TEST(CompletionTable, SharedNamesAreOneWordAndGroupsGatherTheirUnits) {
  const std::vector<completion::CompletionUnit> units = {
      {{"metres^3", "m^3"}, {"volume"}},
      {{"metres^3 (steres)", "m^3"}, {"volume"}},
      {{"kilometres", "km", "km"}, {"length", "length"}},
  };
  const completion::CompletionTable table = completion::make_table(units, {{"-d", true}});
  EXPECT_EQ(table.words,
            (std::vector<std::string>{"metres^3", "m^3", "metres^3 (steres)", "kilometres", "km"}));
  using Numbers = std::vector<std::vector<std::size_t>>;
  EXPECT_EQ(table.unit_words, (Numbers{{0, 1}, {2, 1}, {3, 4}}));
  EXPECT_EQ(table.unit_groups, (Numbers{{0}, {0}, {1}}));
  EXPECT_EQ(table.group_units, (Numbers{{0, 1}, {2}}));
  ASSERT_EQ(table.options.size(), 1u);
  EXPECT_TRUE(table.options[0].takes_value);
}

}  // namespace
