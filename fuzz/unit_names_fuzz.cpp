// Two unit names of arbitrary bytes, FROM and TO split at the first NUL: the match must hold
// together whatever the names, and must not depend on which name comes first.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/units.h"

namespace {

// The views need not end in a NUL, hence the explicit lengths. Printing still stops at a NUL
// inside TO. The abort is what makes the fuzzer keep the input.
[[noreturn]] void fail(const char* what, std::string_view from, std::string_view to) {
  std::fprintf(stderr, "%s: '%.*s' -> '%.*s'\n", what, static_cast<int>(from.size()), from.data(),
               static_cast<int>(to.size()), to.data());
  std::abort();
}

void check_found(const core::UnitMatch& match, std::string_view from, std::string_view to) {
  if (!core::convertible(match.from, match.to)) fail("found units do not convert", from, to);
  if (match.from_problem != core::NameProblem::None ||
      match.to_problem != core::NameProblem::None || match.different_quantities) {
    fail("found with a problem", from, to);
  }
  if (match.caption != core::result_caption(match.from, match.to)) {
    fail("the match's caption is not the caption", from, to);
  }
  if (match.caption.empty()) fail("empty caption", from, to);
  // One is not the zero that convert_value refuses, so an empty result is as much a failure here
  // as infinity or NaN.
  const std::optional<double> one = core::convert_value(1, match.from, match.to);
  if (!one || !std::isfinite(*one)) fail("one FROM unit has no finite value", from, to);
  const int decimals = core::result_decimals(match.from, match.to);
  // Two comes from temperatures and fuel consumption, 3 to 47 from the multiplier's decades.
  if (decimals < 2 || decimals > 47) fail("decimals out of range", from, to);
}

void check_not_found(const core::UnitMatch& match, std::string_view from, std::string_view to) {
  using core::NameProblem;
  const bool problem =
      match.from_problem != NameProblem::None || match.to_problem != NameProblem::None;
  // Equality catches both bad cases: no reason given at all, and a name problem reported together
  // with different quantities.
  if (problem == match.different_quantities) fail("a refusal without one reason", from, to);
  if (match.different_quantities && core::convertible(match.from, match.to)) {
    fail("refused units convert", from, to);
  }
  // The pairs hold pointers, so both names go through the same checks without copying the
  // candidate vectors.
  for (const auto& [name_problem, candidates] :
       {std::pair{match.from_problem, &match.from_candidates},
        std::pair{match.to_problem, &match.to_candidates}}) {
    if (name_problem == NameProblem::Ambiguous && candidates->size() < 2) {
      fail("ambiguous with fewer than two candidates", from, to);
    }
    if (name_problem == NameProblem::NamesNoUnit && !candidates->empty()) {
      fail("candidates for a name of no unit", from, to);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // Without a NUL the whole input is FROM and TO is "m". Later NULs stay in TO, and a NUL at the
  // very end leaves TO empty, since substr accepts a start equal to the size.
  const std::size_t nul = input.find('\0');
  const std::string_view from = input.substr(0, nul);
  const std::string_view to = nul == std::string_view::npos ? "m" : input.substr(nul + 1);

  const core::UnitMatch match = core::match_units(from, to);
  const core::UnitMatch back = core::match_units(to, from);
  // The problems are compared crosswise, because the FROM of one call is the TO of the other.
  if (match.found != back.found || match.different_quantities != back.different_quantities ||
      match.from_problem != back.to_problem || match.to_problem != back.from_problem) {
    fail("the match depends on the order of the names", from, to);
  }
  if (match.found) {
    // Names are compared here because the flags above could agree while the two calls chose
    // different units.
    if (match.from.name() != back.to.name() || match.to.name() != back.from.name()) {
      fail("the names mean other units the other way round", from, to);
    }
    check_found(match, from, to);
  } else {
    check_not_found(match, from, to);
  }
  return 0;
}
