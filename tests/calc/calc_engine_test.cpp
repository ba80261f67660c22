// The calculator engine driven by key sequences, as the window would drive it.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calculator_engine.h"

namespace {

using calc::CalculatorEngine;
using calc::Kind;
using calc::Outcome;

// The decimal separator comes first and the grouping mark second.
constexpr core::Separators kPoint{'.', ','};
constexpr core::Separators kComma{',', '.'};

// Splits at any run of blanks, so neither a key token nor an expected readout can contain one.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

// Makes the names used in the "<token>:<outcome>" reports, so they must match the texts in the
// table.
const char* outcome_name(Outcome outcome) {
  switch (outcome) {
    case Outcome::Ok:
      return "Ok";
    case Outcome::DivideByZero:
      return "DivideByZero";
    case Outcome::Overflow:
      return "Overflow";
  }
  return "?";
}

// One key token: an operator, "%", "CE", "C", or a run of digits and decimal points typed one by
// one. Returns the outcome of an operator or percent, else Ok.
Outcome press(CalculatorEngine& engine, const std::string& token) {
  // An operator is recognised only as a whole token, so it needs blanks round it: in "5+3" the
  // plus would be passed on as a digit.
  if (token == "+" || token == "-" || token == "*" || token == "/" || token == "=") {
    return engine.operate(token);
  }
  if (token == "%") return engine.percent();
  if (token == "CE") {
    engine.clear_entry();
  } else if (token == "C") {
    engine.clear();
  } else {
    for (char c : token) {
      // Both marks press the same key, and the engine writes its own separator: "2.5" typed under
      // kComma reads "2,5".
      if (c == '.' || c == ',') {
        engine.decimal_point();
      } else {
        engine.digit(std::string(1, c));
      }
    }
  }
  return Outcome::Ok;
}

struct KeyCase {
  std::string name;
  std::string keys;                       // tokens separated by blanks
  std::string readouts;                   // the readout after each token
  std::vector<std::string> reports = {};  // "<token>:<outcome>" for each outcome other than Ok
  // Given to the engine before the first key. It decides how readouts are written, not how the
  // keys have to be spelled.
  core::Separators separators = kPoint;
  // Left out, this and the accumulator are not checked. An empty string is a check of its own: no
  // operator may be pending.
  std::optional<std::string> pending = std::nullopt;  // PendingOperator at the end
  std::optional<double> accumulator = std::nullopt;   // Accumulator at the end
};

std::vector<KeyCase> key_cases() {
  // This is 128 characters, the longest number that is read in full. Two of them multiplied give
  // 1e254, which a double holds; a third would give 1e381, past its limit of about 1.8e308. The
  // 401 characters of e400 are read as their first 128, again 1e127.
  const std::string e127 = "1" + std::string(127, '0');
  const std::string e400 = "1" + std::string(400, '0');
  // Percent takes the entry as a share of the accumulator: 200 + 10 % makes 20 of the 10, and =
  // gives 220. The accumulator survives C, so after 200 * 10 = C the keys 5 % give 100, from 2000.
  // An = straight after CE does not add: 5 + CE = reads 0, not 5. In the rows with 1e20, 1 % gives
  // 1D+18, and the three zeros typed next lengthen the exponent to 18000, which fails when the
  // readout is next read as a number.
  return {
      {.name = "a digit replaces the initial 0", .keys = "7", .readouts = "7"},
      {.name = "leading zero stays", .keys = "0 5", .readouts = "0 05"},
      {.name = "decimal first, then a second one", .keys = ". . 5 .", .readouts = "0. 0. 0.5 0.5"},
      {.name = "no precedence", .keys = "5 + 3 * 2 =", .readouts = "5 5 3 8 2 16"},
      {.name = "last operator wins", .keys = "5 + * 3 =", .readouts = "5 5 5 3 15"},
      {.name = "= again repeats nothing", .keys = "5 + 3 = =", .readouts = "5 5 3 8 8"},
      {.name = "operator after = continues", .keys = "5 + 3 = * 2 =", .readouts = "5 5 3 8 8 2 16"},
      {.name = "number after = starts a chain",
       .keys = "5 + 3 = 2 + 4 =",
       .readouts = "5 5 3 8 2 2 4 6"},
      {.name = "operator before any number", .keys = "+ 5 * 2 =", .readouts = "0 5 5 2 10"},
      {.name = "first operator keeps the typed text", .keys = "007 +", .readouts = "007 007"},
      {.name = "trailing separator reads as the digits",
       .keys = "5. + 3 =",
       .readouts = "5. 5. 3 8"},
      {.name = "division by zero",
       .keys = "8 / 0 =",
       .readouts = "8 8 0 8",
       .reports = {"=:DivideByZero"},
       .pending = "=",
       .accumulator = 8},
      {.name = "no error state after division by zero",
       .keys = "8 / 0 + 2 =",
       .readouts = "8 8 0 8 2 10",
       .reports = {"+:DivideByZero"}},
      {.name = "clear entry keeps the chain", .keys = "5 + 3 CE 4 =", .readouts = "5 5 3 0 4 9"},
      {.name = "clear entry then =", .keys = "5 + CE =", .readouts = "5 5 0 0", .accumulator = 0},
      {.name = "clear ends the chain",
       .keys = "5 + 3 C 2 =",
       .readouts = "5 5 3 0 2 2",
       .pending = "="},
      {.name = "percent of the accumulator",
       .keys = "200 * 10 % =",
       .readouts = "200 200 10 20 4000"},
      {.name = "percent as the right operand",
       .keys = "200 + 10 % =",
       .readouts = "200 200 10 20 220"},
      {.name = "percent keeps the entry open",
       .keys = "200 + 10 % 5",
       .readouts = "200 200 10 20 205"},
      {.name = "percent at a fresh start", .keys = "%", .readouts = "0"},
      {.name = "clear keeps the accumulator for percent",
       .keys = "200 * 10 = C 5 %",
       .readouts = "200 200 10 2000 0 5 100"},
      {.name = "comma: decimal first", .keys = ". .", .readouts = "0, 0,", .separators = kComma},
      {.name = "comma: typed operand",
       .keys = "2.5 * 2 =",
       .readouts = "2,5 2,5 2 5",
       .separators = kComma},
      {.name = "comma: result", .keys = "5 / 2 =", .readouts = "5 5 2 2,5", .separators = kComma},
      {.name = "comma: result read back",
       .keys = "5 / 2 = + 1,5 =",
       .readouts = "5 5 2 2,5 2,5 1,5 4",
       .separators = kComma},
      {.name = "no 0 before the point", .keys = "1 / 4 =", .readouts = "1 1 4 .25"},
      {.name = "15 significant digits", .keys = "10 / 3 =", .readouts = "10 10 3 3.33333333333333"},
      {.name = "exponent form",
       .keys = "10000000 * 100000000 =",
       .readouts = "10000000 10000000 100000000 1D+15"},
      {.name = "negative result", .keys = "3 - 5 =", .readouts = "3 3 5 -2"},
      // Number reading takes only the first 128 characters, so a long typed number stays in
      // range; a readout goes beyond it through digits typed after a percent in exponent form.
      {.name = "400 typed digits read as 128",
       .keys = e400 + " + 1 =",
       .readouts = e400 + " " + e400 + " 1 1D+127"},
      {.name = "readout beyond the range at the first operator",
       .keys = "100000000000000000000 * = C 1 % 000 +",
       .readouts = "100000000000000000000 100000000000000000000 100000000000000000000 0 1 1D+18 "
                   "1D+18000 0",
       .reports = {"+:Overflow"},
       .pending = "",
       .accumulator = 1e20},
      {.name = "readout beyond the range as the operand",
       .keys = "100000000000000000000 * 1 % 000 =",
       .readouts = "100000000000000000000 100000000000000000000 1 1D+18 1D+18000 0",
       .reports = {"=:Overflow"},
       .pending = "",
       .accumulator = 1e20},
      {.name = "readout beyond the range at percent",
       .keys = "100000000000000000000 * 1 % 000 %",
       .readouts = "100000000000000000000 100000000000000000000 1 1D+18 1D+18000 0",
       .reports = {"%:Overflow"}},
      {.name = "product beyond the range",
       .keys = e127 + " * " + e127 + " * " + e127 + " =",
       .readouts = e127 + " " + e127 + " " + e127 + " 1D+254 " + e127 + " 0",
       .reports = {"=:Overflow"},
       .pending = "",
       .accumulator = 1e254},
      {.name = "percent beyond the range",
       .keys = e127 + " * " + e127 + " = " + e127 + " %",
       .readouts = e127 + " " + e127 + " " + e127 + " 1D+254 " + e127 + " 0",
       .reports = {"%:Overflow"}},
  };
}

TEST(CalcEngine, KeySequences) {
  for (const KeyCase& c : key_cases()) {
    SCOPED_TRACE(c.name);
    // A new engine for each row, since C and initialise both leave the old accumulator in place
    // and percent would use it.
    CalculatorEngine engine;
    engine.initialise(c.separators);
    const std::vector<std::string> keys = words(c.keys);
    const std::vector<std::string> readouts = words(c.readouts);
    // Every key needs its readout, because the loop indexes both lists with i. A mismatch ends the
    // whole test, not just this row.
    ASSERT_EQ(keys.size(), readouts.size());
    std::vector<std::string> reports;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const Outcome outcome = press(engine, keys[i]);
      if (outcome != Outcome::Ok) reports.push_back(keys[i] + ":" + outcome_name(outcome));
      EXPECT_EQ(engine.readout(), readouts[i])
          << "after key " << i << " (" << keys[i].substr(0, 12) << ")";
      // These two hold after every key, also after one that failed: at most one operand is
      // waiting, and no infinity or NaN reaches the accumulator.
      EXPECT_LE(engine.state().OperandCount, 1);
      EXPECT_TRUE(std::isfinite(engine.state().Accumulator));
    }
    // Compares the full list in order, so an outcome that the row does not name fails as well.
    EXPECT_EQ(reports, c.reports);
    if (c.pending) {
      EXPECT_EQ(engine.state().PendingOperator, *c.pending);
    }
    if (c.accumulator) {
      // Compared exactly, without a tolerance.
      EXPECT_EQ(engine.state().Accumulator, *c.accumulator);
    }
  }
}

