#pragma once
// What a unit measures: its dimension as powers of the base quantities, and the word the
// command line calls it by.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

enum class Quantity : std::uint8_t {
  Length,
  Area,
  Volume,
  Mass,
  Time,
  Speed,
  Acceleration,
  Temperature,
  Energy,
  Power,
  Pressure,
  Force,
  Density,
  FuelConsumption,
  None,  // a unit expression whose dimension none of the above has
};

// "length", "area", ... "fuel consumption"; "" for None.
std::string_view quantity_word(Quantity quantity);

// Powers of length, mass, time and temperature. Fuel consumption has a place of its own: volume
// per distance is an area in these powers, and a fuel unit must not convert to acres.
struct Dimension {
  std::array<std::int8_t, 5> powers{};  // m, kg, s, K, fuel

  friend constexpr bool operator==(const Dimension&, const Dimension&) = default;
};

constexpr Dimension kFuelDimension{{0, 0, 0, 0, 1}};

Dimension dimension_of(Quantity quantity);

// The quantity with that dimension, or None.
Quantity quantity_of(Dimension dimension);

// The dimension in base units, as "m*kg/s^2"; "1" for no dimension.
std::string dimension_text(Dimension dimension);

}  // namespace core
