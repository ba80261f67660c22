// The command line and the Output box answer from one conversion core: for the same pair,
// orientation and number the command line prints the result as the window shows it, then the
// result unit caption.

#include <string>
#include <vector>

#include "app/command_line_conversion.h"
#include "core/list_order.h"
#include "tests/mainwin/main_window_fixture.h"

namespace mainwin::testing {
namespace {

// The line serves both sides: it is split into two units for the command line and looked up in the
// list for the window. The lookup needs an exact match, so the text must be spelt as the list has
// it.
struct Conversion {
  const char* line;  // as the list shows it in the orientation
  const char* number;
};

class CommandLineAgreementTest : public MainWindowTest {
 protected:
  // The same separators go to the window through the base class and to convert_request through
  // separators_. If they differed, the two answers could not agree on the decimal sign.
  explicit CommandLineAgreementTest(core::Separators separators = {})
      : MainWindowTest(separators), separators_(separators) {}

  // The double-click chooses the pair and brings the following keys to the input box, where Return
  // converts. For 5 kilometres the answer is "3.107 miles".
  std::string window_answer(const Conversion& c) {
    double_click_line(c.line);
    type(std::string(c.number) + "\r");
    return result() + " " + to_unit();
  }

  std::string command_line_answer(const Conversion& c) {
    const core::Sides sides = core::split_sides(c.line);
    std::string out, message;
    app::PairLookup pairs;
    app::convert_request(c.number, sides.left, sides.right, separators_, {}, pairs, out, message);
    // The command line ends its answer with a newline, which the window's captions do not have.
    if (!out.empty() && out.back() == '\n') out.pop_back();
    // When nothing was printed, the message takes the place of the answer, so a refusal shows its
    // reason in the failed comparison.
    return out.empty() ? message : out;
  }

  void expect_agreement(const std::vector<Conversion>& cases) {
    for (const Conversion& c : cases) {
      SCOPED_TRACE(std::string(c.line) + " <- " + c.number);
      EXPECT_EQ(command_line_answer(c), window_answer(c));
    }
  }

  void expect_list_order(core::Orientation orientation) {
    const std::vector<int> order = core::list_order(orientation);
    // This must stop the test on a mismatch, because the loop below indexes order by the list's
    // own count.
    ASSERT_EQ(list().list_count(), static_cast<int>(order.size()));
    const std::vector<std::string> lines = core::list_lines(orientation);
    for (int i = 0; i < list().list_count(); ++i) {
      // The order holds line numbers counted from 1, so an entry of 1 means lines[0].
      EXPECT_EQ(list().list(i), lines[static_cast<std::size_t>(order[i] - 1)]) << i;
    }
  }

  core::Separators separators_;
};

// The cases mix whole, negative and very large numbers with a fraction that has no leading zero.
// One unit name contains a comma and another a slash, which splitting the line must leave whole.
const std::vector<Conversion> kMetricCases = {
    {"kilometres - miles", "5"},           {"kilometres - miles", "2000"},
    {"litres - quarts, Imperial", "1"},    {"Celsius - Fahrenheit", "-40"},
    {"millilitres - cups", "100"},         {"litres/100km - mpg (US)", "7.5"},
    {"metres^3 - board ft.", "123456789"}, {"grams - ounces (troy)", "-.5"},
};
const std::vector<Conversion> kImperialCases = {
    {"miles - kilometres", "1"},
    {"quarts, Imperial - litres", "1"},
    {"Fahrenheit - Celsius", "212"},
    {"mpg (Imp.) - litres/100km", "30"},
    {"acres - kilometres^2", "1000"},
    {"foot-pounds - Joules", "12345.678"},
    {"inches/sec - metres/sec", "39.3701"},
};

TEST_F(CommandLineAgreementTest, MetricToImperial) {
  expect_list_order(core::Orientation::MetricToImperial);
  expect_agreement(kMetricCases);
}

TEST_F(CommandLineAgreementTest, ImperialToMetric) {
  // The list shows these lines only in the other orientation, so the switch has to come before the
  // lookup.
  alt('i');
  expect_list_order(core::Orientation::ImperialToMetric);
  expect_agreement(kImperialCases);
}

class CommaCountryAgreementTest : public CommandLineAgreementTest {
 protected:
  CommaCountryAgreementTest() : CommandLineAgreementTest(core::Separators{',', '.'}) {}
};

// The numbers keep their decimal point, which is accepted in a comma country as well, while both
// sides must print the result with a comma.
TEST_F(CommaCountryAgreementTest, BothOrientations) {
  expect_agreement(kMetricCases);
  alt('i');
  expect_agreement(kImperialCases);
}

}  // namespace
}  // namespace mainwin::testing
