#pragma once
// The calculator's chain arithmetic: immediate execution from left to right, with percent, clear
// entry and clear. The readout text doubles as the entry register; it becomes a number only when
// an operator or percent reads it. The engine shows no UI: it reports what the window must tell
// the user through the Outcome of an operation.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/separators.h"

namespace calc {

// The kind of the last input.
enum class Kind {
  NONE,  // nothing since initialisation or clear
  NUMS,  // a digit or the decimal point
  OPS,   // an operator
  CE,    // clear entry
};

struct CalculatorState {
  std::string readout = "0";
  Kind InputKind = Kind::NONE;
  std::string PendingOperator;    // "" or "+", "-", "*", "/", "="
  std::int16_t OperandCount = 0;  // 0 or 1 between operations
  std::int16_t PointEntered = 0;  // -1 once the number being typed holds its separator
  double Accumulator = 0;         // left operand and running result
  double Operand = 0;             // right operand of the operation being applied
  char DecimalSeparator = '.';    // ',' or '.', from the country settings
};

enum class Outcome {
  Ok,
  // The pending "/" met a zero operand; the operator finished with the dividend shown.
  DivideByZero,
  // A number read or computed left the double range; the engine is as after clear.
  Overflow,
};

class CalculatorEngine {
 public:
  // Resets the entry state and learns the decimal separator by pattern-formatting 1.5.
  // Accumulator and Operand keep their values.
  void initialise(core::Separators separators);
  void digit(std::string_view caption);
  void decimal_point();
  void clear_entry();
  void clear();
  Outcome operate(std::string_view caption);
  Outcome percent();

  const std::string& readout() const { return state_.readout; }
  // How many leading characters of the readout the last operation left as they were: a display
  // need only redo what follows them, which keeps a digit's cost steady however long the entry.
  std::size_t readout_kept() const { return kept_; }
  char decimal_separator() const { return state_.DecimalSeparator; }
  const CalculatorState& state() const { return state_; }

 private:
  // The readout as a number; throws core::RunTimeError 6 when it is beyond the double range.
  double read_readout() const;
  std::string show(double value) const;
  Outcome overflowed();

  CalculatorState state_;
  std::size_t kept_ = 0;
};

}  // namespace calc
