/*
 * Turns a compound such as "kg*m/s^2" into a Unit by splitting it at one optional slash, then each
 * half at its operators, and resolving each piece to a single known unit. Builder gathers factor,
 * divisor, dimension and display name as the pieces come in, so the half above the line has to be
 * added first. A piece that can't be used clears the valid flag, and the half-built unit is then
 * discarded. The quantity is settled last, from the finished dimension.
 */
#include "core/unit_expression.h"

#include <array>

#include "core/unit_name_index.h"

namespace core {
namespace {

constexpr std::string_view kMiddleDot = "\xC2\xB7";

// The one unit the name means, where it means exactly one.
const UnitDefinition* single_unit(std::string_view name) {
  const std::optional<FoldedName> folded = fold_name(name);
  if (!folded) return nullptr;
  // A match in the written case wins, and the folded name decides only when there is none. A name
  // left with two units gives null rather than a guess.
  UnitSet units = units_named_as_written(name, folded->view());
  if (units.none()) units = units_named(folded->view());
  if (units.count() != 1) return nullptr;
  const std::span<const UnitDefinition> all = unit_definitions();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (units.test(i)) return &all[i];
  }
  return nullptr;
}

bool multiplies(const UnitDefinition& unit) {
  return unit.quantity != Quantity::Temperature && unit.quantity != Quantity::FuelConsumption;
}

struct Part {
  const UnitDefinition* unit = nullptr;
  int power = 1;
};

// "s^2", "dm3" or "s".
std::optional<Part> part_of(std::string_view text) {
  // The whole text is tried first, so a unit whose own name ends in a digit is not taken for a
  // power. Otherwise one digit from 1 to 9 is split off: "s^2" gives base "s" and power 2.
  if (const UnitDefinition* unit = single_unit(text)) return Part{unit, 1};
  if (text.size() < 2) return std::nullopt;
  const char last = text.back();
  if (last < '1' || last > '9') return std::nullopt;
  std::string_view base = text.substr(0, text.size() - 1);
  if (base.ends_with('^')) base.remove_suffix(1);
  const UnitDefinition* unit = single_unit(base);
  if (!unit) return std::nullopt;
  return Part{unit, last - '0'};
}

struct Builder {
  Unit unit;
  bool valid = true;
  std::array<Dimension, 2> sides{};  // above and below the line

  // Above the line the words are joined as in "Newton-metres", the last one plural; below it
  // they are singular, as in "kilometres/hour".
  void add_term(std::string_view term, bool below) {
    if (term.empty()) {
      valid = false;
      return;
    }
    // Trying the term whole first keeps a name that itself contains a hyphen from being split.
    if (const UnitDefinition* whole = single_unit(term)) {
      add_part({whole, 1}, below, true);
      return;
    }
    std::size_t begin = 0;
    while (valid && begin <= term.size()) {
      std::size_t end = term.find_first_of("*-", begin);
      const std::size_t dot = term.find(kMiddleDot, begin);
      std::size_t skip = 1;
      // npos is the largest value, so this picks the nearer separator even when only one kind
      // occurs. The dot takes two bytes in UTF-8, hence the skip.
      if (dot < end) {
        end = dot;
        skip = kMiddleDot.size();
      }
      const std::string_view text =
          term.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
      const std::optional<Part> part = part_of(text);
      if (!part) {
        valid = false;
        return;
      }
      add_part(*part, below, end == std::string_view::npos);
      if (end == std::string_view::npos) break;
      begin = end + skip;
    }
  }

  void add_part(const Part& part, bool below, bool last) {
    if (!multiplies(*part.unit)) {
      valid = false;
      return;
    }
    const Dimension d = dimension_of(part.unit->quantity);
    const double factor = part.unit->factor / part.unit->divisor;
    for (int i = 0; i < part.power; ++i) {
      if (below) {
        unit.divisor *= factor;
      } else {
        unit.factor *= factor;
      }
    }
    for (std::size_t i = 0; i < d.powers.size(); ++i) {
      const int change = d.powers[i] * part.power;
      unit.dimension.powers[i] =
          static_cast<std::int8_t>(unit.dimension.powers[i] + (below ? -change : change));
      // Both sides count upwards, unlike the dimension: for "m/s^2" time gets -2 there but +2 in
      // sides[1]. The fuel test needs the two halves apart.
      std::int8_t& side = sides[below ? 1 : 0].powers[i];
      side = static_cast<std::int8_t>(side + change);
    }
    std::string& name = unit.expression_name;
    if (below) {
      // No hyphen is due right after the slash, which relies on unit_expression adding the slash
      // before the lower term.
      name += name.ends_with('/') ? "" : "-";
      name += part.unit->singular;
    } else {
      if (!name.empty()) name += '-';
      name += last ? part.unit->name : part.unit->singular;
    }
    if (part.power > 1) {
      name += '^';
      name += static_cast<char>('0' + part.power);
    }
  }
};

}  // namespace

std::optional<Unit> unit_expression(std::string_view name) {
  const std::size_t slash = name.find('/');
  if (slash != std::string_view::npos && name.find('/', slash + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  const std::string_view above = name.substr(0, slash);
  const bool operators = slash != std::string_view::npos ||
                         above.find_first_of("*-^") != std::string_view::npos ||
                         above.find(kMiddleDot) != std::string_view::npos ||
                         (!above.empty() && above.back() >= '1' && above.back() <= '9');
  if (!operators) return std::nullopt;
  Builder builder;
  builder.add_term(above, false);
  if (slash != std::string_view::npos) {
    builder.unit.expression_name += '/';
    builder.add_term(name.substr(slash + 1), true);
  }
  if (!builder.valid) return std::nullopt;
  Unit& unit = builder.unit;
  // A volume per distance is a fuel consumption, not an area ("l/km"), and a distance per volume
  // its reciprocal ("mi/l").
  const Dimension volume = dimension_of(Quantity::Volume);
  const Dimension length = dimension_of(Quantity::Length);
  const auto& [top, bottom] = builder.sides;
  // Litres over kilometres cancel to length 3 - 1 = 2, the same as an area, so the sides have to
  // be compared before quantity_of sees the total.
  if (slash != std::string_view::npos &&
      ((top == volume && bottom == length) || (top == length && bottom == volume))) {
    unit.dimension = kFuelDimension;
    unit.reciprocal = top == length;
  }
  unit.quantity = quantity_of(unit.dimension);
  return std::move(unit);
}

}  // namespace core