TEST(CalcEngine, InitialiseLearnsTheSeparatorAndKeepsTheOperands) {
  CalculatorEngine engine;
  engine.initialise(kComma);
  EXPECT_EQ(engine.decimal_separator(), ',');
  press(engine, "200");
  press(engine, "*");
  press(engine, "10");
  press(engine, "=");

  // A second initialise on a used engine resets the entry, the pending operator and the separator,
  // while the 2000 and the 10 of the last calculation stay.
  engine.initialise(kPoint);
  const calc::CalculatorState& s = engine.state();
  EXPECT_EQ(s.DecimalSeparator, '.');
  EXPECT_EQ(s.readout, "0");
  EXPECT_EQ(s.InputKind, Kind::NONE);
  EXPECT_EQ(s.PendingOperator, "");
  EXPECT_EQ(s.OperandCount, 0);
  EXPECT_EQ(s.PointEntered, 0);
  EXPECT_EQ(s.Accumulator, 2000);
  EXPECT_EQ(s.Operand, 10);
  // Shows that the kept accumulator is still in use: 5 percent of 2000 is 100.
  press(engine, "5");
  press(engine, "%");
  EXPECT_EQ(engine.readout(), "100");
}

TEST(CalcEngine, EntryStateFollowsEachKind) {
  CalculatorEngine engine;
  engine.initialise(kPoint);
  // Bound once and read after every key, so state() has to give access to the engine's own state;
  // with a copy, the checks below would read old values.
  const calc::CalculatorState& s = engine.state();
  press(engine, "1.");
  EXPECT_EQ(s.InputKind, Kind::NUMS);
  // The flag is -1 once a point has been typed and 0 before that.
  EXPECT_EQ(s.PointEntered, -1);
  press(engine, "+");
  EXPECT_EQ(s.InputKind, Kind::OPS);
  EXPECT_EQ(s.OperandCount, 1);
  EXPECT_EQ(s.PointEntered, -1);  // only the next digit begins a new number
  press(engine, "2");
  EXPECT_EQ(s.PointEntered, 0);
  press(engine, "%");
  // Percent leaves the kind at NUMS, so digits typed next are added to its result instead of
  // starting a new number.
  EXPECT_EQ(s.InputKind, Kind::NUMS);
  press(engine, "CE");
  EXPECT_EQ(s.InputKind, Kind::CE);
  // CE drops only the entry: the waiting operand and the "+" remain for the next number.
  EXPECT_EQ(s.OperandCount, 1);
  EXPECT_EQ(s.PendingOperator, "+");
}

