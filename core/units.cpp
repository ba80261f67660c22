/*
 * Works out what a conversion between two already resolved units shows: the value, its number of
 * decimals and the result's caption. The arithmetic uses the factor, divisor, offset and
 * reciprocal flag that unit_of copies from a definition. multiplier leaves out the value and the
 * offsets, and its result, narrowed to single, picks the decimals. result_caption asks table_pair
 * first and then falls back to the target unit's own texts. convert_value does not check
 * convertible, so its caller must have settled that.
 */
#include "core/units.h"

#include <array>

#include "core/single_rounding.h"

namespace core {
namespace {

// A unit's texts in the window's table; the model gives none more than kMostSides.
struct SideTexts {
  std::array<std::string_view, kMostSides> texts{};
  std::size_t count = 0;

  bool has(std::string_view text) const {
    // Slots from count on are unset and must not take part in the comparison.
    for (std::size_t i = 0; i < count; ++i) {
      if (texts[i] == text) return true;
    }
    return false;
  }
};

SideTexts side_texts(const UnitDefinition& unit) {
  SideTexts sides;
  for_each_name(unit.sides, [&](std::string_view side) {
    // The bound drops an excess text instead of writing past the array.
    if (sides.count < sides.texts.size()) sides.texts[sides.count++] = side;
  });
  return sides;
}

// An expression has no definition behind it, so even a temperature expression converts by plain
// ratio, without offsets.
bool affine(const Unit& unit) {
  return unit.quantity == Quantity::Temperature && unit.named != nullptr;
}

// The thresholds as singles, 10^-2 down to the smallest single: the decimals grow by one at each.
constexpr float kDecades[] = {
    1e-2f,  1e-3f,  1e-4f,  1e-5f,  1e-6f,  1e-7f,  1e-8f,  1e-9f,  1e-10f, 1e-11f, 1e-12f,
    1e-13f, 1e-14f, 1e-15f, 1e-16f, 1e-17f, 1e-18f, 1e-19f, 1e-20f, 1e-21f, 1e-22f, 1e-23f,
    1e-24f, 1e-25f, 1e-26f, 1e-27f, 1e-28f, 1e-29f, 1e-30f, 1e-31f, 1e-32f, 1e-33f, 1e-34f,
    1e-35f, 1e-36f, 1e-37f, 1e-38f, 1e-39f, 1e-40f, 1e-41f, 1e-42f, 1e-43f, 1e-44f, 1e-45f,
};

}  // namespace

std::string Unit::quantity_text() const {
  if (quantity != Quantity::None) return std::string(quantity_word(quantity));
  return dimension_text(dimension);
}

Unit unit_of(const UnitDefinition& definition) {
  Unit unit;
  // The pointer is kept, so the definition must outlive the Unit.
  unit.named = &definition;
  unit.factor = definition.factor;
  unit.divisor = definition.divisor;
  unit.offset = definition.offset;
  unit.reciprocal = definition.reciprocal;
  unit.quantity = definition.quantity;
  unit.dimension = dimension_of(definition.quantity);
  return unit;
}

bool convertible(const Unit& from, const Unit& to) {
  return from.dimension == to.dimension;
}

std::optional<double> convert_value(double x, const Unit& from, const Unit& to) {
  if (affine(from) && affine(to)) {
    // Through degrees Celsius, each scale by its reading at 0 C: F = C * 9 / 5 + 32 exactly as
    // written, so that -40 C is -40 F to the last digit.
    const double celsius = (x - from.offset) * from.factor / from.divisor;
    return celsius * to.divisor / to.factor + to.offset;
  }
  // Two reciprocal units cancel each other's inversion and use the ratio below; a mixed pair
  // inverts x. With factors and divisors of 1, x = 4 gives 0.25.
  if (from.reciprocal != to.reciprocal) {
    if (x == 0) return std::nullopt;
    return from.divisor * to.divisor / (x * from.factor * to.factor);
  }
  return x * (from.factor * to.divisor) / (from.divisor * to.factor);
}

double multiplier(const Unit& from, const Unit& to) {
  if (from.reciprocal != to.reciprocal) {
    return from.divisor * to.divisor / (from.factor * to.factor);
  }
  return (from.factor * to.divisor) / (from.divisor * to.factor);
}

// The first threshold reached decides: 0.005 misses 1e-2 but reaches 1e-3, so it gets 4.
int decimals_for_multiplier(float multiplier) {
  int decimals = 3;
  for (const float decade : kDecades) {
    if (multiplier >= decade) return decimals;
    ++decimals;
  }
  return decimals;
}

int result_decimals(const Unit& from, const Unit& to) {
  if (from.quantity == Quantity::Temperature || from.quantity == Quantity::FuelConsumption) {
    return 2;
  }
  // Rounding matters at the thresholds: 0.001 as a double lies just below 1e-3f and would miss it,
  // while as a single it equals it and gets 4.
  return decimals_for_multiplier(to_single(multiplier(from, to)));
}

std::optional<TablePair> table_pair(const Unit& from, const Unit& to) {
  if (!from.named || !to.named) return std::nullopt;
  // Split once: a batch asks this on every line, and most units have no side at all.
  const SideTexts from_sides = side_texts(*from.named);
  const SideTexts to_sides = side_texts(*to.named);
  if (from_sides.count == 0 || to_sides.count == 0) return std::nullopt;
  // The lowest entry that fits wins, and within an entry metric to imperial is tried first.
  for (int n = 1; n <= kUnitCount; ++n) {
    const std::string_view metric = metric_side(n);
    const std::string_view imperial = imperial_side(n);
    if (from_sides.has(metric) && to_sides.has(imperial)) {
      return TablePair{n, Orientation::MetricToImperial};
    }
    if (from_sides.has(imperial) && to_sides.has(metric)) {
      return TablePair{n, Orientation::ImperialToMetric};
    }
  }
  return std::nullopt;
}

std::string_view result_caption(const Unit& from, const Unit& to) {
  if (const std::optional<TablePair> pair = table_pair(from, to)) {
    return pair->orientation == Orientation::MetricToImperial ? imperial_side(pair->entry)
                                                              : metric_side(pair->entry);
  }
  if (to.named && !to.named->sides.empty()) {
    // Without a '|' find gives npos, and substr then takes the whole text.
    return to.named->sides.substr(0, to.named->sides.find('|'));
  }
  return to.name();
}

}  // namespace core
