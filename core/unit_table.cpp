#include "core/unit_table.h"

#include <array>
#include <span>

#include "core/collation.h"

namespace core {
namespace {

// Factors are the nearest singles to the decimals given; the three formula pairs carry the marker.
constexpr std::array<UnitPair, kUnitCount> kUnitTable{{
    {"kilometres - miles", .62137f},
    {"centimetres - inches", .3937f},
    // An Imperial quart is 1.1365225 litres; the figure .888 once given here was 0.9 % off.
    {"litres - quarts, Imperial", .879877f},
    {"litres - quarts (US)", 1.0566f},
    {"millilitres - cups", .0042373f},
    {"millilitres - teaspoons", .203f},
    {"Celsius - Fahrenheit", kFormulaMarker},
    {"grams - ounces", .03527f},
    {"kilograms - pounds", 2.2046f},
    {"tonnes - tons (short)", 1.102f},
    {"metres - yards", 1.0936f},
    {"hectares - acres", 2.47f},
    {"millilitres - tablespoons", .0678f},
    {"centimetres^2 - inches^2", .1549f},
    {"metres^2 - yards^2", 1.196f},
    {"kilometres^2 - miles^2", .386f},
    {"centimetres^3 - inches^3", .061f},
    {"decimetres^3 - feet^3", .03531f},
    {"metres^3 - yards^3", 1.3079f},
    {"metres^3 - barrels (oil)", 6.289f},
    {"metres^3 (steres) - cords", .2759f},
    {"hectolitres - bushels (US)", 2.8375f},
    {"grams - ounces (troy)", .032f},
    {"millibars - inches mercury", .02953f},
    {"kiloPascals - in. mercury", .29530f},
    {"litres/100km - mpg (Imp.)", kFormulaMarker},
    {"litres/100km - mpg (US)", kFormulaMarker},
    {"litres - gallons, Imperial", .21996f},
    {"litres - gallons (US)", .264f},
    {"tonnes - tons (long)", .9842f},
    {"kiloPascals - lbs./sq. inch", .145085f},
    {"millimetres - inches", .03937f},
    {"hectolitres - bushels (Imp)", 2.7497f},
    {"litres - barrels (liq)", .0083864f},
    {"litres - pints, Imperial", 1.7597f},
    {"metres^3 - feet^3", 35.336f},
    {"metres - rods", .1988f},
    {"kilometres^2 - acres", 247.104f},
    {"millimetres^2 - inches^2", .001549f},
    {"metres^2 - rods^2", .03954f},
    {"millilitres - ounces, fl Imp.", .035199f},
    {"calories - B.T.U.'s", .0039683f},
    {"kiloJoules - B.T.U.'s", .9478f},
    {"kilowatts - horsepower", 1.34048f},
    {"kilograms - stones", .1574803f},
    {"metres^3 - board ft.", 423.73f},
    {"metres^3 (steres) - cord ft.", 2.208f},
    {"grams - grains", 15.43f},
    {"grams - drams", .56438f},
    {"Joules - foot-pounds", .73732f},
    {"litres - barrels (oil)", .00628f},
    {"kilometres - miles, nautical", .5397f},
    {"metres - fathoms (naut.)", .5468f},
    {"kilometres - leagues (naut.)", .18f},
    {"kilometres^2 - sections", .3861f},
    {"kilometres^2 - townships", .010725f},
    {"metres - feet", 3.2808f},
    {"litres - ounces, fl.(US)", 33.814f},
    {"microns - mils", .03937f},
    {"millimetres - mils", 39.37f},
    {"metres - inches", 39.370f},
    {"centimetres - feet", .032808f},
    {"kilograms - ounces", 35.2739f},
    {"centimetres^2 - feet^2", .001076f},
    {"metres^2 - feet^2", 10.7639f},
    {"hectares - miles^2", .0038609f},
    {"metres^3 - pecks, Imp.", 109.890f},
    {"metres^3 - bushels, Imp.", 27.4725f},
    {"centimetres^3 - tsps.", .202881f},
    {"centimetres^3 - tbsps.", .067622f},
    {"centimetres^3 - cups", .0042265f},
    {"Newton - poundal", 7.233011f},
    {"Newton - pound force", .22481f},
    {"kiloPascals - atmospheres", .0098717f},
    // One metre per second is 39.3701 inches per second (as entry 61 has for metres - inches);
    // the figure 29.3699 once given here made every result a quarter too small.
    {"metres/sec - inches/sec", 39.3701f},
    {"metres/sec - feet/sec", 3.2808f},
    {"attoJoules - electron volts", 6.25f},
    {"metres/min. - feet/min.", 3.28f},
    {"kilometres/sec. - miles/sec.", .62137f},
    {"kilolitres - yards^3", 1.30795f},
    {"kilograms/m^3 - lbs./yard^3", 1.68555f},
    {"kilowatts - B.T.U./sec.", .94845f},
    {"millibars - lbs./inches^2", .0145f},
    {"litres - feet^3", .0353f},
    {"kilometres - furlongs", 4.97097f},
}};

// Both views point into the string literals of kUnitTable, which last as long as the program, so
// callers may keep them.
struct SideViews {
  std::string_view metric;
  std::string_view imperial;
};

// Each pair's text must contain the separator. Without it find gives npos, npos + 3 wraps round to
// 2, and the imperial side would begin at the third character. A table with too few pairs ends in
// empty texts, on which substr(2) throws, and that stops the build.
constexpr std::array<SideViews, kUnitCount> split_table() {
  std::array<SideViews, kUnitCount> sides{};
  for (std::size_t i = 0; i < kUnitTable.size(); ++i) {
    const std::string_view text = kUnitTable[i].text;
    // In "kilometres - miles" the separator is at 10, so the sides are the first 10 characters and
    // those from 13 on. The blanks in the separator keep the hyphen of "foot-pounds" from
    // counting.
    const std::size_t at = text.find(kSideSeparator);
    sides[i] = {text.substr(0, at), text.substr(at + kSideSeparator.size())};
  }
  return sides;
}

// Split once, when the program is built: the command line asks for sides on every line.
constexpr std::array<SideViews, kUnitCount> kSides = split_table();

// The texts of the lines the other way round ("miles - kilometres"), in table order, in one
// block of characters: a table of pointers would be relocated at every start.
constexpr std::size_t kTextSize = [] {
  std::size_t size = 0;
  for (const UnitPair& pair : kUnitTable) size += pair.text.size();
  return size;
}();

struct SwappedLines {
  std::array<char, kTextSize> chars{};
  std::array<std::uint16_t, kUnitCount + 1> starts{};  // entry i's text from starts[i] on
};

constexpr SwappedLines swap_table() {
  SwappedLines lines;
  std::size_t at = 0;
  for (std::size_t i = 0; i < kUnitCount; ++i) {
    lines.starts[i] = static_cast<std::uint16_t>(at);
    for (const std::string_view part : {kSides[i].imperial, kSideSeparator, kSides[i].metric}) {
      for (const char c : part) lines.chars[at++] = c;
    }
  }
  lines.starts[kUnitCount] = static_cast<std::uint16_t>(at);
  return lines;
}

constexpr SwappedLines kSwapped = swap_table();

constexpr std::string_view line_text(std::size_t i, Orientation orientation) {
  if (orientation == Orientation::MetricToImperial) return kUnitTable[i].text;
  return std::string_view(kSwapped.chars.data() + kSwapped.starts[i],
                          kSwapped.starts[i + 1] - kSwapped.starts[i]);
}

// The sorted list's order, found as the list finds it (each line in table order inserted before
// the first line not smaller than it), so that lines that collate equal come out in its order too.
constexpr std::array<std::uint8_t, kUnitCount> sort_entries(Orientation orientation) {
  std::array<std::string_view, kUnitCount> sorted{};
  std::array<std::uint8_t, kUnitCount> entries{};
  for (std::size_t count = 0; count < kUnitCount; ++count) {
    const std::string_view line = line_text(count, orientation);
    const std::size_t at =
        sorted_insert_position(std::span<const std::string_view>(sorted.data(), count), line);
    for (std::size_t k = count; k > at; --k) {
      sorted[k] = sorted[k - 1];
      entries[k] = entries[k - 1];
    }
    sorted[at] = line;
    entries[at] = static_cast<std::uint8_t>(count + 1);
  }
  return entries;
}

// Sorted when the program is built: sorting by the collation at start-up cost a fifth of it.
constexpr std::array<std::uint8_t, kUnitCount> kMetricOrder =
    sort_entries(Orientation::MetricToImperial);
constexpr std::array<std::uint8_t, kUnitCount> kImperialOrder =
    sort_entries(Orientation::ImperialToMetric);

}  // namespace

// An n of 0 becomes the largest std::size_t and 86 becomes index 85; at() throws std::out_of_range
// for both.
const UnitPair& unit_entry(int n) {
  return kUnitTable.at(static_cast<std::size_t>(n - 1));
}

// Checks its range as unit_entry does, throwing rather than returning an empty view.
std::string_view metric_side(int n) {
  return kSides.at(static_cast<std::size_t>(n - 1)).metric;
}

std::string_view imperial_side(int n) {
  return kSides.at(static_cast<std::size_t>(n - 1)).imperial;
}

// The line at index i belongs to entry i + 1 in both orientations, because swapping the sides does
// not sort the lines anew.
std::vector<std::string> list_lines(Orientation orientation) {
  std::vector<std::string> lines;
  lines.reserve(kUnitTable.size());
  for (const UnitPair& pair : kUnitTable) {
    lines.push_back(orientation == Orientation::MetricToImperial ? std::string(pair.text)
                                                                 : swap_sides(pair.text));
  }
  return lines;
}

std::string_view list_line(int n, Orientation orientation) {
  if (n < 1 || n > kUnitCount) return {};
  return line_text(static_cast<std::size_t>(n - 1), orientation);
}

const std::array<std::uint8_t, kUnitCount>& sorted_entries(Orientation orientation) {
  return orientation == Orientation::MetricToImperial ? kMetricOrder : kImperialOrder;
}

// An imperial-first line is turned back into the table's form, so one comparison serves both
// orientations: "miles - kilometres" becomes "kilometres - miles", entry 1. This relies on each
// text having the separator just once.
std::optional<int> lookup_entry(std::string_view line, Orientation orientation) {
  const std::string key =
      orientation == Orientation::MetricToImperial ? std::string(line) : swap_sides(line);
  for (int n = 1; n <= kUnitCount; ++n) {
    // Case and blanks must agree exactly. The first match wins, so pair texts have to stay
    // distinct for later entries to be reachable.
    if (unit_entry(n).text == key) return n;
  }
  return std::nullopt;
}

}  // namespace core
