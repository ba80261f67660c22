/*
 * Carries out a parsed command line and turns the outcome into an exit status. run_command_line
 * picks the work by action; the help, version, list and units texts are built whole in memory and
 * leave through write_to, whose result becomes the status. Messages go through fail, which writes
 * to standard error and returns the status its caller chose. A single conversion and a batch each
 * read the country's separators first, and the batch is handed the three standard descriptors to
 * work on itself. SIGPIPE and SIGXFSZ have to be ignored before the first write, or FdOutput could
 * not report those failures.
 */
#include "app/command_line_run.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <unistd.h>

#include "app/command_line_batch.h"
#include "app/command_line_conversion.h"
#include "app/fd_output.h"
#include "app/quoting_hint.h"
#include "app/visible_text.h"
#include "core/list_order.h"
#include "core/separators.h"
#include "core/unit_definitions.h"
#include "core/unit_table.h"
#include "toolkit/terminal/terminal_capabilities.h"

namespace app {
namespace {

ConversionText conversion_text(core::Separators separators) {
  // Where char is signed, a byte such as 0xA0 would be -96 and miss this test without the cast.
  ConversionText text;
  // Only a thousands separator beyond ASCII needs to know how the locale writes characters.
  if (static_cast<unsigned char>(separators.thousands) >= 0x80) {
    text.utf8 = tk::term::detect_render_options().utf8;
  }
  return text;
}

// Gives 0 once everything is written, otherwise 1. A reader that has gone (EPIPE) gets no message;
// other errors, such as EFBIG, are named on standard error.
int write_to(int fd, std::string_view text, const std::string& program) {
  FdOutput out(fd);
  out.append(text);
  if (out.flush()) return 0;
  if (out.error() != EPIPE) {
    std::fprintf(stderr, "%s: cannot write: %s\n", program.c_str(), std::strerror(out.error()));
  }
  return 1;
}

// Adds no newline, so the message must bring its own. The result of the write is dropped: the
// status stands even if standard error cannot be written.
int fail(int status, std::string_view message, const std::string& program) {
  write_to(STDERR_FILENO, program + ": " + std::string(message), program);
  return status;
}

std::string list_text() {
  std::string text;
  for (const int n : core::list_order(core::Orientation::MetricToImperial)) {
    text += core::unit_entry(n).text;
    text += '\n';
  }
  return text;
}

// The parser's message; where the shell split a name with blanks, how to quote it.
std::string usage_error(const CommandLine& command) {
  if (command.operands.empty()) return command.error + '\n';
  // Empty when no joining of the operands converts, and also when there are too few or too many to
  // try; the general advice then stands in.
  const std::string quoted = quoted_arguments(command.operands, core::read_country_separators());
  if (quoted.empty()) return command.error + " (a name with blanks goes in double quotes)\n";
  return command.error + "; a name with blanks goes in double quotes: " + visible_text(quoted) +
         '\n';
}

// One line a unit: its name, its other names, its quantity, separated by tabs.
std::string units_text() {
  std::string text;
  for (const core::UnitDefinition& unit : core::unit_definitions()) {
    text += unit.name;
    text += '\t';
    bool first = true;
    for (const std::string_view name : core::names_of(unit)) {
      // first changes only when a name is written, so skipping the main name leaves no stray "; ".
      if (name == unit.name) continue;
      if (!first) text += "; ";
      text += name;
      first = false;
    }
    // Written even for a unit without other names, which keeps the quantity in the third field.
    text += '\t';
    text += core::quantity_word(unit.quantity);
    text += '\n';
  }
  return text;
}

int convert_one(const CommandLine& command, const std::string& program) {
  const core::Separators separators = core::read_country_separators();
  std::string out;
  std::string message;
  Conversions conversions(command.options, separators, conversion_text(separators));
  // A quantity carries its units inside command.number, so command.from is not passed for one.
  const ConversionStatus status =
      command.quantity
          ? conversions.convert_quantity(command.number, command.to, out, message)
          : conversions.convert(command.number, command.from, command.to, out, message);
  if (status != ConversionStatus::Converted) {
    // Only a malformed number is answered with the usage text as well.
    if (status == ConversionStatus::NotANumber) message += usage_text(program);
    return fail(exit_status(status), message, program);
  }
  return write_to(STDOUT_FILENO, out, program);
}

int convert_batch(const CommandLine& command, const std::string& program) {
  const core::Separators separators = core::read_country_separators();
  return run_batch(STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO, command.options, separators,
                   conversion_text(separators), program);
}

}  // namespace

std::optional<int> run_command_line(const CommandLine& command, const std::string& program) {
  // Returns before the signals are touched, so the window starts with the handling the process was
  // given.
  if (command.action == CommandLine::Action::Run) return std::nullopt;
  // A reader that goes away, or the file size limit, is a failed write, reported by its status,
  // not a killing signal.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  switch (command.action) {
    case CommandLine::Action::Help:
      return write_to(STDOUT_FILENO, help_text(program), program);
    case CommandLine::Action::Version:
      return write_to(STDOUT_FILENO, std::string(kVersionText) + '\n', program);
    case CommandLine::Action::List:
      return write_to(STDOUT_FILENO, list_text(), program);
    case CommandLine::Action::Units:
      return write_to(STDOUT_FILENO, units_text(), program);
    case CommandLine::Action::Convert:
      return convert_one(command, program);
    case CommandLine::Action::Batch:
      return convert_batch(command, program);
    case CommandLine::Action::Error:
      // Status 2 sets a command line that could not be understood apart from a failed write, which
      // gives 1.
      return fail(2, usage_error(command) + usage_text(program), program);
    // Already answered above; with no default here, a compiler can point out an action that lacks
    // a case.
    case CommandLine::Action::Run:
      break;
  }
  return std::nullopt;
}

}  // namespace app
