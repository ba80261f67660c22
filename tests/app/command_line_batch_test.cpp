/*
 * Tests app::run_batch through real pipes, from input bytes to the status, the answers and the
 * messages. run() feeds a whole text from one thread and collects both outputs on two others while
 * run_batch works on the calling thread; tests that act between lines or drop a reader set up the
 * pipes themselves. read_all returns only at the end of input, so write ends must be closed before
 * anything waits for it.
 */
#include <csignal>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/command_line_batch.h"
#include "tests/support/test_pipe.h"

namespace {

constexpr core::Separators kPointComma{'.', ','};

using testing_support::Pipe;

// write may take fewer bytes than offered, so the loop goes on with the rest. A failed assertion
// leaves only this function; the caller carries on.
void write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    ASSERT_GT(n, 0);
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

// On a pipe, read returns 0 only once each write end is closed. An error (-1) ends the loop too
// and looks the same to the caller.
std::string read_all(int fd) {
  std::string text;
  char block[4096];
  ssize_t n;
  while ((n = ::read(fd, block, sizeof block)) > 0) text.append(block, static_cast<std::size_t>(n));
  return text;
}

struct BatchRun {
  int status;
  std::string out;
  std::string err;
};

// The whole input is in a pipe before the run starts; outputs are read by threads so that no
// pipe fills up.
BatchRun run(const std::string& input) {
  Pipe in, out, err;
  std::string out_text, err_text;
  std::thread out_reader([&] { out_text = read_all(out.read_end); });
  std::thread err_reader([&] { err_text = read_all(err.read_end); });
  // The input needs its own thread: a text larger than the pipe's buffer blocks write until
  // run_batch reads. Closing the write end then gives run_batch its end of input.
  std::thread writer([&] {
    write_all(in.write_end, input);
    in.close_write();
  });
  const int status =
      app::run_batch(in.read_end, out.write_end, err.write_end, {}, kPointComma, {}, "kestconv");
  writer.join();
  // The readers end only after these closes, so joining them first would hang; their strings may
  // be used only after the joins.
  out.close_write();
  err.close_write();
  out_reader.join();
  err_reader.join();
  return {status, out_text, err_text};
}

TEST(CommandLineBatch, AFailingLineInTheMiddleIsReportedByNumberAndTheRunGoesOn) {
  const BatchRun r =
      run("5 km mi\n"
          "\n"
          "1 \"quarts, Imperial\" l\r\n"
          "0.0001 km mi\n"
          "abc km mi\n"
          "1 gallons litres\n"
          "5 km\n"
          "1 quarts, Imperial litres\n"
          "1 \"open quote\n"
          "0 l/100km \"mpg (US)\"\n"
          "-40 C F");  // the last line has no line end
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "3.107 miles\n1.137 litres\n-40.00 Fahrenheit\n");
  EXPECT_EQ(r.err,
            "line 4: kestconv: Inp. too small\n"
            "line 5: kestconv: 'abc' is not a number\n"
            "line 6: kestconv: 'gallons' fits more than one unit; candidates:\n"
            "  gallons (US)\n"
            "  gallons, Imperial\n"
            "line 7: kestconv: expected NUMBER FROM TO, found 2 fields\n"
            "line 8: kestconv: expected NUMBER FROM TO, found 4 fields; a name with blanks goes "
            "in double quotes: 1 \"quarts, Imperial\" litres\n"
            "line 9: kestconv: a double quote is not closed\n"
            "line 10: kestconv: cannot convert 0 between fuel consumption units\n");
}

// Nine lines give five answers: comments, empty lines and a lone carriage return are passed over.
// The quoted "5 km" is one field holding number and unit, so that line needs only two fields.
TEST(CommandLineBatch, AllGoodLinesGiveStatusZero) {
  const BatchRun r =
      run("# miles and more\n"
          "1 mi km\n"
          "100 Celsius Fahrenheit\n"
          "\n"
          "\r\n"
          "  \t# 5 km mi, a comment after blanks\n"
          "1 litres \"quarts, Imperial\"\n"
          "\"5 km\" mi\n"
          "1E2 C F\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "1.609 kilometres\n212.00 Fahrenheit\n.880 quarts, Imperial\n3.107 miles\n"
            "212.00 Fahrenheit\n");
  EXPECT_EQ(r.err, "");
  const BatchRun empty = run("");
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.out, "");
}

