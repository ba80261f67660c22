#pragma once
// How the command line and the batch answer a conversion, as the options before NUMBER ask.

namespace app {

inline constexpr int kFewestDigits = 1;
inline constexpr int kMostDigits = 15;

struct ConversionOptions {
  // 0: the decimals the unit pair gives; kFewestDigits..kMostDigits: that many significant digits.
  int digits = 0;
  // The window's own answers (its table factors, formulas and mends); only its 85 pairs.
  bool table = false;
};

}  // namespace app
