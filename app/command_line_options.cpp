#include "app/command_line_options.h"

namespace app {
namespace {

using Action = CommandLine::Action;

constexpr CommandLineOption kOptions[] = {
    {"--help", "", Action::Help},
    {"-h", "", Action::Help},
    {"--version", "", Action::Version},
    {"-V", "", Action::Version},
    {"--list", "", Action::List},
    {"--units", "", Action::Units},
    // These shape a conversion or a batch rather than being a command line of their own.
    {"--table", "", Action::Convert},
    {"--digits", "N", Action::Convert},
    {"-d", "N", Action::Convert},
};

}  // namespace

std::span<const CommandLineOption> command_line_options() {
  return kOptions;
}

const CommandLineOption* find_option(std::string_view arg) {
  for (const CommandLineOption& option : kOptions) {
    if (option.name == arg) return &option;
  }
  return nullptr;
}

}  // namespace app