// A line is echoed in its message; control characters in it must not reach the terminal.
TEST(CommandLineBatch, MessagesShowTheControlCharactersOfALineAsEscapes) {
  const BatchRun r = run("5\x1b[2J km mi\n1 \"\x1b]52;c;SGVsbG8=\a\" mi\n1 \"km\x9b\" mi\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  // Both sides are checked: the raw bytes must be absent and their written-out form present. 0x9b
  // is a control character outside ASCII, so a test for values below 0x20 alone would miss it.
  EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find('\a'), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find('\x9b'), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("line 1: kestconv: '5\\x1b[2J' is not a number\n"), std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("line 2: kestconv: '\\x1b]52;c;SGVsbG8=\\x07'"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("line 3: kestconv: 'km\\x9b'"), std::string::npos) << r.err;
}

TEST(CommandLineBatch, ALargeBatchAnswersEveryLineInOrder) {
  std::string input;
  std::string expected;
  // This makes 160,000 bytes of input and 290,000 of answers, more than a default Linux pipe of 64
  // KiB holds, so reading and writing have to overlap.
  for (int i = 0; i < 20000; ++i) {
    input += i % 2 == 0 ? "5 km mi\n" : "1 mi km\n";
    expected += i % 2 == 0 ? "3.107 miles\n" : "1.609 kilometres\n";
  }
  const BatchRun r = run(input);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, expected);
}

// Waits for text on fd; a run that keeps its answers back fails here instead of hanging.
std::string answer_within(int fd, int milliseconds) {
  pollfd p{fd, POLLIN, 0};
  // A timeout gives 0 and an error -1. A closed write end wakes poll as well, and read then
  // returns 0, which becomes "(end)".
  if (::poll(&p, 1, milliseconds) <= 0) return "(no answer)";
  char block[256];
  const ssize_t n = ::read(fd, block, sizeof block);
  return n > 0 ? std::string(block, static_cast<std::size_t>(n)) : "(end)";
}

TEST(CommandLineBatch, EachAnswerIsOutBeforeTheRunWaitsForMoreInput) {
  Pipe in, out, err;
  int status = -1;
  std::thread batch([&] {
    status =
        app::run_batch(in.read_end, out.write_end, err.write_end, {}, kPointComma, {}, "kestconv");
  });
  // A partner that writes the next question only after it has the answer to the last one.
  write_all(in.write_end, "5 km mi\n");
  EXPECT_EQ(answer_within(out.read_end, 10000), "3.107 miles\n");
  write_all(in.write_end, "0 km mi\n");
  EXPECT_EQ(answer_within(err.read_end, 10000), "line 2: kestconv: Inp. too small\n");
  // One line arrives in two writes, so a read that stops in mid-line must not be taken for a whole
  // line.
  write_all(in.write_end, "1 mi");
  write_all(in.write_end, " km\n");
  EXPECT_EQ(answer_within(out.read_end, 10000), "1.609 kilometres\n");
  // The end of input is what lets the batch finish; join would wait for ever without it. The
  // status is 1 because of the refused second line.
  in.close_write();
  batch.join();
  EXPECT_EQ(status, 1);
}

TEST(CommandLineBatch, AReaderThatGoesAwayEndsTheRunWithStatusOne) {
  // By default, writing to a pipe without a reader kills the process with SIGPIPE. Ignoring the
  // signal turns that into a failed write, which run_batch can handle.
  std::signal(SIGPIPE, SIG_IGN);
  Pipe in, out, err;
  out.close_read();
  std::thread writer([&] {
    // Far more than the run reads before its first write; it stops reading after that.
    std::string lines;
    // These 8,000 bytes fit into a default Linux pipe, so the writer finishes even though the run
    // stops reading early.
    for (int i = 0; i < 1000; ++i) lines += "5 km mi\n";
    write_all(in.write_end, lines);
  });
  const int status =
      app::run_batch(in.read_end, out.write_end, err.write_end, {}, kPointComma, {}, "kestconv");
  EXPECT_EQ(status, 1);
  writer.join();
  in.close_write();
  err.close_write();
  // A closed pipe is the reader's choice, not an error worth a message.
  EXPECT_EQ(read_all(err.read_end), "");
}

}  // namespace
