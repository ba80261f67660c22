#include "app/fd_output.h"

#include <cerrno>
#include <cstdint>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {
namespace {

// How many bytes a regular file may still grow by under the file size limit (ulimit -f), or
// nothing when no limit applies. Past it a write is cut short and the next one fails, which
// would leave half a line at the end of the file.
std::optional<std::uint64_t> room_below_size_limit(int fd) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return {};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return {};
  const int flags = ::fcntl(fd, F_GETFL);
  // An appending write starts at the end of the file, whatever the offset says.
  off_t at = (flags >= 0 && (flags & O_APPEND) != 0) ? st.st_size : ::lseek(fd, 0, SEEK_CUR);
  if (at < 0) return {};
  const auto end = static_cast<std::uint64_t>(at);
  const auto cap = static_cast<std::uint64_t>(limit.rlim_cur);
  return end >= cap ? 0 : cap - end;
}

}  // namespace

bool wait_until_ready(int fd, short events) {
  pollfd p{fd, events, 0};
  for (;;) {
    const int n = ::poll(&p, 1, -1);
    if (n > 0) return true;
    if (n < 0 && errno != EINTR) return false;
  }
}

bool FdOutput::flush() {
  std::size_t size = buffer_.size();
  bool over_limit = false;
  if (const auto room = room_below_size_limit(fd_); room && *room < size) {
    // Only the whole lines that fit are written.
    over_limit = true;
    const std::size_t last_end =
        *room == 0 ? std::string::npos : buffer_.rfind('\n', static_cast<std::size_t>(*room - 1));
    size = last_end == std::string::npos ? 0 : last_end + 1;
  }
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      if ((errno == EAGAIN || errno == EWOULDBLOCK) && wait_until_ready(fd_, POLLOUT)) continue;
      error_ = errno;
      buffer_.clear();
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  buffer_.clear();
  if (over_limit) {
    error_ = EFBIG;
    return false;
  }
  return true;
}

}  // namespace app
