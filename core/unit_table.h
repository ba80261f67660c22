#pragma once
// The constant table of 85 metric/imperial unit pairs and the text operations on its lines.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

enum class Orientation { MetricToImperial, ImperialToMetric };

struct UnitPair {
  std::string_view text;  // "kilometres - miles"
  float factor;           // imperial units per metric unit; kFormulaMarker for a formula pair
};

inline constexpr int kUnitCount = 85;
inline constexpr float kFormulaMarker = 999.0f;
inline constexpr std::string_view kSideSeparator = " - ";

// n from 1 to kUnitCount.
const UnitPair& unit_entry(int n);

// The two sides of entry n (1..85), split at the first " - ", as views into the table's text.
std::string_view metric_side(int n);
std::string_view imperial_side(int n);

struct Sides {
  std::string left;
  std::string right;
};

// Splits at the first " - "; a text without it gives the whole text as the left side.
Sides split_sides(std::string_view line);
std::string swap_sides(std::string_view line);

// The 85 list lines in table order for the orientation.
std::vector<std::string> list_lines(Orientation orientation);
// Entry n's line (1..85) as the list of the orientation shows it; empty for another n.
std::string_view list_line(int n, Orientation orientation);
// The entries (1..85) in the order of the sorted units list of the orientation, first line first.
const std::array<std::uint8_t, kUnitCount>& sorted_entries(Orientation orientation);

// The entry (1..85) the line was made from, or nullopt when no entry matches.
std::optional<int> lookup_entry(std::string_view line, Orientation orientation);

}  // namespace core
