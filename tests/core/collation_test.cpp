/*
 * Checks the order of the units list: the comparison by itself, the place where a new line goes
 * in, and the complete lists for both orientations. sorted_list rebuilds a list by inserting one
 * line at a time, as a sorted list box would, and the order tests look at its ends and its
 * neighbouring lines. The build-time order from core::sorted_entries is then held against that
 * same list, so a change to collate, to the table or to the stored order shows up as a mismatch
 * between them.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/collation.h"
#include "core/unit_table.h"

namespace {

using core::Orientation;

// Reduces a comparison result to -1, 0 or 1, so that the tests depend on its sign and not its
// size: 7 gives 1 - 0 = 1, and -3 gives 0 - 1 = -1.
int sign(int v) {
  return (v > 0) - (v < 0);
}

TEST(Collation, ComparesUpperCasedCodesWithAPrefixFirst) {
  struct Case {
    const char* a;
    const char* b;
    // Sign wanted for collate(a, b); the swapped call must give its negative, and 0 stays 0.
    int expected;
  };
  const std::vector<Case> cases = {
      {"abc", "ABC", 0},
      {"Celsius", "calories", 1},
      {"centimetres", "Celsius", 1},
      {"metres", "metres - feet", -1},
      {"metres - feet", "metres/min. - feet/min.", -1},      // space before slash
      {"metres/min. - feet/min.", "metres^2 - feet^2", -1},  // slash before "^"
      {"a_", "aZ", 1},  // "_" (95) comes after "Z" (90), and after "z" upper-cased
      {"a_", "az", 1},
      {"", "", 0},
      {"", "a", -1},
      {"\xE9", "z", 1},  // codes above 127 stand for themselves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(sign(core::collate(c.a, c.b)), c.expected);
    // Swapping the arguments must flip the sign, otherwise a sorted insertion could depend on
    // which line was already in the list.
    EXPECT_EQ(sign(core::collate(c.b, c.a)), -c.expected);
  }
}

// The units list as the sorted list box builds it: every line inserted where it belongs.
std::vector<std::string> sorted_list(Orientation orientation) {
  // The search for a position counts on a list that is already in order. Starting empty and
  // putting each line where the search says keeps it so.
  std::vector<std::string> list;
  for (const std::string& line : core::list_lines(orientation)) {
    list.insert(
        list.begin() + static_cast<std::ptrdiff_t>(core::sorted_insert_position(list, line)), line);
  }
  return list;
}

// n must not exceed the list's size, or the end iterator would pass the end of the list. The same
// holds for tail.
std::vector<std::string> head(const std::vector<std::string>& list, std::size_t n) {
  return {list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n)};
}
std::vector<std::string> tail(const std::vector<std::string>& list, std::size_t n) {
  return {list.end() - static_cast<std::ptrdiff_t>(n), list.end()};
}

TEST(Collation, MetricToImperialListOrder) {
  const std::vector<std::string> list = sorted_list(Orientation::MetricToImperial);
  // Ends the test on a wrong size, before head and tail take iterators that need enough lines.
  ASSERT_EQ(list.size(), 85u);
  EXPECT_EQ(head(list, 4),
            (std::vector<std::string>{"attoJoules - electron volts", "calories - B.T.U.'s",
                                      "Celsius - Fahrenheit", "centimetres - feet"}));
  EXPECT_EQ(tail(list, 3), (std::vector<std::string>{"Newton - poundal", "tonnes - tons (long)",
                                                     "tonnes - tons (short)"}));
  // Index of a line in the list, or the list's size when the line is not there.
  const auto at = [&](const std::string& line) {
    return std::find(list.begin(), list.end(), line) - list.begin();
  };
  EXPECT_LT(at("metres - feet"), at("metres/min. - feet/min."));
  EXPECT_LT(at("metres/min. - feet/min."), at("metres^2 - feet^2"));
  // Strictly smaller, not just in order: no two lines compare equal, so the result does not depend
  // on the order in which they were inserted.
  for (std::size_t i = 1; i < list.size(); ++i) {
    EXPECT_LT(core::collate(list[i - 1], list[i]), 0) << list[i - 1] << " / " << list[i];
  }
}

TEST(Collation, ImperialToMetricListOrder) {
  const std::vector<std::string> list = sorted_list(Orientation::ImperialToMetric);
  ASSERT_EQ(list.size(), 85u);
  EXPECT_EQ(head(list, 3), (std::vector<std::string>{"acres - hectares", "acres - kilometres^2",
                                                     "atmospheres - kiloPascals"}));
  EXPECT_EQ(tail(list, 2),
            (std::vector<std::string>{"yards^3 - kilolitres", "yards^3 - metres^3"}));
  for (std::size_t i = 1; i < list.size(); ++i) {
    EXPECT_LT(core::collate(list[i - 1], list[i]), 0) << list[i - 1] << " / " << list[i];
  }
}

// The orders worked out when the program is built are the ones the sorted list box finds, and
// their lines are the table's lines of the orientation.
TEST(Collation, BuildTimeOrdersAreTheSortedListOrders) {
  for (const Orientation orientation :
       {Orientation::MetricToImperial, Orientation::ImperialToMetric}) {
    SCOPED_TRACE(orientation == Orientation::MetricToImperial ? "metric" : "imperial");
    const std::vector<std::string> table = core::list_lines(orientation);
    std::vector<std::string> built;
    // Entry numbers count from 1 and the vector from 0, so entry n is compared with table[n - 1].
    for (const int n : core::sorted_entries(orientation)) {
      EXPECT_EQ(core::list_line(n, orientation), table[static_cast<std::size_t>(n - 1)]) << n;
      built.emplace_back(core::list_line(n, orientation));
    }
    EXPECT_EQ(built, sorted_list(orientation));
    // The entries run from 1 to 85; the numbers just outside on both sides must give an empty
    // text.
    EXPECT_EQ(core::list_line(0, orientation), "");
    EXPECT_EQ(core::list_line(86, orientation), "");
  }
}

TEST(Collation, InsertPositionIsBeforeTheFirstLineNotSmaller) {
  // "d" and "D" compare equal, so a search for either must stop at index 1, in front of both.
  const std::vector<std::string> list = {"b", "d", "D", "f"};
  EXPECT_EQ(core::sorted_insert_position(list, "a"), 0u);
  EXPECT_EQ(core::sorted_insert_position(list, "B"), 0u);  // equal lines go in front
  EXPECT_EQ(core::sorted_insert_position(list, "c"), 1u);
  EXPECT_EQ(core::sorted_insert_position(list, "d"), 1u);
  EXPECT_EQ(core::sorted_insert_position(list, "F"), 3u);  // equal to the last: in front of it
  EXPECT_EQ(core::sorted_insert_position(list, "z"), 4u);
  EXPECT_EQ(core::sorted_insert_position(std::vector<std::string>{}, "x"), 0u);
}

}  // namespace
