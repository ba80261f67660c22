// Number reading of arbitrary bytes; every finite result must survive plain number text and the
// conversion patterns.

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "core/run_time_error.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
  std::abort();
}

// False on overflow, the only error that number reading may raise.
bool read(std::string_view text, double& value) {
  try {
    value = core::read_number(text);
    return true;
  } catch (const core::RunTimeError& error) {
    if (error.code() != 6) fail("unexpected run-time error", error.what());
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  double value = 0;
  if (!read(input, value)) return 0;
  if (!std::isfinite(value)) fail("non-finite value read", std::string(input));

  const std::string text = core::plain_number_text(value);
  double back = 0;
  if (!read(text, back)) {
    // Only the 15-digit rounding of a value next to the largest double can leave the range.
    if (std::fabs(value) < 1.797693134862315e308) fail("plain text does not read back", text);
  } else if (core::plain_number_text(back) != text) {
    fail("plain text round trip changed", text + " -> " + core::plain_number_text(back));
  }

  for (const char* pattern : {"#,###.00", "#,###.000", "#,###.0000", "#,###.00000"}) {
    const std::string shown = core::format_pattern(value, pattern, core::Separators{});
    if (shown.find('.') == std::string::npos) fail("no decimal point", shown);
    if (std::fabs(value) > FLT_MAX) continue;  // no single holds it
    const std::string single =
        core::format_pattern(static_cast<float>(value), pattern, core::Separators{',', '.'});
    if (single.find(',') == std::string::npos) fail("no decimal separator", single);
  }
  return 0;
}
