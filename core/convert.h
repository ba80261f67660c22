#pragma once
// core/: the unit table, conversion, number reading and writing, the result check.
// Uses only the standard library: pure functions and constant tables, no I/O, no globals.

// The Convert command as one pure function: every effect is in the returned value.

#include <optional>
#include <string>
#include <string_view>

#include "core/result_check.h"
#include "core/separators.h"
#include "core/unit_table.h"

namespace core {

struct ConvertOutcome {
  std::string caption;       // the new result caption
  bool clear_input = false;  // the input box is emptied
  int bells = 0;
};

// The input is what the input box's key filter lets through (digits, "-", ".", and "," where the
// country's decimal separator is ",", at most 13 characters), so no step overflows; a text beyond
// that range may let RunTimeError 6 through. Where the decimal separator is ",", the first ","
// is read as the decimal point; since the first "," or "." is the point, a later one of either
// ends the number. Elsewhere a "," ends the number.
// A selected line that matches no entry changes nothing: the current caption, no bell.
ConvertOutcome convert(std::string_view input, std::string_view selected_line,
                       Orientation orientation, std::string_view current_caption,
                       Separators separators);

// The shown and checked result of converting a non-empty input (as above) with entry 1..85 in the
// orientation; nullopt where a fuel-consumption pair stops at zero, where the window only sounds
// the bell.
std::optional<CheckedResult> convert_entry(std::string_view input, int entry,
                                           Orientation orientation, Separators separators);

}  // namespace core
