#include "app/command_line.h"

#include <string_view>
#include <vector>

#include "app/command_line_options.h"

namespace app {
namespace {

bool starts_a_number(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == ',';
}

bool is_option(std::string_view arg) {
  return arg.size() > 1 && arg[0] == '-' && !starts_a_number(arg[1]);
}

CommandLine error(std::string text) {
  return {CommandLine::Action::Error, std::move(text), {}, {}, {}};
}

CommandLine::Action option_action(std::string_view option) {
  const CommandLineOption* known = find_option(option);
  return known != nullptr ? known->action : CommandLine::Action::Error;
}

}  // namespace

CommandLine parse_command_line(int argc, const char* const* argv) {
  if (argc == 2 && std::string_view(argv[1]) == "-")
    return {CommandLine::Action::Batch, {}, {}, {}, {}};
  std::vector<std::string_view> options;
  std::vector<std::string_view> operands;
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!options_ended && arg == "--") {
      options_ended = true;
    } else if (!options_ended && is_option(arg)) {
      if (option_action(arg) == CommandLine::Action::Error) {
        return error("unknown option '" + std::string(arg) + "'");
      }
      options.push_back(arg);
    } else {
      operands.push_back(arg);
    }
  }
  if (!options.empty()) {
    if (options.size() > 1 || !operands.empty()) {
      return error("'" + std::string(options.front()) + "' takes no other arguments");
    }
    return {option_action(options.front()), {}, {}, {}, {}};
  }
  if (operands.empty()) return {};
  if (operands.size() != 3) {
    return error(operands.size() < 3 ? "too few arguments" : "too many arguments");
  }
  return {CommandLine::Action::Convert,
          {},
          std::string(operands[0]),
          std::string(operands[1]),
          std::string(operands[2])};
}

}  // namespace app
