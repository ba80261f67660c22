// Per-call cost of the number text operations beside the C library calls that do similar work.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/number_text.h"

namespace {

// Values as conversions and the calculator produce them: small and large, with and without
// fractions, some needing exponent form.
const std::vector<double>& sample_values() {
  static const std::vector<double> values = {
      3.107,    0.62137001, 4048.50732,    -17.777779, 283.5,   1234567.891,     0.0042373,
      9999.999, 1.0 / 3,    100.0 / 3,     2.675,      -1234.5, 16093470424.876, 0.000125,
      1e15,     1.5e-15,    6.02214076e23, 12.5,       7.84,    0.1 + 0.2};
  return values;
}

// The same values as texts: plain number text, as the calculator reads them back, and the
// digits a user types.
const std::vector<std::string>& sample_texts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    for (const double v : sample_values()) t.push_back(core::plain_number_text(v));
    for (const char* typed : {"5", "100", "-40", "0.0001", "999999999999", "12.75", "1000.013"}) {
      t.emplace_back(typed);
    }
    return t;
  }();
  return texts;
}

// Each iteration works on the next sample, going round them, so that no single value's
// shortcut decides the figure.
template <typename Sample, typename Work>
void over_samples(benchmark::State& state, const std::vector<Sample>& samples, Work work) {
  std::size_t i = 0;
  for (auto _ : state) {
    work(samples[i]);
    if (++i == samples.size()) i = 0;
  }
}

void BM_read_number(benchmark::State& state) {
  over_samples(state, sample_texts(),
               [](const std::string& text) { benchmark::DoNotOptimize(core::read_number(text)); });
}
BENCHMARK(BM_read_number);

void BM_strtod(benchmark::State& state) {
  over_samples(state, sample_texts(), [](const std::string& text) {
    benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
  });
}
BENCHMARK(BM_strtod);

void BM_format_pattern(benchmark::State& state) {
  over_samples(state, sample_values(), [](double value) {
    benchmark::DoNotOptimize(core::format_pattern(value, "#,###.000", core::Separators{}));
  });
}
BENCHMARK(BM_format_pattern);

void BM_snprintf_3f(benchmark::State& state) {
  over_samples(state, sample_values(), [](double value) {
    // A std::string result, as format_pattern gives.
    std::array<char, 400> buffer;
    const int n = std::snprintf(buffer.data(), buffer.size(), "%.3f", value);
    benchmark::DoNotOptimize(std::string(buffer.data(), static_cast<std::size_t>(n)));
  });
}
BENCHMARK(BM_snprintf_3f);

void BM_plain_number_text(benchmark::State& state) {
  over_samples(state, sample_values(),
               [](double value) { benchmark::DoNotOptimize(core::plain_number_text(value)); });
}
BENCHMARK(BM_plain_number_text);

void BM_snprintf_15g(benchmark::State& state) {
  over_samples(state, sample_values(), [](double value) {
    std::array<char, 32> buffer;
    const int n = std::snprintf(buffer.data(), buffer.size(), "%.15g", value);
    benchmark::DoNotOptimize(std::string(buffer.data(), static_cast<std::size_t>(n)));
  });
}
BENCHMARK(BM_snprintf_15g);

}  // namespace
