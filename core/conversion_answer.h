#pragma once
// A conversion asked for outside the window: the result the Output box would show and the
// result unit caption beside it, or the reason the window would show none.

#include <string>
#include <string_view>

#include "core/separators.h"
#include "core/unit_table.h"

namespace core {

enum class ConversionFailure {
  None,
  TooSmall,  // the window shows "Inp. too small"
  TooBig,    // the window shows "Input too Big", and so does a result beyond the double range
  ZeroFuel,  // the window only sounds the bell: a fuel-consumption pair with 0
};

struct ConversionAnswer {
  ConversionFailure failure = ConversionFailure::None;
  std::string result;     // the Output box's text, when there is no failure
  std::string_view unit;  // the result unit caption: the second side of the list line
};

// The number is non-empty and read as convert reads the input box; entry is 1..85.
ConversionAnswer answer_conversion(std::string_view number, int entry, Orientation orientation,
                                   Separators separators);

// "Inp. too small", "Input too Big", "cannot convert 0 between fuel consumption units".
std::string_view failure_text(ConversionFailure failure);

}  // namespace core
