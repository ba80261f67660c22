/*
 * Checks the steps that turn typed text into a conversion request, each by calling its function
 * directly. parse_command_line sorts arguments into an action, operands and options;
 * is_number_argument and number_value judge and evaluate a number; split_batch_line cuts a batch
 * line into fields; quantity_terms splits a combined quantity into numbers and units. The larger
 * tests walk tables of cases and put the input into the failure message, so a new rule usually
 * means a new row.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/batch_line.h"
#include "app/command_line.h"
#include "app/number_argument.h"
#include "app/quantity_terms.h"
#include "core/run_time_error.h"

namespace {

using Action = app::CommandLine::Action;

// One row of the parser's table. Members left out take the defaults here, so a row that expects
// Run needs only its arguments and action. Values are given by position, so a row that sets error
// or quantity must also spell out the members before it, if only as empty strings and {}.
struct ParseCase {
  std::vector<const char*> args;  // after the program's name
  Action action;
  const char* number = "";
  const char* from = "";
  const char* to = "";
  app::ConversionOptions options = {};
  const char* error = "";  // for Action::Error
  bool quantity = false;
};

// With --table and no -d, digits stays 0. That value cannot come from the command line, where -d
// accepts only 1 to 15.
constexpr app::ConversionOptions kTable{.digits = 0, .table = true};

// Three operands are taken as NUMBER, FROM and TO whatever the first one says, so "abc" and "-" in
// that place still give Convert. Two are enough only when the first holds both numbers and units:
// "5 ft 11 in" with "cm" sets quantity and leaves from empty, while "5" with "km" is too few. A
// single "-" as the only operand means the batch, unless "--" stands before it. An unquoted
// "quarts, Imperial" splits into two operands and makes four, which is too many.
TEST(CommandLineParsing, OptionsNumbersAndTheBatch) {
  // Options end at the first operand or at "--", after which even "--list" is an operand. -d takes
  // the next argument whatever it looks like, so "-d" "-40" is refused as a digit count instead of
  // reading -40 as NUMBER. When -d comes twice the last one holds: 3 and then 5 gives 5. "08" is
  // refused although its value would be in range, and "-d3" is an unknown option because the count
  // must be a separate argument.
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
      {{"1e5", "km", "mi"}, Action::Convert, "1e5", "km", "mi"},
      {{"1", "quarts, Imperial", "litres"}, Action::Convert, "1", "quarts, Imperial", "litres"},
      // A quantity of numbers and units in one argument, then TO.
      {{"5 ft 11 in", "cm"}, Action::Convert, "5 ft 11 in", "", "cm", {}, "", true},
      {{"5\tkm", "mi"}, Action::Convert, "5\tkm", "", "mi", {}, "", true},
      {{"5", "", "mi"}, Action::Convert, "5", "", "mi"},  // an empty FROM is a name, judged later
      // Options before NUMBER or the batch's "-", and only there.
      {{"--table", "5", "km", "mi"}, Action::Convert, "5", "km", "mi", kTable},
      {{"--table", "-40", "C", "F"}, Action::Convert, "-40", "C", "F", kTable},
      {{"--table", "-"}, Action::Batch, "", "", "", kTable},
      {{"--table", "--", "-5", "km", "mi"}, Action::Convert, "-5", "km", "mi", kTable},
      {{"5", "km", "mi", "--table"},
       Action::Error,
       "",
       "",
       "",
       {},
       "'--table' stands after NUMBER; options come before it"},
      {{"-", "--table"},
       Action::Error,
       "",
       "",
       "",
       {},
       "'--table' stands after NUMBER; options come before it"},
      {{"--table"}, Action::Error, "", "", "", {}, "too few arguments"},
      {{"--units"}, Action::Units},
      {{"--units", "km"}, Action::Error, "", "", "", {}, "'--units' takes no other arguments"},
      {{"-d", "8", "1", "ha", "acres"}, Action::Convert, "1", "ha", "acres", {.digits = 8}},
      {{"--digits", "15", "-40", "C", "F"}, Action::Convert, "-40", "C", "F", {.digits = 15}},
      {{"-d", "1", "-"}, Action::Batch, "", "", "", {.digits = 1}},
      {{"-d", "3", "-d", "5", "1", "km", "mi"}, Action::Convert, "1", "km", "mi", {.digits = 5}},
      {{"-d", "3", "--", "-5", "km", "mi"}, Action::Convert, "-5", "km", "mi", {.digits = 3}},
      {{"-d", "0", "1", "km", "mi"},
       Action::Error,
       "",
       "",
       "",
       {},
       "'-d' takes a number of significant digits from 1 to 15, not '0'"},
      {{"-d", "16", "1", "km", "mi"},
       Action::Error,
       "",
       "",
       "",
       {},
       "'-d' takes a number of significant digits from 1 to 15, not '16'"},
      {{"--digits", "08", "1", "km", "mi"},
       Action::Error,
       "",
       "",
       "",
       {},
       "'--digits' takes a number of significant digits from 1 to 15, not '08'"},
      {{"-d", "-40", "C", "F"},
       Action::Error,
       "",
       "",
       "",
       {},
       "'-d' takes a number of significant digits from 1 to 15, not '-40'"},
      {{"-d"},
       Action::Error,
       "",
       "",
       "",
       {},
       "'-d' takes a number of significant digits from 1 to 15"},
      {{"1", "km", "mi", "-d", "3"},
       Action::Error,
       "",
       "",
       "",
       {},
       "'-d' stands after NUMBER; options come before it"},
      {{"--table", "-d", "3", "1", "km", "mi"},
       Action::Error,
       "",
       "",
       "",
       {},
       "'--table' gives the window's own decimals and takes no '--digits'"},
      {{"-d3", "1", "km", "mi"}, Action::Error, "", "", "", {}, "unknown option '-d3'"},
      {{"-x"}, Action::Error, "", "", "", {}, "unknown option '-x'"},
      {{"--bogus"}, Action::Error, "", "", "", {}, "unknown option '--bogus'"},
      {{"-e5", "km", "mi"}, Action::Error, "", "", "", {}, "unknown option '-e5'"},
      {{"--list", "5"}, Action::Error, "", "", "", {}, "'--list' takes no other arguments"},
      {{"--help", "--list"}, Action::Error, "", "", "", {}, "'--help' takes no other arguments"},
      {{"--table", "--list"}, Action::Error, "", "", "", {}, "'--list' takes no other arguments"},
      {{"5", "km"}, Action::Error, "", "", "", {}, "too few arguments"},
      {{"5"}, Action::Error, "", "", "", {}, "too few arguments"},
      {{"5 ft", "11 in", "cm"}, Action::Convert, "5 ft", "11 in", "cm"},  // no unit named so
      {{"5 ft 11 in"}, Action::Error, "", "", "", {}, "too few arguments"},
      {{"5", "km", "mi", "x"}, Action::Error, "", "", "", {}, "too many arguments"},
      {{"1", "quarts,", "Imperial", "l"}, Action::Error, "", "", "", {}, "too many arguments"},
      {{"-", "-"}, Action::Error, "", "", "", {}, "too few arguments"},
      {{"--", "-"}, Action::Error, "", "", "", {}, "too few arguments"},
      // Not the batch: a "-" in NUMBER's place, which the conversion refuses as no number.
      {{"-", "km", "mi"}, Action::Convert, "-", "km", "mi"},
  };
  for (const ParseCase& c : cases) {
    // The program's name takes index 0, so the row's arguments start at 1. No null pointer is
    // added at the end; the count passed below is the parser's only mark of where the array stops.
    std::vector<const char*> argv = {"kestconv"};
    std::string trace;
    for (const char* arg : c.args) {
      argv.push_back(arg);
      // The brackets make an empty argument visible and show whether blanks lie inside an argument
      // or between two.
      trace += std::string(" [") + arg + "]";
    }
    SCOPED_TRACE(trace);
    const app::CommandLine command =
        app::parse_command_line(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(command.action, c.action);
    EXPECT_EQ(command.error, c.error);
    EXPECT_EQ(command.number, c.number);
    EXPECT_EQ(command.from, c.from);
    EXPECT_EQ(command.to, c.to);
    EXPECT_EQ(command.quantity, c.quantity);
    EXPECT_EQ(command.options.digits, c.options.digits);
    EXPECT_EQ(command.options.table, c.options.table);
    // The operands go with the message of too many, for the hint on quoting them.
    if (c.error == std::string("too many arguments")) {
      // The full argument count is right only because the rows with this message have no options;
      // an option in front would not be an operand.
      EXPECT_EQ(command.operands.size(), c.args.size());
    } else {
      EXPECT_TRUE(command.operands.empty());
    }
  }
}

// An option is echoed in its message; a control character in it must not reach the terminal.
TEST(CommandLineParsing, AnUnknownOptionIsEchoedWithItsControlCharactersVisible) {
  // Here \x1b and \x07 are single bytes. In the expected text the doubled backslash makes each of
  // them four visible characters.
  const char* argv[] = {"kestconv", "--x\x1b]52;c;SGVsbG8=\x07"};
  const app::CommandLine command = app::parse_command_line(2, argv);
  EXPECT_EQ(command.error, "unknown option '--x\\x1b]52;c;SGVsbG8=\\x07'");
}

// Each text is judged twice, with "." and with "," as the decimal sign. The point is accepted
// under both, but the comma only where it is the decimal sign: "1.5" passes twice, "1,5" once.
// Grouping is not understood, so "1.234,5" fails under both. A lone "." counts as a number while a
// lone "-" does not, and ".e5" fails because an exponent needs a digit before it. Blanks, a
// leading plus, hexadecimal and the words inf and nan are refused.
TEST(CommandLineParsing, NumbersAreWhatTheInputBoxAcceptsWithAnExponent) {
  const core::Separators point{'.', ','};
  const core::Separators comma{',', '.'};
  struct Case {
    const char* text;
    bool under_point;
    bool under_comma;
  };
  const std::vector<Case> cases = {
      {"5", true, true},
      {"-40", true, true},
      {"1.5", true, true},
      {".5", true, true},
      {"5.", true, true},
      {"-.5", true, true},
      {".", true, true},
      {"1,5", false, true},
      {",5", false, true},
      {"1.234,5", false, false},
      {"1.2.3", false, false},
      {"1,2,3", false, false},
      {"", false, false},
      {"-", false, false},
      {"--5", false, false},
      {"5-", false, false},
      {"+5", false, false},
      {"abc", false, false},
      {" 5", false, false},
      {"5 ", false, false},
      {"0x10", false, false},
      {"inf", false, false},
      {"nan", false, false},
      // Exponents: a sign and digits after "e" or "E", a mantissa with a digit before it.
      {"1e5", true, true},
      {"2.5E-3", true, true},
      {"-1e+5", true, true},
      {"5.e2", true, true},
      {".5e1", true, true},
      {"1,5e3", false, true},
      {"1e", false, false},
      {"1e+", false, false},
      {"e5", false, false},
      {".e5", false, false},
      {"-e5", false, false},
      {"1e5.5", false, false},
      {"1e5e5", false, false},
      {"1e 5", false, false},
      {"1d5", false, false},
  };
  for (const Case& c : cases) {
    // The quotes show leading and trailing blanks, which are all that sets " 5" and "5 " apart
    // from the accepted "5".
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(app::is_number_argument(c.text, point), c.under_point);
    EXPECT_EQ(app::is_number_argument(c.text, comma), c.under_comma);
  }
}

// The doubles are compared exactly, so "2.5E-3" must give the same double as the literal 0.0025,
// not merely one close to it.
TEST(CommandLineParsing, NumberValuesReadTheExponentAndTheCountrysPoint) {
  const core::Separators point{'.', ','};
  const core::Separators comma{',', '.'};
  EXPECT_EQ(app::number_value("1e5", point), 100000.0);
  EXPECT_EQ(app::number_value("2.5E-3", point), 0.0025);
  EXPECT_EQ(app::number_value("-1,5e3", comma), -1500.0);
  // The point remains a decimal sign in a comma country: the result is 1.5, not 15 with the point
  // dropped as grouping.
  EXPECT_EQ(app::number_value("1.5", comma), 1.5);
  // A "." without digits passes is_number_argument, so it needs a value too, and that is zero.
  EXPECT_EQ(app::number_value(".", point), 0.0);
  // The largest double is about 1.8e308, so 1e400 does not fit and must raise the error instead of
  // coming back as infinity.
  EXPECT_THROW(app::number_value("1e400", point), core::RunTimeError);
}

// A carriage return at the end is dropped, so lines with Windows line ends split like others.
// Empty quotes still make a field: 1 "" mi has three, the second empty. An unclosed quote spoils
// the whole line, and the count is 0 even though the field "1" before it was complete.
TEST(BatchLine, BlanksSeparateAndDoubleQuotesHoldBlanks) {
  using Shape = app::BatchLine::Shape;
  struct Case {
    const char* line;
    Shape shape;
    std::size_t count;
    // May list fewer fields than count.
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
    // The loop runs over the row's fields, not over line.count. For "5 km mi x y" the count must
    // be 5, but only the first three fields are compared.
    for (std::size_t i = 0; i < c.fields.size(); ++i) EXPECT_EQ(line.fields[i], c.fields[i]);
  }
}

}  // namespace

namespace {

// A unit runs on until the next number, so "1 quarts, Imperial 1 pints" gives the terms 1 of
// "quarts, Imperial" and 1 of "pints". The text must start with a number and end with a unit; "5
// 11 in" fails because 5 has no unit of its own. What counts as a number depends on the
// separators: "1,5 cm" is no quantity with the point as decimal sign, while "1,5" is accepted as a
// term with the comma.
TEST(QuantityTerms, NumbersEachFollowedByTheWordsOfAUnit) {
  const core::Separators point{'.', ','};
  const core::Separators comma{',', '.'};
  struct Case {
    const char* text;
    core::Separators separators;
    std::vector<std::pair<const char*, const char*>> terms;  // none: not a quantity
  };
  const std::vector<Case> cases = {
      {"5 ft 11 in", point, {{"5", "ft"}, {"11", "in"}}},
      {" 1\tlb  4 oz ", point, {{"1", "lb"}, {"4", "oz"}}},
      {"5 km", point, {{"5", "km"}}},
      {"1 quarts, Imperial 1 pints", point, {{"1", "quarts, Imperial"}, {"1", "pints"}}},
      {"1.5 mi -100 yd", point, {{"1.5", "mi"}, {"-100", "yd"}}},
      {"2e3 m 1,5 cm", comma, {{"2e3", "m"}, {"1,5", "cm"}}},
      {"1 litres/100km", point, {{"1", "litres/100km"}}},  // a unit may hold digits
      {"ft 5", point, {}},
      {"5 11 in", point, {}},
      {"5 ft 11", point, {}},
      {"1,5 cm", point, {}},
      {"", point, {}},
      {"  ", point, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    const std::vector<app::QuantityTerm> terms = app::quantity_terms(c.text, c.separators);
    // This has to stop the test on a mismatch, because the loop below uses the same index for both
    // lists and would run past the end of a shorter row.
    ASSERT_EQ(terms.size(), c.terms.size());
    for (std::size_t i = 0; i < terms.size(); ++i) {
      EXPECT_EQ(terms[i].number, c.terms[i].first);
      EXPECT_EQ(terms[i].unit, c.terms[i].second);
    }
  }
}

}  // namespace
