#include "app/command_line_options.h"

namespace app {
namespace {

constexpr CommandLineOption kOptions[] = {
    {"--help", "", CommandLine::Action::Help},       {"-h", "", CommandLine::Action::Help},
    {"--version", "", CommandLine::Action::Version}, {"-V", "", CommandLine::Action::Version},
    {"--list", "", CommandLine::Action::List},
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
