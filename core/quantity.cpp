/*
 * Answers questions about quantities from one constant table that ties each to its word and
 * dimension. Going from a quantity to its facts indexes the table directly, while going from a
 * dimension back to a quantity scans it. None has no row, so the indexing functions return early
 * for it.
 */
#include "core/quantity.h"

namespace core {
namespace {

struct QuantityFacts {
  Quantity quantity;
  std::string_view word;
  Dimension dimension;
};

// Powers of m, kg, s, K.
constexpr QuantityFacts kQuantities[] = {
    {Quantity::Length, "length", {{1, 0, 0, 0, 0}}},
    {Quantity::Area, "area", {{2, 0, 0, 0, 0}}},
    {Quantity::Volume, "volume", {{3, 0, 0, 0, 0}}},
    {Quantity::Mass, "mass", {{0, 1, 0, 0, 0}}},
    {Quantity::Time, "time", {{0, 0, 1, 0, 0}}},
    {Quantity::Speed, "speed", {{1, 0, -1, 0, 0}}},
    {Quantity::Acceleration, "acceleration", {{1, 0, -2, 0, 0}}},
    {Quantity::Temperature, "temperature", {{0, 0, 0, 1, 0}}},
    {Quantity::Energy, "energy", {{2, 1, -2, 0, 0}}},
    {Quantity::Power, "power", {{2, 1, -3, 0, 0}}},
    {Quantity::Pressure, "pressure", {{-1, 1, -2, 0, 0}}},
    {Quantity::Force, "force", {{1, 1, -2, 0, 0}}},
    {Quantity::Density, "density", {{-3, 1, 0, 0, 0}}},
    {Quantity::FuelConsumption, "fuel consumption", kFuelDimension},
};

// Row i must hold the quantity of value i, and None must stay the last enumerator, as its value is
// compared with the row count.
constexpr bool in_enum_order() {
  for (std::size_t i = 0; i < std::size(kQuantities); ++i) {
    if (static_cast<std::size_t>(kQuantities[i].quantity) != i) return false;
  }
  return std::size(kQuantities) == static_cast<std::size_t>(Quantity::None);
}
static_assert(in_enum_order(), "the facts are looked up by the quantity's value");

}  // namespace

std::string_view quantity_word(Quantity quantity) {
  if (quantity == Quantity::None) return {};
  return kQuantities[static_cast<std::size_t>(quantity)].word;
}

Dimension dimension_of(Quantity quantity) {
  if (quantity == Quantity::None) return {};
  return kQuantities[static_cast<std::size_t>(quantity)].dimension;
}

// The first match wins; a new quantity sharing an earlier row's dimension would never be returned.
Quantity quantity_of(Dimension dimension) {
  for (const QuantityFacts& facts : kQuantities) {
    if (facts.dimension == dimension) return facts.quantity;
  }
  return Quantity::None;
}

std::string dimension_text(Dimension dimension) {
  // Indexed in step with Dimension::powers, so both need the same order and length.
  static constexpr std::string_view kBase[] = {"m", "kg", "s", "K", "fuel"};
  std::string above;
  std::string below;
  for (std::size_t i = 0; i < dimension.powers.size(); ++i) {
    const int power = dimension.powers[i];
    if (power == 0) continue;
    std::string& side = power > 0 ? above : below;
    if (!side.empty()) side += '*';
    side += kBase[i];
    const int size = power > 0 ? power : -power;
    if (size > 1) side += '^' + std::to_string(size);
  }
  // With negative powers only, a numerator is still needed: s to the -1 gives "1/s". Pressure
  // gives "kg/m*s^2", everything after the slash dividing.
  if (above.empty()) above = "1";
  return below.empty() ? above : above + '/' + below;
}

}  // namespace core
