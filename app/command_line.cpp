/*
 * Turns the argument vector into one CommandLine value. A parser object walks the arguments once,
 * gathering options and operands in its fields, and stops early only at an unknown option or a bad
 * digit count. How the gathered parts may combine is checked after the walk, in a fixed order, so
 * the first broken rule is the one reported. Operands stay views into argv until the result copies
 * them into its strings.
 */
#include "app/command_line.h"

#include <string_view>
#include <vector>

#include "app/command_line_options.h"
#include "app/visible_text.h"

namespace app {
namespace {

using Action = CommandLine::Action;

bool starts_a_number(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == ',';
}

// The size test leaves a lone "-" an operand, which the batch form relies on, and keeps arg[1]
// within the text.
bool is_option(std::string_view arg) {
  return arg.size() > 1 && arg[0] == '-' && !starts_a_number(arg[1]);
}

std::string quoted(std::string_view text) {
  return "'" + visible_text(text) + "'";
}

CommandLine error(std::string text) {
  CommandLine command;
  command.action = Action::Error;
  command.error = std::move(text);
  return command;
}

// "5", not "05" or "+5": the count as it is written in the usage.
int digits_count(std::string_view text) {
  // At most two characters pass, so n cannot overflow, and 0 stands for "no valid count". "12"
  // takes n to 1, then 12; "05", "123" and "" give 0.
  if (text.empty() || text.size() > 2 || text[0] == '0') return 0;
  int n = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n >= kFewestDigits && n <= kMostDigits ? n : 0;
}

std::string digits_error(std::string_view option, std::string_view value, bool given) {
  std::string text = quoted(option) + " takes a number of significant digits from " +
                     std::to_string(kFewestDigits) + " to " + std::to_string(kMostDigits);
  if (given) text += ", not " + quoted(value);
  return text;
}

// Walks the arguments; the options are read as they come, the operands kept in order.
class Parser {
 public:
  Parser(int argc, const char* const* argv) : argc_(argc), argv_(argv) {}

  CommandLine parse() {
    for (i_ = 1; i_ < argc_; ++i_) {
      const std::string_view arg = argv_[i_];
      if (!options_ended_ && arg == "--") {
        options_ended_ = true;
      } else if (!options_ended_ && is_option(arg)) {
        if (!read_option(arg)) return error(std::move(error_));
      } else {
        // The first operand alone decides: "-" marks a batch, but after "--" it is a plain
        // operand.
        if (operands_.empty()) batch_marker_ = arg == "-" && !options_ended_;
        operands_.push_back(arg);
      }
    }
    return finish();
  }

 private:
  bool read_option(std::string_view arg) {
    const CommandLineOption* option = find_option(arg);
    if (option == nullptr) {
      error_ = "unknown option " + quoted(arg);
      return false;
    }
    ++option_count_;
    // The complaint waits for finish(), where the rule for options that stand alone comes first:
    // "5 km --help" is told that '--help' takes no other arguments.
    if (!operands_.empty() && late_option_.empty()) late_option_ = arg;
    // Keeps the first such option; a second one shows up in option_count_, so "--help --version"
    // is refused in the name of --help.
    if (option->action != Action::Convert) {
      if (alone_ == Action::Run) alone_ = option->action, alone_option_ = arg;
      return true;
    }
    // An option with an empty value is a switch. Any other takes the next argument whatever it
    // looks like, so "-d --table" fails as a digit count.
    if (option->value.empty()) {
      options_.table = true;
      return true;
    }
    if (i_ + 1 >= argc_) {
      error_ = digits_error(arg, {}, false);
      return false;
    }
    return read_digits(arg, argv_[++i_]);
  }

  bool read_digits(std::string_view option, std::string_view value) {
    options_.digits = digits_count(value);
    if (options_.digits != 0) return true;
    error_ = digits_error(option, value, true);
    return false;
  }

  CommandLine finish() {
    if (alone_ != Action::Run) {
      if (option_count_ > 1 || !operands_.empty()) {
        return error(quoted(alone_option_) + " takes no other arguments");
      }
      CommandLine command;
      command.action = alone_;
      return command;
    }
    if (!late_option_.empty()) {
      return error(quoted(late_option_) + " stands after NUMBER; options come before it");
    }
    if (options_.table && options_.digits != 0) {
      return error("'--table' gives the window's own decimals and takes no '--digits'");
    }
    // No arguments, or "--" alone, leave the default CommandLine, whose action is Run.
    if (operands_.empty()) {
      if (option_count_ == 0) return {};
      return error("too few arguments");
    }
    CommandLine command;
    command.options = options_;
    if (operands_.size() == 1 && batch_marker_) {
      command.action = Action::Batch;
      return command;
    }
    // The blank tells a quantity from a missing operand: "5 ft" m is complete, while 5 ft is too
    // few.
    const bool quantity = operands_.size() == 2 && holds_a_blank(operands_[0]);
    if (operands_.size() != 3 && !quantity) {
      if (operands_.size() < 3) return error("too few arguments");
      CommandLine too_many = error("too many arguments");
      too_many.operands.assign(operands_.begin(), operands_.end());
      return too_many;
    }
    command.action = Action::Convert;
    command.number = operands_[0];
    command.quantity = quantity;
    if (!quantity) command.from = operands_[1];
    command.to = operands_.back();
    return command;
  }

  static bool holds_a_blank(std::string_view text) {
    return text.find_first_of(" \t") != std::string_view::npos;
  }

  int argc_;
  const char* const* argv_;
  int i_ = 1;
  bool options_ended_ = false;
  bool batch_marker_ = false;
  int option_count_ = 0;
  Action alone_ = Action::Run;
  std::string_view alone_option_;
  std::string_view late_option_;
  ConversionOptions options_;
  std::vector<std::string_view> operands_;
  std::string error_;
};

}  // namespace

CommandLine parse_command_line(int argc, const char* const* argv) {
  return Parser(argc, argv).parse();
}

}  // namespace app
