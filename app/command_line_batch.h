#pragma once
// The batch form of the command line: conversions read line by line.

#include <string_view>

#include "app/command_line_conversion.h"
#include "core/separators.h"

namespace app {

// Reads lines of NUMBER FROM TO (or "QUANTITY" TO) from in_fd until its end and writes one result
// line for each to out_fd, as the options ask; blank lines and comments are skipped. A failing line
// writes "line N: <program>: <message>" to err_fd and the run goes on. Returns 1 when any line
// failed or reading failed, else 0; a failed write to out_fd ends the run at once with 1. Before
// every read of in_fd that could wait, all answers so far have been written; while more input is
// already there, answers are written in large blocks.
int run_batch(int in_fd, int out_fd, int err_fd, ConversionOptions options,
              core::Separators separators, ConversionText text, std::string_view program);

}  // namespace app
