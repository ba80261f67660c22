/*
 * Writes until the buffer is used up: a short write moves done on, EINTR repeats the call, and
 * another error drops the rest.
 */
#include "app/fd_output.h"

#include <cerrno>

#include <unistd.h>

namespace app {

bool FdOutput::flush() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error_ = errno;
      buffer_.clear();
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  buffer_.clear();
  return true;
}

}  // namespace app