// After an overflow the engine must be exactly as after C, and usable again.
TEST(CalcEngine, OverflowLeavesTheEngineAsAfterClear) {
  CalculatorEngine engine;
  engine.initialise(kPoint);
  // 3 - 1 = leaves 2, but the next 2 starts a new chain, and * stores it. 1e20 percent of 2 is
  // 2D+18, and the keys 000. make that 2D+18000. with the point flag set.
  for (const char* key : {"3", "-", "1", "=", "2", "*", "100000000000000000000", "%", "000."}) {
    press(engine, key);
  }
  // These checks make sure there is something to clear: if the readout or the flag were not as
  // built, the checks after the overflow would prove little.
  ASSERT_EQ(engine.readout(), "2D+18000.");
  ASSERT_EQ(engine.state().PointEntered, -1);
  ASSERT_EQ(press(engine, "+"), Outcome::Overflow);

  const calc::CalculatorState& s = engine.state();
  EXPECT_EQ(s.readout, "0");
  EXPECT_EQ(s.InputKind, Kind::NONE);
  EXPECT_EQ(s.OperandCount, 0);
  EXPECT_EQ(s.PointEntered, 0);
  EXPECT_EQ(s.PendingOperator, "");
  EXPECT_EQ(s.Accumulator, 2);  // the failed operator stored nothing

  // A "*" left pending would show here: with the accumulator at 2, the first + would give 4 and
  // the = 7 instead of 5.
  press(engine, "2");
  press(engine, "+");
  press(engine, "3");
  press(engine, "=");
  EXPECT_EQ(engine.readout(), "5");
}

}  // namespace
