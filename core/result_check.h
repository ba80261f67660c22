#pragma once
// The check that every shown conversion result passes: a result showing only zeros, or one too
// wide for the result label, is replaced.

#include <string>
#include <string_view>

#include "core/separators.h"

namespace core {

inline constexpr std::string_view kTooSmallCaption = "Inp. too small";
inline constexpr std::string_view kTooBigCaption = "Input too Big";
// The highest position (counted from 1) at which the decimal separator may stand.
inline constexpr int kHighestPointPosition = 15;

struct CheckedResult {
  std::string caption;
  bool clear_input = false;
};

// With "." as the decimal separator the caption's first "." is the point and the caption is read
// by number reading as it stands. With "," the point is the decimal separator and the caption is
// read after its thousands separators are taken out and the point made ".".
CheckedResult check_result(std::string caption, Separators separators);

}  // namespace core
