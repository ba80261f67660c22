#pragma once
// What the command line asks for. The program itself takes no arguments; only the usual
// --help and --version are understood.

#include <string>

namespace app {

struct CommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  std::string error;  // for Action::Error
};

CommandLine parse_command_line(int argc, const char* const* argv);

inline constexpr const char* kVersionText = "Conversions by Kestrane 1.11";
std::string usage_text(const std::string& program);

}  // namespace app
