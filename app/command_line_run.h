#pragma once
// Everything the command line can ask for apart from the window. None of it needs a terminal.

#include <optional>
#include <string>

#include "app/command_line.h"

namespace app {

// The exit status, or nullopt when the command line asks for the window.
std::optional<int> run_command_line(const CommandLine& command, const std::string& program);

}  // namespace app
