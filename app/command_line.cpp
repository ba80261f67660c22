#include "app/command_line.h"

#include <string_view>

namespace app {

CommandLine parse_command_line(int argc, const char* const* argv) {
  if (argc <= 1) return {};
  if (argc > 2) return {CommandLine::Action::Error, "too many arguments"};
  const std::string_view arg = argv[1];
  if (arg == "--help" || arg == "-h") return {CommandLine::Action::Help, {}};
  if (arg == "--version" || arg == "-V") return {CommandLine::Action::Version, {}};
  return {CommandLine::Action::Error, "unknown argument '" + std::string(arg) + "'"};
}

std::string usage_text(const std::string& program) {
  return "Usage: " + program +
         " [--help | --version]\n"
         "Conversions by Kestrane: a metric/imperial unit converter for an 80 x 25 terminal,\n"
         "with a calculator and a screen colour control panel. Run it without arguments in a\n"
         "terminal; it keeps its colours in kestconv.ini in the current directory.\n"
         "  --help     show this text and exit\n"
         "  --version  show the version and exit\n";
}

}  // namespace app
