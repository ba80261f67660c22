// Standard input and output that whoever opened them left non-blocking (O_NONBLOCK, shared with
// the program through the open file) are not broken when they are empty or full for a moment:
// the batch waits until they are ready and goes on.

#include <csignal>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/command_line_batch.h"
#include "tests/support/test_pipe.h"

namespace {

constexpr core::Separators kPointComma{'.', ','};

using testing_support::Pipe;

void make_non_blocking(int fd) {
  ASSERT_EQ(::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK), 0);
}

// Stops where the run has stopped reading (the read end closed).
void write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Reads to the end; with pause_ms, waits that long first and after every block, as a slow
// reader does.
std::string read_all(int fd, int pause_ms = 0) {
  std::string text;
  char block[4096];
  for (;;) {
    if (pause_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pause_ms));
    const ssize_t n = ::read(fd, block, sizeof block);
    if (n <= 0) break;
    text.append(block, static_cast<std::size_t>(n));
  }
  return text;
}

struct BatchRun {
  int status;
  std::string out;
  std::string err;
};

// Runs a batch over pipes: its input written by feed, its output read by read_out.
template <class Feed, class ReadOut>
BatchRun run(bool in_non_blocking, bool out_non_blocking, Feed feed, ReadOut read_out) {
  Pipe in, out, err;
  if (in_non_blocking) make_non_blocking(in.read_end);
  if (out_non_blocking) make_non_blocking(out.write_end);
  BatchRun r{-1, {}, {}};
  std::thread out_reader([&] { r.out = read_out(out.read_end); });
  std::thread err_reader([&] { r.err = read_all(err.read_end); });
  std::thread writer([&] {
    feed(in.write_end);
    in.close_write();
  });
  r.status =
      app::run_batch(in.read_end, out.write_end, err.write_end, {}, kPointComma, {}, "kestconv");
  // A run that ended early must not leave the partner blocked on a full pipe.
  in.close_read();
  writer.join();
  out.close_write();
  err.close_write();
  out_reader.join();
  err_reader.join();
  return r;
}

std::string lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += i % 2 == 0 ? "5 km mi\n" : "1 mi km\n";
  return text;
}

TEST(NonBlockingStreams, AnEmptyNonBlockingInputIsWaitedFor) {
  std::signal(SIGPIPE, SIG_IGN);
  // A partner that writes each line a while after the last: the run finds the pipe empty
  // between them.
  const auto slow_feed = [](int fd) {
    for (const char* line : {"5 km mi\n", "1 mi ", "km\n", "0 km mi\n", "100 C F\n"}) {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      write_all(fd, line);
    }
  };
  const auto read_out = [](int fd) { return read_all(fd); };
  const BatchRun blocking = run(false, false, slow_feed, read_out);
  ASSERT_FALSE(blocking.out.empty());
  const BatchRun r = run(true, false, slow_feed, read_out);
  EXPECT_EQ(r.status, blocking.status);
  EXPECT_EQ(r.out, blocking.out);
  EXPECT_EQ(r.err, blocking.err);
}

TEST(NonBlockingStreams, AFullNonBlockingOutputIsWaitedForAndEveryLineArrives) {
  std::signal(SIGPIPE, SIG_IGN);
  // Far more than a pipe holds, read slowly.
  const std::string input = lines(40000);
  const auto feed = [&](int fd) { write_all(fd, input); };
  const BatchRun blocking = run(false, false, feed, [](int fd) { return read_all(fd); });
  const BatchRun r = run(false, true, feed, [](int fd) { return read_all(fd, 1); });
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.size(), blocking.out.size());
  EXPECT_TRUE(r.out == blocking.out);
}

}  // namespace
