#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/quoting_hint.h"

namespace {

TEST(QuotingHint, TheOperandsJoinedWhereTheyMakeUnitsThatConvert) {
  const core::Separators point{'.', ','};
  struct Case {
    std::vector<std::string> operands;
    const char* quoted;  // "" for no hint
  };
  const std::vector<Case> cases = {
      {{"1", "quarts,", "Imperial", "l"}, "1 \"quarts, Imperial\" l"},
      {{"1", "l", "quarts,", "Imperial"}, "1 l \"quarts, Imperial\""},
      {{"1", "nautical", "miles", "km"}, "1 \"nautical miles\" km"},
      {{"1", "gallons,", "Imperial", "quarts,", "Imperial"},
       "1 \"gallons, Imperial\" \"quarts, Imperial\""},
      {{"5", "ft", "11", "in", "cm"}, "\"5 ft 11 in\" cm"},
      {{"1", "lb", "4", "oz", "g"}, "\"1 lb 4 oz\" g"},
      // Nothing to join: no name of a unit, or units of two quantities.
      {{"1", "2", "3", "4"}, ""},
      {{"5", "km", "mi", "x"}, ""},
      {{"5", "ft", "11", "kg", "cm"}, ""},
      {{"5", "km", "mi"}, ""},  // not too many
      // Beyond a few words no joining is tried, however it would end.
      {{"1", "a", "b", "c", "d", "e", "f", "quarts,", "Imperial", "l"}, ""},
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const std::string& operand : c.operands) trace += " [" + operand + "]";
    SCOPED_TRACE(trace);
    EXPECT_EQ(app::quoted_arguments(c.operands, point), c.quoted);
  }
}

}  // namespace
