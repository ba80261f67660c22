// The command line's --table and the Output box answer from one conversion core: for every pair,
// both orientations and the same number, --table prints the result as the window shows it, then
// the result unit caption.

#include <string>
#include <vector>

#include "app/command_line_conversion.h"
#include "core/list_order.h"
#include "core/result_check.h"
#include "tests/mainwin/main_window_fixture.h"

namespace mainwin::testing {
namespace {

// A small number, a negative one with a fraction and one with thousands; some give
// "Inp. too small" for some pairs, which the two must agree on as well.
const std::vector<std::string> kNumbers = {"1", "-2.5", "1234.5", ".004"};

class CommandLineAgreementTest : public MainWindowTest {
 protected:
  // The same separators go to the window through the base class and to convert_request through
  // separators_. If they differed, the two answers could not agree on the decimal sign.
  explicit CommandLineAgreementTest(core::Separators separators = {})
      : MainWindowTest(separators), separators_(separators) {}

  std::string window_answer(const std::string& line, const std::string& number) {
    double_click_line(line);
    type_afresh(number + "\r");
    const std::string shown = result();
    if (shown == core::kTooSmallCaption || shown == core::kTooBigCaption) return shown;
    return shown + " " + to_unit();
  }

  std::string table_answer(const std::string& line, const std::string& number) {
    const core::Sides sides = core::split_sides(line);
    std::string out, message;
    app::Conversions table({.digits = 0, .table = true}, separators_, {});
    table.convert(number, sides.left, sides.right, out, message);
    std::string& answer = out.empty() ? message : out;
    if (!answer.empty() && answer.back() == '\n') answer.pop_back();
    return answer;
  }

  // The number as the country types it.
  std::string typed(std::string number) const {
    if (separators_.decimal == ',') {
      for (char& c : number) c = c == '.' ? ',' : c;
    }
    return number;
  }

  void expect_agreement_on_every_line(core::Orientation orientation) {
    for (const std::string& line : core::list_lines(orientation)) {
      for (const std::string& number : kNumbers) {
        SCOPED_TRACE(line + " <- " + typed(number));
        EXPECT_EQ(table_answer(line, typed(number)), window_answer(line, typed(number)));
      }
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

TEST_F(CommandLineAgreementTest, MetricToImperial) {
  expect_list_order(core::Orientation::MetricToImperial);
  expect_agreement_on_every_line(core::Orientation::MetricToImperial);
}

TEST_F(CommandLineAgreementTest, ImperialToMetric) {
  alt('i');
  expect_list_order(core::Orientation::ImperialToMetric);
  expect_agreement_on_every_line(core::Orientation::ImperialToMetric);
}

class CommaCountryAgreementTest : public CommandLineAgreementTest {
 protected:
  CommaCountryAgreementTest() : CommandLineAgreementTest(core::Separators{',', '.'}) {}
};

TEST_F(CommaCountryAgreementTest, BothOrientations) {
  expect_agreement_on_every_line(core::Orientation::MetricToImperial);
  alt('i');
  expect_agreement_on_every_line(core::Orientation::ImperialToMetric);
}

}  // namespace
}  // namespace mainwin::testing
