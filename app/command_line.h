#pragma once
// What the command line asks for: the window (no arguments), one conversion, a batch of
// conversions from standard input, the units list, the help or the version.

#include <string>

namespace app {

struct CommandLine {
  enum class Action { Run, Help, Version, List, Convert, Batch, Error };
  Action action = Action::Run;
  std::string error;             // for Action::Error
  std::string number, from, to;  // for Action::Convert
};

// "-" alone is the batch; "--" ends the options; an argument of "-" followed by a digit, "." or
// "," is a number, not an option. Whether the number is one is for the conversion to say, which
// knows the country's decimal separator.
CommandLine parse_command_line(int argc, const char* const* argv);

inline constexpr const char* kVersionText = "Conversions by Kestrane 1.11";

// The usage lines alone, as a usage error shows them.
std::string usage_text(const std::string& program);
// The usage with what each form does, examples and the names of units.
std::string help_text(const std::string& program);

}  // namespace app
