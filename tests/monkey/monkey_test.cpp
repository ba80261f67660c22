// The monkey: the whole program driven by seeded random streams of keys and mouse gestures, with
// the invariants checked after every event. KESTCONV_MONKEY_EVENTS and KESTCONV_MONKEY_SEED set
// the length and the seed of the long stream (a failure report names both).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tests/monkey/monkey_run.h"
#include "tests/monkey/scratch_directory.h"

namespace monkey {
namespace {

constexpr long kDefaultEvents = 200000;
constexpr std::uint64_t kDefaultSeed = 0x4B657374;  // fixed, so that CI runs the same stream
// Below this length a stream need not reach every window.
constexpr long kCoverageMinimum = 50000;

std::uint64_t environment_number(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 0);
  return end != nullptr && *end == '\0' ? value : fallback;
}

long configured_events() {
  return static_cast<long>(environment_number("KESTCONV_MONKEY_EVENTS", kDefaultEvents));
}

enum class SettingsFile { Writable, Blocked, Garbled };

StreamResult run_in_scratch_directory(const StreamOptions& options,
                                      SettingsFile settings = SettingsFile::Writable) {
  ScratchDirectory directory;
  // A directory in the settings file's place can be neither read nor written, even by root.
  if (settings == SettingsFile::Blocked) std::filesystem::create_directory("kestconv.ini");
  // Out-of-range colours, a wallpaper past the list and a line that is no number.
  if (settings == SettingsFile::Garbled)
    std::ofstream("kestconv.ini") << "99\n-7\n3\n1\n\n2\n15\n0\n32767\nabc\n1\n2\n3\n";
  return run_stream(options);
}

void expect_every_window_opened_and_closed(const Coverage& coverage) {
  for (const char* name : {"frmCalc", "Help", "About", "License", "frmControlPanel"}) {
    SCOPED_TRACE(name);
    EXPECT_GT(coverage.shown.count(name) ? coverage.shown.at(name) : 0, 0);
    EXPECT_GT(coverage.closed.count(name) ? coverage.closed.at(name) : 0, 0);
  }
  EXPECT_GT(coverage.boxes.count("\"Goodbye?\": Are you sure?"), 0u);
}

TEST(MonkeyTest, LongStreamKeepsEveryInvariant) {
  StreamOptions options;
  options.seed = environment_number("KESTCONV_MONKEY_SEED", kDefaultSeed);
  options.events = configured_events();
  const StreamResult result = run_in_scratch_directory(options);
  std::cout << "seed " << options.seed << ", " << result.events_sent << " events; "
            << result.coverage.summary() << "\n";
  ASSERT_TRUE(result.failure.empty()) << result.failure;
  // A stream that ends inside a message box answers it first.
  EXPECT_GE(result.events_sent, options.events);
  if (options.events >= kCoverageMinimum) expect_every_window_opened_and_closed(result.coverage);
}

// Seed 3 runs with a settings file that cannot be written, so that the control panel's write
// error and the close question after it are in the stream; seed 5 starts from a garbled one.
TEST(MonkeyTest, ShortStreamsWithOtherSeedsTheDecimalCommaAndBadSettingsFiles) {
  const long events = std::min(configured_events(), 10000L);
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    StreamOptions options;
    options.seed = seed;
    options.events = events;
    if (seed % 2 == 0) options.separators = core::Separators{',', '.'};
    const StreamResult result =
        run_in_scratch_directory(options, seed == 3   ? SettingsFile::Blocked
                                          : seed == 5 ? SettingsFile::Garbled
                                                      : SettingsFile::Writable);
    std::cout << "seed " << seed << ", " << result.events_sent << " events; "
              << result.coverage.summary() << "\n";
    EXPECT_TRUE(result.failure.empty()) << result.failure;
  }
}

}  // namespace
}  // namespace monkey
