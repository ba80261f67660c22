/*
 * Checks three parsers of the app against tables of inputs: the whole command line, the test for a
 * number argument, and one line of a batch. Each test walks its table and opens a trace scope with
 * the input in it, so a failed expectation shows which row it came from. The expectations do not
 * stop the test, so one failing row does not hide the rows after it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/batch_line.h"
#include "app/command_line.h"
#include "app/command_line_conversion.h"

namespace {

using Action = app::CommandLine::Action;

struct ParseCase {
  std::vector<const char*> args;  // after the program's name
  Action action;
  // The three texts default to "", so a row with no operands also checks that the parser left
  // number, from and to empty. That holds for the Error rows too: {"5", "km"} must not hand back a
  // half-filled conversion.
  const char* number = "";
  const char* from = "";
  const char* to = "";
};

TEST(CommandLineParsing, OptionsNumbersAndTheBatch) {
  const std::vector<ParseCase> cases = {
      {{}, Action::Run},
      {{"--"}, Action::Run},
      {{"--help"}, Action::Help},
      {{"-h"}, Action::Help},
      {{"--version"}, Action::Version},
      {{"--list"}, Action::List},
      {{"-"}, Action::Batch},
      {{"5", "km", "mi"}, Action::Convert, "5", "km", "mi"},
      // A "-" before a digit or a decimal point is a number, not an option.
      {{"-40", "C", "F"}, Action::Convert, "-40", "C", "F"},
      {{"-.5", "km", "mi"}, Action::Convert, "-.5", "km", "mi"},
      {{"-,5", "km", "mi"}, Action::Convert, "-,5", "km", "mi"},
      {{"--", "-5", "km", "mi"}, Action::Convert, "-5", "km", "mi"},
      {{"--", "--list", "km", "mi"}, Action::Convert, "--list", "km", "mi"},
      {{"5", "--", "km", "mi"}, Action::Convert, "5", "km", "mi"},
      {{"abc", "km", "mi"}, Action::Convert, "abc", "km", "mi"},  // judged by the conversion
      {{"1", "quarts, Imperial", "litres"}, Action::Convert, "1", "quarts, Imperial", "litres"},
      {{"-x"}, Action::Error},
      {{"--bogus"}, Action::Error},
      {{"-e5", "km", "mi"}, Action::Error},
      {{"--list", "5"}, Action::Error},
      {{"--help", "--list"}, Action::Error},
      {{"5", "km"}, Action::Error},
      {{"5"}, Action::Error},
      {{"5", "km", "mi", "x"}, Action::Error},
      {{"-", "-"}, Action::Error},
      {{"--", "-"}, Action::Error},
      // Not the batch: a "-" in NUMBER's place, which the conversion refuses as no number.
      {{"-", "km", "mi"}, Action::Convert, "-", "km", "mi"},
  };
  for (const ParseCase& c : cases) {
    // The rows leave out the program's name, so it is put in front here: {"5", "km", "mi"} gives
    // an argc of 4. No null pointer follows the last argument, as it would in main's argv, so the
    // parser must stop by argc.
    std::vector<const char*> argv = {"kestconv"};
    std::string trace;
    for (const char* arg : c.args) {
      argv.push_back(arg);
      trace += std::string(" [") + arg + "]";
    }
    SCOPED_TRACE(trace);
    const app::CommandLine command =
        app::parse_command_line(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(command.action, c.action);
    // Holds both ways: an Error must carry a message, and any other action must carry none.
    EXPECT_EQ(command.action == Action::Error, !command.error.empty());
    EXPECT_EQ(command.number, c.number);
    EXPECT_EQ(command.from, c.from);
    EXPECT_EQ(command.to, c.to);
  }
}

TEST(CommandLineParsing, NumbersAreWhatTheInputBoxAccepts) {
  const core::Separators point{'.', ','};
  const core::Separators comma{',', '.'};
  struct Case {
    const char* text;
    bool under_point;
    bool under_comma;
  };
  // The grouping mark is refused, not skipped, so "1,5" is a number only under the comma and
  // "1.234,5" under neither. A lone "." passes while a lone "-" does not, and a leading "+", an
  // exponent or a blank on either side is refused.
  const std::vector<Case> cases = {
      {"5", true, true},         {"-40", true, true},     {"1.5", true, true},
      {".5", true, true},        {"5.", true, true},      {"-.5", true, true},
      {".", true, true},         {"1,5", false, true},    {",5", false, true},
      {"1.234,5", false, false}, {"1.2.3", false, false}, {"1,2,3", false, false},
      {"", false, false},        {"-", false, false},     {"--5", false, false},
      {"5-", false, false},      {"+5", false, false},    {"1e5", false, false},
      {"abc", false, false},     {" 5", false, false},    {"5 ", false, false},
      {"0x10", false, false},    {"inf", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(app::is_number_argument(c.text, point), c.under_point);
    EXPECT_EQ(app::is_number_argument(c.text, comma), c.under_comma);
  }
}

TEST(BatchLine, BlanksSeparateAndDoubleQuotesHoldBlanks) {
  using Shape = app::BatchLine::Shape;
  struct Case {
    const char* line;
    Shape shape;
    // The number of fields on the line, which may be more than the fields listed: "5 km mi x y"
    // counts 5 and lists three.
    std::size_t count;
    std::vector<const char*> fields;
  };
  const std::vector<Case> cases = {
      {"5 km mi", Shape::Fields, 3, {"5", "km", "mi"}},
      {"  5\tkm   mi  ", Shape::Fields, 3, {"5", "km", "mi"}},
      {"5 km mi\r", Shape::Fields, 3, {"5", "km", "mi"}},
      {"1 \"quarts, Imperial\" litres", Shape::Fields, 3, {"1", "quarts, Imperial", "litres"}},
      {"0 \"mpg (US)\" \"litres/100km\"\r", Shape::Fields, 3, {"0", "mpg (US)", "litres/100km"}},
      {"1 \"\" mi", Shape::Fields, 3, {"1", "", "mi"}},
      {"", Shape::Blank, 0, {}},
      {" \t ", Shape::Blank, 0, {}},
      {"\r", Shape::Blank, 0, {}},
      {"5 km", Shape::Fields, 2, {"5", "km"}},
      {"5 km mi x y", Shape::Fields, 5, {"5", "km", "mi"}},
      {"1 \"quarts, Imperial litres", Shape::OpenQuote, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.line + "\"");
    const app::BatchLine line = app::split_batch_line(c.line);
    EXPECT_EQ(line.shape, c.shape);
    EXPECT_EQ(line.count, c.count);
    // Runs over the expected fields, not line.count, so fields past the third are counted but
    // never read. The row with "" shows that an empty pair of quotes is still a field and keeps
    // its place.
    for (std::size_t i = 0; i < c.fields.size(); ++i) EXPECT_EQ(line.fields[i], c.fields[i]);
  }
}

}  // namespace
