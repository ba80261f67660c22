/*
 * Each name is turned into a set with one bit per table side, and a pair fits when one name holds
 * its metric bit and the other its imperial bit. match_pair builds these sets, lets fitting_pairs
 * list the fits, and tries again with prefixes only if the first round found none. The number of
 * fits then decides which of one_pair, several_pairs and no_pair fills the result.
 */
#include "core/pair_matching.h"

#include <array>
#include <string>

#include "core/list_order.h"
#include "core/unit_names.h"

namespace core {
namespace {

struct Fit {
  int entry;
  Orientation orientation;
};

// An entry is listed twice, once for each orientation, when both names cover both of its sides.
std::vector<Fit> fitting_pairs(const SideSet& from, const SideSet& to) {
  std::vector<Fit> fits;
  for (int n = 1; n <= kUnitCount; ++n) {
    if (from[metric_bit(n)] && to[imperial_bit(n)]) {
      fits.push_back({n, Orientation::MetricToImperial});
    }
    if (from[imperial_bit(n)] && to[metric_bit(n)]) {
      fits.push_back({n, Orientation::ImperialToMetric});
    }
  }
  return fits;
}

// Whether the name on the FROM (or the TO) end stands for more than one side text among fits.
bool stands_for_several(const std::vector<Fit>& fits, bool from_end) {
  std::string_view first;
  for (const Fit& fit : fits) {
    // FROM is the metric side in a metric to imperial fit, TO in the opposite one; comparing the
    // two flags covers both ends.
    const bool metric = from_end == (fit.orientation == Orientation::MetricToImperial);
    const std::string_view side = metric ? metric_side(fit.entry) : imperial_side(fit.entry);
    if (first.empty()) {
      first = side;
    } else if (side != first) {
      return true;
    }
  }
  return false;
}

// Filtering the full list order keeps the candidates sorted without sorting them again. Index 0 of
// the array stays unused because entries start at 1.
std::vector<int> in_list_order(const std::array<bool, kUnitCount + 1>& wanted) {
  // Sorted once: a batch may fail on many lines, and the order never changes.
  static const std::vector<int> order = list_order(Orientation::MetricToImperial);
  std::vector<int> entries;
  for (const int n : order) {
    if (wanted[static_cast<std::size_t>(n)]) entries.push_back(n);
  }
  return entries;
}

PairMatch several_pairs(const std::vector<Fit>& fits) {
  PairMatch match;
  const bool from_several = stands_for_several(fits, true);
  const bool to_several = stands_for_several(fits, false);
  // Both name one side each only where a side text stood on both ends of the table.
  match.from = from_several || !to_several ? NameFit::SeveralUnits : NameFit::Fits;
  // If only TO stands for several sides, FROM is reported as Fits and TO as SeveralUnits; if both
  // or neither do, both are SeveralUnits.
  match.to = to_several || !from_several ? NameFit::SeveralUnits : NameFit::Fits;
  std::array<bool, kUnitCount + 1> wanted{};
  // Flags rather than a list, so an entry that fits in both orientations becomes one candidate.
  for (const Fit& fit : fits) wanted[static_cast<std::size_t>(fit.entry)] = true;
  match.candidates = in_list_order(wanted);
  return match;
}

PairMatch no_pair(const SideSet& from, const SideSet& to) {
  PairMatch match;
  if (from.none() || to.none()) {
    match.from = from.none() ? NameFit::NamesNoUnit : NameFit::Fits;
    match.to = to.none() ? NameFit::NamesNoUnit : NameFit::Fits;
  } else {
    // Both names have sides here, so neither alone is the reason for the failure.
    match.from = match.to = NameFit::NoCommonPair;
  }
  const SideSet either = from | to;
  std::array<bool, kUnitCount + 1> wanted{};
  for (int n = 1; n <= kUnitCount; ++n) {
    wanted[static_cast<std::size_t>(n)] = either[metric_bit(n)] || either[imperial_bit(n)];
  }
  match.candidates = in_list_order(wanted);
  return match;
}

PairMatch one_pair(const Fit& fit) {
  PairMatch match;
  match.found = true;
  match.entry = fit.entry;
  match.orientation = fit.orientation;
  return match;
}

}  // namespace

PairMatch match_pair(std::string_view from, std::string_view to) {
  const std::string from_name = comparable_name(from);
  const std::string to_name = comparable_name(to);
  const SideSet from_named = sides_named(from_name);
  const SideSet to_named = sides_named(to_name);
  // Prefixes are looked at only where they may be needed.
  const SideSet from_first = from_named.any() ? from_named : sides_begun(from_name);
  const SideSet to_first = to_named.any() ? to_named : sides_begun(to_name);

  const std::vector<Fit> first = fitting_pairs(from_first, to_first);
  if (first.size() == 1) return one_pair(first.front());
  // Several fits end the search at once: the second round only widens the sets, so it could not
  // narrow them to one.
  if (first.size() > 1) return several_pairs(first);

  // A name that named no side already had its prefixes looked up above, so that set is reused.
  const SideSet from_begun = from_named.any() ? sides_begun(from_name) : from_first;
  const SideSet to_begun = to_named.any() ? sides_begun(to_name) : to_first;
  const std::vector<Fit> second = fitting_pairs(from_named | from_begun, to_named | to_begun);
  if (second.size() == 1) return one_pair(second.front());
  if (second.size() > 1) return several_pairs(second);
  // The first-round sets are passed on, so prefixes of a name that does name a side add no
  // candidates.
  return no_pair(from_first, to_first);
}

}  // namespace core
