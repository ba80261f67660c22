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

void BM_read_number(benchmark::State& state) {
  const auto& texts = sample_texts();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(core::read_number(texts[i]));
    if (++i == texts.size()) i = 0;
  }
}
BENCHMARK(BM_read_number);

void BM_strtod(benchmark::State& state) {
  const auto& texts = sample_texts();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::strtod(texts[i].c_str(), nullptr));
    if (++i == texts.size()) i = 0;
  }
}
BENCHMARK(BM_strtod);

void BM_format_pattern(benchmark::State& state) {
  const auto& values = sample_values();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(core::format_pattern(values[i], "#,###.000", core::Separators{}));
    if (++i == values.size()) i = 0;
  }
}
BENCHMARK(BM_format_pattern);

void BM_snprintf_3f(benchmark::State& state) {
  const auto& values = sample_values();
  std::size_t i = 0;
  for (auto _ : state) {
    // A std::string result, as format_pattern gives.
    std::array<char, 400> buffer;
    const int n = std::snprintf(buffer.data(), buffer.size(), "%.3f", values[i]);
    benchmark::DoNotOptimize(std::string(buffer.data(), static_cast<std::size_t>(n)));
    if (++i == values.size()) i = 0;
  }
}
BENCHMARK(BM_snprintf_3f);

void BM_plain_number_text(benchmark::State& state) {
  const auto& values = sample_values();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(core::plain_number_text(values[i]));
    if (++i == values.size()) i = 0;
  }
}
BENCHMARK(BM_plain_number_text);

void BM_snprintf_15g(benchmark::State& state) {
  const auto& values = sample_values();
  std::size_t i = 0;
  for (auto _ : state) {
    std::array<char, 32> buffer;
    const int n = std::snprintf(buffer.data(), buffer.size(), "%.15g", values[i]);
    benchmark::DoNotOptimize(std::string(buffer.data(), static_cast<std::size_t>(n)));
    if (++i == values.size()) i = 0;
  }
}
BENCHMARK(BM_snprintf_15g);

}  // namespace
