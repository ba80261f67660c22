#pragma once
// The options the command line accepts, in one table: the parser recognises exactly these, and
// the shell completion is generated from them when the program is built, so neither can name an
// option the other does not know.

#include <span>
#include <string_view>

#include "app/command_line.h"

namespace app {

struct CommandLineOption {
  std::string_view name;   // "--list", "-h"
  std::string_view value;  // what follows it as its value ("N"); empty for an option without one
  // What it asks for alone; Action::Convert for an option that shapes a conversion or a batch.
  CommandLine::Action action;
};

std::span<const CommandLineOption> command_line_options();

// The table's entry for the argument, or nullptr for an argument the table does not name.
const CommandLineOption* find_option(std::string_view arg);

}  // namespace app
