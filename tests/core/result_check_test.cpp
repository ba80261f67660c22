/*
 * Tests core::check_result, which passes a formatted result through or replaces it with a message.
 * A caption that reads as zero becomes "Inp. too small"; one whose decimal separator stands too
 * far right becomes "Input too Big", and only then is clear_input set.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/result_check.h"

namespace {

struct CheckCase {
  const char* caption;
  const char* expected;
  bool clear_input;
};

void expect_checks(const std::vector<CheckCase>& cases, core::Separators separators) {
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.caption);
    const core::CheckedResult result = core::check_result(c.caption, separators);
    EXPECT_EQ(result.caption, c.expected);
    EXPECT_EQ(result.clear_input, c.clear_input);
  }
}

// Here d is the position of the point counted from 1, or 0 without one, and 16 is too far. Signs
// and grouping count: "-12,345,678,901.000" has its point at 16, one further than without the
// minus.
TEST(ResultCheck, PointAndCommaFollowTheFirstPointAndNumberReading) {
  expect_checks(
      {
          {".000", "Inp. too small", false},
          {".00001", ".00001", false},
          {"-.001", "-.001", false},
          {"3.107", "3.107", false},
          // Read as 1 (the "," ends the number): non-zero, so it stays.
          {"1,234.500", "1,234.500", false},
          {"12,345,678,901.000", "12,345,678,901.000", false},  // d = 15
          {"123,456,789,012.000", "Input too Big", true},       // d = 16
          {"-12,345,678,901.000", "Input too Big", true},
          {"-1,234,567,890.000", "-1,234,567,890.000", false},
          {"123456789012345", "123456789012345", false},  // no point: d = 0
      },
      core::Separators{'.', ','});
}

// The separators must be taken into account before reading: a "," that ended the number would make
// ",621" zero and wrongly too small.
TEST(ResultCheck, CommaDecimalSeparatorReadsTheCaptionAsTheCountryWritesIt) {
  expect_checks(
      {
          {",621", ",621", false},
          {",000", "Inp. too small", false},
          {"-,00001", "-,00001", false},
          {"1.234,500", "1.234,500", false},
          {"0.000,000", "Inp. too small", false},
          {"12.345.678.901,000", "12.345.678.901,000", false},  // d = 15
          {"123.456.789.012,000", "Input too Big", true},
      },
      core::Separators{',', '.'});
  expect_checks({{",000", "Inp. too small", false},
                 {"1 234,5", "1 234,5", false},
                 {"123 456 789 012,000", "Input too Big", true}},
                core::Separators{',', ' '});
}

}  // namespace
