#include <optional>
#include <string>
#include <utility>

#include "core/unit_expression.h"
#include "core/unit_name_index.h"
#include "core/units.h"

namespace core {
namespace {

// A name shorter than this keeps to its exact meaning: "m" with "kg" is metres, not milligrams.
constexpr std::size_t kShortestBeginning = 4;

// What one name may mean: its first meanings, and those it falls back to where none of them fits.
struct Meanings {
  UnitSet first;
  UnitSet wider;
  std::optional<Unit> expression;  // first and wider alike

  bool any() const { return first.any() || expression.has_value(); }
};

// "m²" as "m^2": the superscripts two and three as the powers the model's names write.
std::string with_plain_powers(std::string_view name) {
  std::string plain(name);
  for (const auto& [superscript, power] :
       {std::pair{"\xC2\xB2", "^2"}, std::pair{"\xC2\xB3", "^3"}}) {
    for (std::size_t at = plain.find(superscript); at != std::string::npos;
         at = plain.find(superscript, at)) {
      plain.replace(at, 2, power);
    }
  }
  return plain;
}

Meanings meanings_of(std::string_view typed) {
  // A UTF-8 superscript begins with the byte C2; other names are taken as typed, uncopied.
  const std::string plain =
      typed.find('\xC2') != std::string_view::npos ? with_plain_powers(typed) : std::string();
  const std::string_view name = plain.empty() ? typed : std::string_view(plain);
  Meanings meanings;
  const std::optional<FoldedName> folded = fold_name(name);
  if (!folded) return meanings;
  const UnitSet as_written = units_named_as_written(name, folded->view());
  const UnitSet named = units_named(folded->view()) | as_written;
  // An expression is read only where no name fits the whole text, prefixes only where neither does
  // or as the fallback of a name long enough to be a word.
  if (named.none()) meanings.expression = unit_expression(name);
  const bool begins_only = named.none() && !meanings.expression;
  const UnitSet begun =
      begins_only || name.size() >= kShortestBeginning ? units_begun(folded->view()) : UnitSet{};
  if (as_written.any()) {
    meanings.first = as_written;
  } else if (named.any()) {
    meanings.first = named;
  } else if (begins_only) {
    meanings.first = begun;
  }
  meanings.wider = named | begun;
  return meanings;
}

std::span<const UnitDefinition> model() {
  return unit_definitions();
}

// The quantities among a set of the model's units, one bit each.
std::uint32_t quantities_in(const UnitSet& units) {
  std::uint32_t quantities = 0;
  const std::span<const UnitDefinition> all = model();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (units.test(i)) quantities |= 1u << static_cast<unsigned>(all[i].quantity);
  }
  return quantities;
}

// The units of one name that fit some unit of the other name.
struct Fitting {
  UnitSet units;
  bool expression = false;

  std::size_t count() const { return units.count() + (expression ? 1 : 0); }
};

struct Fits {
  Fitting from;
  Fitting to;
};

Fitting fitting(const UnitSet& units, const std::optional<Unit>& expression, const UnitSet& others,
                const std::optional<Unit>& other_expression) {
  Fitting fit;
  std::uint32_t quantities = quantities_in(others);
  if (other_expression && other_expression->quantity != Quantity::None) {
    quantities |= 1u << static_cast<unsigned>(other_expression->quantity);
  }
  const std::span<const UnitDefinition> all = model();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (units.test(i) && (quantities >> static_cast<unsigned>(all[i].quantity) & 1u)) {
      fit.units.set(i);
    }
  }
  if (expression) {
    fit.expression = expression->quantity != Quantity::None
                         ? (quantities >> static_cast<unsigned>(expression->quantity) & 1u) != 0
                         : other_expression && other_expression->dimension == expression->dimension;
  }
  return fit;
}

Fits fits(const UnitSet& from, const Meanings& from_meanings, const UnitSet& to,
          const Meanings& to_meanings) {
  return {fitting(from, from_meanings.expression, to, to_meanings.expression),
          fitting(to, to_meanings.expression, from, from_meanings.expression)};
}

Fits either(const Fits& a, const Fits& b) {
  return {{a.from.units | b.from.units, a.from.expression || b.from.expression},
          {a.to.units | b.to.units, a.to.expression || b.to.expression}};
}

std::vector<const UnitDefinition*> definitions_in(const UnitSet& units) {
  std::vector<const UnitDefinition*> list;
  const std::span<const UnitDefinition> all = model();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (units.test(i)) list.push_back(&all[i]);
  }
  return list;
}

// The first unit of the set in the model's order, or the expression.
Unit first_unit(const UnitSet& units, const std::optional<Unit>& expression) {
  if (expression) return *expression;
  const std::span<const UnitDefinition> all = model();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (units.test(i)) return unit_of(all[i]);
  }
  return {};
}

UnitMatch decided(const Fits& fit, const Meanings& from, const Meanings& to) {
  UnitMatch match;
  const bool from_one = fit.from.count() == 1;
  const bool to_one = fit.to.count() == 1;
  if (from_one && to_one) {
    match.found = true;
    match.from = first_unit(fit.from.units, fit.from.expression ? from.expression : std::nullopt);
    match.to = first_unit(fit.to.units, fit.to.expression ? to.expression : std::nullopt);
    match.pair = table_pair(match.from, match.to);
    match.caption = result_caption(match.from, match.to);
    return match;
  }
  if (!from_one) {
    match.from_problem = NameProblem::Ambiguous;
    match.from_candidates = definitions_in(fit.from.units);
  }
  if (!to_one) {
    match.to_problem = NameProblem::Ambiguous;
    match.to_candidates = definitions_in(fit.to.units);
  }
  return match;
}

}  // namespace

UnitMatch match_units(std::string_view from, std::string_view to) {
  const Meanings f = meanings_of(from);
  const Meanings t = meanings_of(to);
  const Fits first = fits(f.first, f, t.first, t);
  if (first.from.count() > 0) return decided(first, f, t);
  const Fits one_wider = either(fits(f.wider, f, t.first, t), fits(f.first, f, t.wider, t));
  if (one_wider.from.count() > 0) return decided(one_wider, f, t);
  const Fits both_wider = fits(f.wider, f, t.wider, t);
  if (both_wider.from.count() > 0) return decided(both_wider, f, t);

  UnitMatch match;
  if (!f.any() && f.wider.none()) match.from_problem = NameProblem::NamesNoUnit;
  if (!t.any() && t.wider.none()) match.to_problem = NameProblem::NamesNoUnit;
  if (match.from_problem == NameProblem::None && match.to_problem == NameProblem::None) {
    match.different_quantities = true;
    const UnitSet& from_units = f.first.any() ? f.first : f.wider;
    const UnitSet& to_units = t.first.any() ? t.first : t.wider;
    match.from = first_unit(from_units, f.expression);
    match.to = first_unit(to_units, t.expression);
    // A name of several units ("gallons") is better named as typed than by the first of them.
    if (from_units.count() > 1) match.from_candidates = definitions_in(from_units);
    if (to_units.count() > 1) match.to_candidates = definitions_in(to_units);
  }
  return match;
}

}  // namespace core
