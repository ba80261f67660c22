#pragma once
// Which pair and orientation two unit names ask for: FROM on the metric side of a pair means
// metric to imperial, FROM on the imperial side the other way.

#include <string_view>
#include <vector>

#include "core/unit_table.h"

namespace core {

// How one name took part in a match that found no single pair.
enum class NameFit {
  Fits,          // not a reason for the failure
  NamesNoUnit,   // no side has that name or begins with it
  NoCommonPair,  // it names sides, but none of them pairs with a side of the other name
  SeveralUnits,  // among the pairs that fit, it stands for more than one side
};

struct PairMatch {
  bool found = false;
  int entry = 0;  // when found
  Orientation orientation = Orientation::MetricToImperial;
  NameFit from = NameFit::Fits;
  NameFit to = NameFit::Fits;
  // When not found: the pairs that fit both names (several of them), or else those that fit
  // either name; entries in the order the units list shows them for metric to imperial.
  std::vector<int> candidates;
};

// Each name first stands for the sides it names (see unit_names.h), and where it names none,
// for the sides it begins. Exactly one fitting pair is taken; where none fits, prefixes are
// admitted for both names and exactly one pair must fit again.
PairMatch match_pair(std::string_view from, std::string_view to);

}  // namespace core
