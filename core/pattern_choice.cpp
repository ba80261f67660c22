/*
 * Smaller multipliers get more decimals; the limits are compared in single precision, so a
 * multiplier equal to 0.01f still gets three.
 */
#include "core/pattern_choice.h"

#include "core/single_rounding.h"

namespace core {

std::string_view choose_pattern(float factor, Orientation orientation) {
  const float multiplier = orientation == Orientation::MetricToImperial
                               ? factor
                               : to_single(1.0 / static_cast<double>(factor));
  if (multiplier >= 0.01f) return "#,###.000";
  if (multiplier >= 0.001f) return "#,###.0000";
  return "#,###.00000";
}

}  // namespace core
