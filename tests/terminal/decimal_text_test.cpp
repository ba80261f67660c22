// The numbers in escape sequences: every count and coordinate a terminal can be told (its size
// is sixteen bits, counts within a row fewer), written as the plain decimal text and counted as
// long as that text is.

#include "toolkit/terminal/decimal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tk::term {
namespace {

TEST(DecimalText, EveryNumberIsWrittenAndCountedAsItsDecimalText) {
  for (int n = 0; n < 100000; ++n) {
    const std::string expected = std::to_string(n);
    // Bytes after the number must stay as they were: sequences are built in place.
    char buf[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    char* const end = put_decimal(buf, n);
    ASSERT_EQ(std::string(buf + 0, end), expected) << n;
    ASSERT_EQ(decimal_digits(n), expected.size()) << n;
    ASSERT_EQ(buf[expected.size()], 'x') << n;
    std::string appended = "a";
    append_decimal(appended, n);
    ASSERT_EQ(appended, "a" + expected) << n;
  }
}

}  // namespace
}  // namespace tk::term
