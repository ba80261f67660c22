#pragma once
// Text gathered in memory and written to a file descriptor in large blocks.

#include <string>
#include <string_view>

namespace app {

// Waits in poll until fd is ready for events (POLLIN, POLLOUT): a descriptor that whoever opened
// it left non-blocking (O_NONBLOCK, shared through the open file) is empty or full for now, not
// broken. False when the wait itself fails.
bool wait_until_ready(int fd, short events);

class FdOutput {
 public:
  explicit FdOutput(int fd) : fd_(fd) {}

  std::string& buffer() { return buffer_; }
  void append(std::string_view text) { buffer_ += text; }
  std::size_t size() const { return buffer_.size(); }

  // Writes everything gathered; false (with errno kept in error()) when a write fails, such as
  // EPIPE on a pipe whose reader has gone. SIGPIPE must be ignored for that to be reported.
  // A full non-blocking descriptor is waited for. A regular file is never written past the file
  // size limit (ulimit -f): the lines that fit whole are written, and then it fails with EFBIG.
  // SIGXFSZ must be ignored too, for a limit that is reached all the same (another writer of the
  // file).
  bool flush();
  int error() const { return error_; }

 private:
  int fd_;
  int error_ = 0;
  std::string buffer_;
};

}  // namespace app
