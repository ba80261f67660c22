#pragma once
// The number of decimals a plain pair shows, decided by its multiplier alone.

#include <string_view>

#include "core/unit_table.h"

namespace core {

inline constexpr std::string_view kFormulaPattern = "#,###.00";

// The multiplier is the factor (metric to imperial) or 1 / factor rounded to single (imperial to
// metric); from 0.01 up it gives three decimals, from 0.001 four, below that five.
std::string_view choose_pattern(float factor, Orientation orientation);

}  // namespace core
