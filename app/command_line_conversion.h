#pragma once
// One conversion asked for by the command line or by a batch line, answered as text.

#include <string>
#include <string_view>

#include "app/pair_lookup.h"
#include "core/separators.h"

namespace app {

enum class ConversionStatus {
  Converted,    // the result line was appended
  Failed,       // no result: "Inp. too small", "Input too Big" or a fuel pair with 0
  NotANumber,   // a usage error: NUMBER is not what the input box accepts
  NamesMisfit,  // FROM and TO are not the two sides of exactly one pair
};

// The exit status that the one-shot form gives for it.
int exit_status(ConversionStatus status);

// An optional leading "-", digits and at most one decimal point: "." or, where the country's
// decimal separator is ",", also ","; at least one digit or the point.
bool is_number_argument(std::string_view text, core::Separators separators);

struct ConversionText {
  bool utf8 = true;  // a non-ASCII separator is written as UTF-8, else as an ASCII stand-in
};

// Appends "<result> <unit>\n" to out, or else sets message (without the program's name, one or
// more lines, each ending in "\n").
ConversionStatus convert_request(std::string_view number, std::string_view from,
                                 std::string_view to, core::Separators separators,
                                 ConversionText text, PairLookup& pairs, std::string& out,
                                 std::string& message);

}  // namespace app
