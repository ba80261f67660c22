// Bytes the renderer sends for representative updates (counters), and the time it takes.

#include <benchmark/benchmark.h>

#include "tests/support/screen_frames.h"
#include "toolkit/terminal/renderer.h"

namespace {

using tk::Frame;
using tk::Renderer;
using tk::RenderOptions;
namespace frames = tk::testing_support;

RenderOptions options_for(const benchmark::State& state) {
  return RenderOptions{state.range(0) != 0, state.range(1) != 0,
                       static_cast<tk::Repeat>(state.range(2))};
}

void name_options(benchmark::internal::Benchmark* b) {
  // rep: 0 off, 1 ASCII only (tmux), 2 any character.
  b->ArgNames({"utf8", "truecolor", "rep"});
  b->Args({1, 0, 2})->Args({1, 0, 1})->Args({1, 0, 0})->Args({0, 0, 1})->Args({0, 0, 0})->Args(
      {1, 1, 2});
}

// The patterned desktop with one 17 x 63 window of controls, drawn from nothing.
void BM_FirstFrame(benchmark::State& state) {
  const Frame frame = frames::desktop_with_window();
  std::size_t bytes = 0;
  for (auto _ : state) {
    Renderer r(options_for(state));
    const std::string out = r.render(frame);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FirstFrame)->Apply(name_options);

// Renders first and second in turn after first, so that every round is one change between
// them, and counts the bytes of the last round.
void alternate(benchmark::State& state, const Frame& first, const Frame& second) {
  Renderer r(options_for(state));
  r.render(first);
  std::size_t bytes = 0;
  bool at_first = true;
  for (auto _ : state) {
    const std::string out = r.render(at_first ? second : first);
    at_first = !at_first;
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

// The list selection moves down one line: two 34-cell rows change colour.
void BM_ListSelectionMove(benchmark::State& state) {
  Frame up = frames::desktop_with_window();
  up.cursor_visible = false;
  Frame down = up;
  frames::move_list_selection(down, 0, 1);
  alternate(state, up, down);
}
BENCHMARK(BM_ListSelectionMove)->Apply(name_options);

// One character typed into the text box and deleted again: one cell and the caret change.
void BM_TypeOneCharacter(benchmark::State& state) {
  Frame before = frames::desktop_with_window();
  Frame after = before;
  after.grid.at(after.cursor_row, after.cursor_col).ch = '5';
  ++after.cursor_col;
  alternate(state, before, after);
}
BENCHMARK(BM_TypeOneCharacter)->Apply(name_options);

// Nothing changed: the cost of finding that out.
void BM_UnchangedFrame(benchmark::State& state) {
  const Frame frame = frames::desktop_with_window();
  Renderer r(options_for(state));
  r.render(frame);
  for (auto _ : state) {
    const std::string out = r.render(frame);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_UnchangedFrame)->Args({1, 0, 2});

}  // namespace
