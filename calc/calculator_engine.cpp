#include "calc/calculator_engine.h"

#include <cmath>

#include "core/number_text.h"
#include "core/run_time_error.h"

namespace calc {

namespace {

constexpr int kOverflowCode = 6;

// Number reading and plain number text always use the point; the comma lives only in the
// readout, so the first one is swapped on the way in and out.
void swap_first(std::string& text, char from, char to) {
  if (auto at = text.find(from); at != std::string::npos) text[at] = to;
}

}  // namespace

void CalculatorEngine::initialise(core::Separators separators) {
  kept_ = 0;
  state_.readout = "0";
  state_.PointEntered = 0;
  state_.OperandCount = 0;
  state_.InputKind = Kind::NONE;
  state_.PendingOperator.clear();
  const std::string probe = core::format_pattern(1.5f, "#.#", separators);
  state_.DecimalSeparator = probe.find(',') != std::string::npos ? ',' : '.';
}

void CalculatorEngine::digit(std::string_view caption) {
  kept_ = state_.InputKind == Kind::NUMS ? state_.readout.size() : 0;
  if (state_.InputKind != Kind::NUMS) {
    state_.readout.clear();
    state_.PointEntered = 0;
  }
  state_.readout += caption;
  state_.InputKind = Kind::NUMS;
}

void CalculatorEngine::decimal_point() {
  kept_ = state_.InputKind == Kind::NUMS ? state_.readout.size() : 0;
  if (state_.InputKind != Kind::NUMS) {
    state_.readout = {'0', state_.DecimalSeparator};
  } else if (state_.PointEntered == 0) {
    state_.readout += state_.DecimalSeparator;
  }
  state_.PointEntered = -1;
  state_.InputKind = Kind::NUMS;
}

void CalculatorEngine::clear_entry() {
  kept_ = 0;
  state_.readout = "0";
  state_.PointEntered = 0;
  state_.InputKind = Kind::CE;
}

void CalculatorEngine::clear() {
  kept_ = 0;
  state_.readout = "0";
  state_.PointEntered = 0;
  state_.OperandCount = 0;
  state_.InputKind = Kind::NONE;
  state_.PendingOperator.clear();
}

// Operator and percent guard against the double range: a readout of more than about 308 digits
// would make number reading raise "Overflow" and end the whole program, and a result beyond the
// range would put an infinity into the readout. Both are reported as Overflow instead and the
// calculator starts afresh, as after clear. Accumulator only ever receives finite values.
Outcome CalculatorEngine::operate(std::string_view caption) {
  kept_ = state_.readout.size();
  try {
    Outcome outcome = Outcome::Ok;
    if (state_.InputKind == Kind::NUMS) ++state_.OperandCount;
    if (state_.OperandCount == 1) {
      state_.Accumulator = read_readout();
    } else if (state_.OperandCount == 2) {
      state_.Operand = read_readout();
      double result = state_.Accumulator;
      const std::string_view pending = state_.PendingOperator;
      if (pending == "+") {
        result = state_.Accumulator + state_.Operand;
      } else if (pending == "-") {
        result = state_.Accumulator - state_.Operand;
      } else if (pending == "*") {
        result = state_.Accumulator * state_.Operand;
      } else if (pending == "/") {
        if (state_.Operand == 0) {
          outcome = Outcome::DivideByZero;  // the dividend stays in Accumulator
        } else {
          result = state_.Accumulator / state_.Operand;
        }
      } else if (pending == "=") {
        result = state_.Operand;
      }
      if (!std::isfinite(result)) return overflowed();
      state_.Accumulator = result;
      state_.readout = show(result);
      kept_ = 0;
      state_.OperandCount = 1;
    }
    state_.InputKind = Kind::OPS;
    state_.PendingOperator = caption;
    return outcome;
  } catch (const core::RunTimeError& error) {
    if (error.code() != kOverflowCode) throw;
    return overflowed();
  }
}

Outcome CalculatorEngine::percent() {
  kept_ = 0;
  try {
    // Multiplication first: the percentage of the accumulator, not of one hundredth of it.
    const double value = read_readout() * state_.Accumulator / 100.0;
    if (!std::isfinite(value)) return overflowed();
    state_.readout = show(value);
    kept_ = 0;
    return Outcome::Ok;
  } catch (const core::RunTimeError& error) {
    if (error.code() != kOverflowCode) throw;
    return overflowed();
  }
}

double CalculatorEngine::read_readout() const {
  if (state_.DecimalSeparator != ',') return core::read_number(state_.readout);
  std::string text = state_.readout;
  swap_first(text, ',', '.');
  return core::read_number(text);
}

std::string CalculatorEngine::show(double value) const {
  std::string text = core::remove_leading_blanks(core::plain_number_text(value));
  if (state_.DecimalSeparator == ',') swap_first(text, '.', ',');
  return text;
}

Outcome CalculatorEngine::overflowed() {
  clear();
  return Outcome::Overflow;
}

}  // namespace calc
