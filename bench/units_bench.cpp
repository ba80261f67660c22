// Per-call cost of resolving two unit names in the units model and converting between them,
// beside the pair matching the command line used before it.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "core/pair_matching.h"
#include "core/units.h"

namespace {

using NamePair = std::pair<std::string, std::string>;

// Names as users type them: symbols, table texts, prefixes, words in another order, an
// expression, and names that fail.
const std::vector<NamePair>& sample_names() {
  static const std::vector<NamePair> names = {
      {"km", "ft"},
      {"l", "ml"},
      {"km/h", "mph"},
      {"C", "K"},
      {"kilometres", "miles"},
      {"quarts, Imperial", "litres"},
      {"kilom", "mi"},
      {"metres^3", "yards"},
      {"gallon imperial", "l"},
      {"g/cm^3", "kg/m^3"},
      {"gallons", "l"},
      {"km", "kg"},
      {"MM", "inches"},
      {"l/100km", "mpg (Imp.)"},
  };
  return names;
}

template <typename Work>
void over_samples(benchmark::State& state, Work work) {
  const std::vector<NamePair>& samples = sample_names();
  std::size_t i = 0;
  for (auto _ : state) {
    work(samples[i]);
    if (++i == samples.size()) i = 0;
  }
}

void BM_match_units(benchmark::State& state) {
  over_samples(state, [](const NamePair& names) {
    benchmark::DoNotOptimize(core::match_units(names.first, names.second));
  });
}
BENCHMARK(BM_match_units);

// What a batch line asks of the model once its names are resolved.
void BM_convert_resolved(benchmark::State& state) {
  const core::UnitMatch match = core::match_units("km/h", "mph");
  double x = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(core::convert_value(x, match.from, match.to));
    benchmark::DoNotOptimize(core::result_decimals(match.from, match.to));
    benchmark::DoNotOptimize(core::result_caption(match.from, match.to));
    x += 1;
  }
}
BENCHMARK(BM_convert_resolved);

void BM_match_pair_before(benchmark::State& state) {
  over_samples(state, [](const NamePair& names) {
    benchmark::DoNotOptimize(core::match_pair(names.first, names.second));
  });
}
BENCHMARK(BM_match_pair_before);

}  // namespace
