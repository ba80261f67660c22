#pragma once
// What the command line asks for: the window (no arguments), one conversion, a batch of
// conversions from standard input, the pair list, the units list, the help or the version.

#include <string>
#include <vector>

#include "app/conversion_options.h"

namespace app {

struct CommandLine {
  enum class Action { Run, Help, Version, List, Units, Convert, Batch, Error };
  Action action = Action::Run;
  std::string error;             // for Action::Error
  std::string number, from, to;  // for Action::Convert
  bool quantity = false;         // for Action::Convert: number is a quantity, from is empty
  ConversionOptions options;     // for Action::Convert and Action::Batch
  // For an Error of too many arguments: the operands, of which some may make a name with blanks
  // that was given unquoted.
  std::vector<std::string> operands;
};

// Options come before NUMBER (or the "-" of the batch); "--" ends them. An argument of "-"
// followed by a digit, "." or "," is a number, not an option. Two operands are a quantity
// ("5 ft 11 in", one argument holding a blank) and TO. Whether NUMBER is a number is for the
// conversion to say, which knows the country's decimal separator.
CommandLine parse_command_line(int argc, const char* const* argv);

inline constexpr const char* kVersionText = "Conversions by Kestrane 1.11";

// The usage lines alone, as a usage error shows them.
std::string usage_text(const std::string& program);
// The usage with what each form does, examples and the names of units.
std::string help_text(const std::string& program);

}  // namespace app
