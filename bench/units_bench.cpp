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

// What a batch line asks of the model once its names are resolved (and remembered): the value
// and its decimals; the caption and the table's pair come with the match.
void BM_convert_resolved(benchmark::State& state) {
  std::vector<core::UnitMatch> matches;
  for (const NamePair& names : sample_names()) {
    core::UnitMatch match = core::match_units(names.first, names.second);
    if (match.found) matches.push_back(std::move(match));
  }
  std::size_t i = 0;
  double x = 1;
  for (auto _ : state) {
    const core::UnitMatch& match = matches[i];
    benchmark::DoNotOptimize(core::convert_value(x, match.from, match.to));
    benchmark::DoNotOptimize(core::result_decimals(match.from, match.to));
    x += 1;
    if (++i == matches.size()) i = 0;
  }
}
BENCHMARK(BM_convert_resolved);

// The table's pair and the caption worked out again for a resolved match.
void BM_pair_and_caption(benchmark::State& state) {
  std::vector<core::UnitMatch> matches;
  for (const NamePair& names : sample_names()) {
    core::UnitMatch match = core::match_units(names.first, names.second);
    if (match.found) matches.push_back(std::move(match));
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const core::UnitMatch& match = matches[i];
    benchmark::DoNotOptimize(core::table_pair(match.from, match.to));
    benchmark::DoNotOptimize(core::result_caption(match.from, match.to));
    if (++i == matches.size()) i = 0;
  }
}
BENCHMARK(BM_pair_and_caption);

void BM_match_pair_before(benchmark::State& state) {
  over_samples(state, [](const NamePair& names) {
    benchmark::DoNotOptimize(core::match_pair(names.first, names.second));
  });
}
BENCHMARK(BM_match_pair_before);

}  // namespace
