#pragma once
// The units model as the command line uses it: two names resolved to two units of one quantity,
// the conversion between them from their definitions, the decimals and the caption of the result.
// The units themselves are constant data (unit_definitions.h).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/quantity.h"
#include "core/unit_definitions.h"
#include "core/unit_table.h"

namespace core {

// A unit of the model, or one written as an expression of its units ("g/cm^3", "N*m", "in/s^2").
struct Unit {
  const UnitDefinition* named = nullptr;  // null for an expression
  double factor = 1.0;                    // see UnitDefinition::factor
  double divisor = 1.0;
  double offset = 0.0;
  bool reciprocal = false;
  Dimension dimension;
  Quantity quantity = Quantity::None;
  std::string expression_name;  // an expression's plural name, "Newton-metres/second"

  // The full plural name in the table's spelling: "millilitres", "kilometres/hour".
  std::string_view name() const { return named ? named->name : std::string_view(expression_name); }
  // The quantity's word, or for a dimension without one its base units ("m*kg").
  std::string quantity_text() const;
};

Unit unit_of(const UnitDefinition& definition);

// Whether a value of one unit can be given in the other: equal dimensions, or two fuel units.
bool convertible(const Unit& from, const Unit& to);

// An entry of the window's table and its orientation.
struct TablePair {
  int entry = 0;  // 1..85
  Orientation orientation = Orientation::MetricToImperial;
};

enum class NameProblem {
  None,
  NamesNoUnit,  // the name means no unit, not even as the beginning of a unit's name
  Ambiguous,    // among the units that fit the other name, it means more than one
};

struct UnitMatch {
  bool found = false;
  // Found: the two units. Not found but both names mean units: the units they were taken for,
  // which are of different quantities (see quantity_text) unless a name is ambiguous.
  Unit from;
  Unit to;
  bool different_quantities = false;  // both names mean units, and no two of them convert
  NameProblem from_problem = NameProblem::None;
  NameProblem to_problem = NameProblem::None;
  // For an ambiguous name, the units it may mean, in the model's order; with different
  // quantities, those of a name that means several units (m.from is the first of them).
  std::vector<const UnitDefinition*> from_candidates;
  std::vector<const UnitDefinition*> to_candidates;
  // Found: table_pair(from, to) and result_caption(from, to), worked out once with the match, so
  // that a remembered match answers a batch line without looking through the table again.
  std::optional<TablePair> pair;
  std::string caption;  // a copy: an expression's name lives in `to`, which may move
};

// Each name means the units it names exactly (with the case of a symbol where case tells two
// units apart), else without regard to case (plurals, singulars, US spellings, words in another
// order), else as a unit expression, else the units whose names it begins. Of those, the units
// of the other name's quantity win; where none fits, a name falls back to its other meanings
// (a name of four letters or more to the names it begins, "yards" to "yards^3").
UnitMatch match_units(std::string_view from, std::string_view to);

// The value in TO of x in FROM (convertible units); nullopt for zero between a volume per
// distance and a distance per volume, where the answer would be infinite.
std::optional<double> convert_value(double x, const Unit& from, const Unit& to);

// How many TO units one FROM unit is (for temperatures, the ratio of their degrees; between a
// volume per distance and a distance per volume, the value of 1).
double multiplier(const Unit& from, const Unit& to);

// The decimals the result shows: two for temperatures and fuel consumption; else, with the
// multiplier rounded to single, three from 0.01 up and one more for each decade below.
int result_decimals(const Unit& from, const Unit& to);

// The decimals for a multiplier already rounded to single, as above: three to 46 down to the
// smallest single, 47 below it (zero).
int decimals_for_multiplier(float multiplier);

// The entry of the window's table and its orientation that the two units form, if any.
std::optional<TablePair> table_pair(const Unit& from, const Unit& to);

// The result unit's caption: the side text of the pair FROM and TO form; else TO's first side
// text in table order; else TO's full plural name. A view into the table, the model or `to`.
std::string_view result_caption(const Unit& from, const Unit& to);

}  // namespace core
