/*
 * Answers conversions line by line between file descriptors. The read loop gathers bytes in one
 * buffer, hands each whole line to a Batch object and then drops the answered part, so a line cut
 * by the edge of a block is completed by a later read. Results collect in the Batch's output
 * buffer, which is flushed when input would have to be waited for, when it holds a block, before a
 * line's error message and at the end. A failing line sets a flag that turns the final status into
 * 1, while a failed write ends the loop.
 */
#include "app/command_line_batch.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <poll.h>
#include <unistd.h>

#include "app/batch_line.h"
#include "app/fd_output.h"
#include "app/quoting_hint.h"
#include "app/visible_text.h"

namespace app {
namespace {

constexpr std::size_t kBlock = 64 * 1024;

// Whether a read of fd would return at once (data, its end, or an error).
bool input_waiting(int fd) {
  pollfd p{fd, POLLIN, 0};
  int n;
  do {
    n = ::poll(&p, 1, 0);
  } while (n < 0 && errno == EINTR);
  // With a timeout of 0, poll gives 0 when nothing is ready. A failing poll counts as waiting too,
  // which leaves it to the read to show the error.
  return n != 0;
}

// For a line of too many fields: how its words would be quoted, where some of them joined make
// a name or a quantity with blanks.
std::string quoting_hint(std::string_view line, core::Separators separators) {
  std::vector<std::string> words;
  std::size_t i = 0;
  // Stops at one word more than kMostQuotedOperands, so a very long line is not split to its end.
  while (i < line.size() && words.size() <= kMostQuotedOperands) {
    const std::size_t start = line.find_first_not_of(" \t\r", i);
    if (start == std::string_view::npos) break;
    // For the last word find_first_of gives npos, which min turns into the end of the line.
    i = std::min(line.find_first_of(" \t\r", start), line.size());
    words.emplace_back(line.substr(start, i - start));
  }
  const std::string quoted = quoted_arguments(words, separators);
  if (quoted.empty()) return " (a name with blanks goes in double quotes)";
  return "; a name with blanks goes in double quotes: " + visible_text(quoted);
}

class Batch {
 public:
  Batch(int out_fd, int err_fd, ConversionOptions options, core::Separators separators,
        ConversionText text, std::string_view program)
      : out_(out_fd),
        err_(err_fd),
        separators_(separators),
        conversions_(options, separators, text),
        program_(program) {}

  // False when the results can no longer be written.
  bool answer(std::string_view line) {
    // Counted before blank lines and comments are skipped, so that "line N" is the line's true
    // place in the input.
    ++line_number_;
    const BatchLine fields = split_batch_line(line);
    if (fields.shape == BatchLine::Shape::Blank || fields.shape == BatchLine::Shape::Comment) {
      return true;
    }
    message_.clear();
    if (fields.shape == BatchLine::Shape::OpenQuote) {
      message_ = "a double quote is not closed\n";
    } else if (fields.count == 2 && fields.quantity) {
      if (conversions_.convert_quantity(fields.fields[0], fields.fields[1], out_.buffer(),
                                        message_) == ConversionStatus::Converted) {
        return true;
      }
    } else if (fields.count != 3) {
      message_ = "expected NUMBER FROM TO, found " + std::to_string(fields.count) +
                 (fields.count == 1 ? " field" : " fields");
      if (fields.count > 3) message_ += quoting_hint(line, separators_);
      message_ += '\n';
    } else if (conversions_.convert(fields.fields[0], fields.fields[1], fields.fields[2],
                                    out_.buffer(), message_) == ConversionStatus::Converted) {
      return true;
    }
    return report_failure();
  }

  bool flush() {
    if (out_.flush()) return true;
    write_failed_ = true;
    return false;
  }
  bool holds_a_block() const { return out_.size() >= kBlock; }

  bool any_failed() const { return any_failed_; }
  bool write_failed() const { return write_failed_; }
  int write_error() const { return out_.error(); }
  void report(std::string_view text) {
    FdOutput err(err_);
    err.append(program_);
    err.append(": ");
    err.append(text);
    err.flush();
  }

 private:
  // Gives true once the message is out, since a bad line does not stop the run; false means the
  // results could not be written.
  bool report_failure() {
    any_failed_ = true;
    // The answers before it go out first, so that where both streams go to one place the
    // message stands after them.
    if (!flush()) return false;
    FdOutput err(err_);
    err.append("line " + std::to_string(line_number_) + ": ");
    err.append(program_);
    err.append(": ");
    err.append(message_);
    err.flush();
    return true;
  }

  FdOutput out_;
  int err_;
  core::Separators separators_;
  Conversions conversions_;
  std::string_view program_;
  std::string message_;
  long line_number_ = 0;
  bool any_failed_ = false;
  bool write_failed_ = false;
};

}  // namespace

int run_batch(int in_fd, int out_fd, int err_fd, ConversionOptions options,
              core::Separators separators, ConversionText text, std::string_view program) {
  Batch batch(out_fd, err_fd, options, separators, text, program);
  std::string input;
  std::size_t start = 0;  // the first character not yet answered
  while (true) {
    // A program that waits for an answer before it sends its next line would otherwise stall
    // against this read.
    if (!input_waiting(in_fd) && !batch.flush()) break;
    const std::size_t old_size = input.size();
    // Grown by a full block for the read, then cut to what arrived: with 10 characters left over
    // and 300 read, the size goes 10, 65546, 310.
    input.resize(old_size + kBlock);
    const ssize_t n = ::read(in_fd, input.data() + old_size, kBlock);
    if (n < 0) {
      input.resize(old_size);
      if (errno == EINTR) continue;
      // A non-blocking descriptor that has nothing yet is waited for and read again, not treated
      // as a failure.
      if ((errno == EAGAIN || errno == EWOULDBLOCK) && wait_until_ready(in_fd, POLLIN)) continue;
      // Saved first, because the flush makes system calls that may overwrite errno.
      const int read_error = errno;
      if (!batch.flush()) break;
      batch.report(std::string("cannot read the standard input: ") + std::strerror(read_error) +
                   "\n");
      return 1;
    }
    input.resize(old_size + static_cast<std::size_t>(n));
    if (n == 0) {
      // What is left at the end of input is a last line without a newline, and it is answered too.
      if (start < input.size() && !batch.answer(std::string_view(input).substr(start))) break;
      if (!batch.flush()) break;
      return batch.any_failed() ? 1 : 0;
    }
    bool writable = true;
    // The part carried over from earlier reads holds no newline, so the first search begins at the
    // new bytes; later ones begin after the line just answered.
    for (std::size_t end = input.find('\n', old_size); end != std::string::npos;
         end = input.find('\n', start)) {
      if (!batch.answer(std::string_view(input).substr(start, end - start))) {
        writable = false;
        break;
      }
      start = end + 1;
    }
    if (!writable || (batch.holds_a_block() && !batch.flush())) break;
    // Erasing once per block, not per line, avoids moving the remaining bytes again and again.
    input.erase(0, start);
    start = 0;
  }
  // Only a failed write of the results ends the loop early.
  if (batch.write_error() != EPIPE) {
    // EPIPE means that the reader has closed its end, so it passes without a message; the status
    // is 1 either way.
    batch.report(std::string("cannot write the results: ") + std::strerror(batch.write_error()) +
                 "\n");
  }
  return 1;
}

}  // namespace app
