// Forms and controls are found by name without regard to letter case, as the "C" locale folds
// it: the letters a to z and nothing else.

#include <gtest/gtest.h>

#include <string_view>

#include "toolkit/forms/form.h"

namespace tk {
namespace {

TEST(FormNames, MatchWithoutRegardToLetterCaseOfAToZOnly) {
  struct Case {
    std::string_view a, b;
    bool same;
  };
  const Case cases[] = {
      {"Command1", "COMMAND1", true},
      {"lstColorElement", "LSTcolorelement", true},
      {"List1", "List2", false},
      {"List", "List1", false},  // a prefix is another name
      {"", "", true},
      {"Form1", "", false},
      {"[", "{", false},  // differ by the case bit, but are not letters
      {"@", "`", false},
      {"\xE9", "\xC9", false},  // beyond ASCII nothing folds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "'" << c.a << "' / '" << c.b << "'");
    EXPECT_EQ(same_name(c.a, c.b), c.same);
    EXPECT_EQ(same_name(c.b, c.a), c.same);
  }
}

}  // namespace
}  // namespace tk
