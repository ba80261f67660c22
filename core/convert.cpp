#include "core/convert.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "core/number_text.h"
#include "core/pattern_choice.h"
#include "core/result_check.h"
#include "core/single_rounding.h"

namespace core {
namespace {

constexpr std::string_view kCelsiusPair = "Celsius - Fahrenheit";
constexpr std::string_view kImperialFuelPair = "litres/100km - mpg (Imp.)";
constexpr std::string_view kUsFuelPair = "litres/100km - mpg (US)";

// A formula result keeps the precision its formula ends in; nullopt is the zero stop of the
// fuel-consumption pairs.
using FormulaResult = std::optional<std::variant<double, float>>;

FormulaResult celsius(double x, Orientation orientation) {
  if (orientation == Orientation::MetricToImperial) return {x * 9.0 / 5.0 + 32.0};
  const float t = to_single(x);
  const float u = to_single(static_cast<double>(t) - 32.0f);
  return {to_single(static_cast<double>(u) * 5.0f / 9.0f)};
}

// litres/100km to mpg divides 62.37 by the litres per mile; mpg to litres/100km divides the
// pair's own constant by the mpg.
FormulaResult fuel(double x, Orientation orientation, float litres_per_mile_factor,
                   float mpg_constant) {
  const float t = orientation == Orientation::MetricToImperial
                      ? to_single(x * static_cast<double>(litres_per_mile_factor))
                      : to_single(x);
  if (t == 0.0f) return std::nullopt;
  const float numerator = orientation == Orientation::MetricToImperial ? 62.37f : mpg_constant;
  return {to_single(static_cast<double>(numerator) / static_cast<double>(t))};
}

FormulaResult formula(std::string_view pair_text, double x, Orientation orientation) {
  if (pair_text == kCelsiusPair) return celsius(x, orientation);
  if (pair_text == kImperialFuelPair) return fuel(x, orientation, 0.22f, 281.98f);
  if (pair_text == kUsFuelPair) return fuel(x, orientation, 0.264f, 235.09f);
  // A marker on an entry without a formula of its own; the table has none.
  return {x};
}

// Number reading knows only "."; a country that writes "," types it as its decimal point.
std::string with_decimal_point(std::string_view input, Separators separators) {
  std::string text(input);
  if (separators.decimal != ',') return text;
  const std::size_t comma = text.find(',');
  if (comma != std::string::npos) text[comma] = '.';
  return text;
}

}  // namespace

std::optional<CheckedResult> convert_entry(std::string_view input, int entry,
                                           Orientation orientation, Separators separators) {
  const UnitPair& pair = unit_entry(entry);
  const double x = read_number(with_decimal_point(input, separators));

  if (pair.factor == kFormulaMarker) {
    const FormulaResult r = formula(pair.text, x, orientation);
    if (!r) return std::nullopt;
    const std::string caption = std::visit(
        [&](auto value) { return format_pattern(value, kFormulaPattern, separators); }, *r);
    return check_result(caption, separators);
  }

  const std::string_view pattern = choose_pattern(pair.factor, orientation);
  const auto factor = static_cast<double>(pair.factor);
  const double r = orientation == Orientation::MetricToImperial ? x * factor : x / factor;
  return check_result(format_pattern(r, pattern, separators), separators);
}

ConvertOutcome convert(std::string_view input, std::string_view selected_line,
                       Orientation orientation, std::string_view current_caption,
                       Separators separators) {
  if (input.empty()) return {std::string(), false, 1};
  const std::optional<int> entry = lookup_entry(selected_line, orientation);
  if (!entry) return {std::string(current_caption), false, 0};
  std::optional<CheckedResult> result = convert_entry(input, *entry, orientation, separators);
  if (!result) return {std::string(current_caption), false, 1};
  return {std::move(result->caption), result->clear_input, 0};
}

}  // namespace core
