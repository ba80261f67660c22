#include "toolkit/files/file_write_out.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "toolkit/errors.h"

namespace tk::detail {

namespace {

int injected_write_out_failure = 0;

// The permissions a plain create would give: 0666 less the umask.
mode_t created_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void fail_next_write_out_for_testing(int errno_value) {
  injected_write_out_failure = errno_value;
}

int write_error_code(int errno_value) {
#ifdef EDQUOT
  if (errno_value == EDQUOT) return err::kDiskFull;
#endif
  return errno_value == ENOSPC ? err::kDiskFull : err::kPathFileAccess;
}

int finish_write(std::FILE* f, bool sync) {
  int error = 0;
  if (std::fflush(f) != 0) {
    error = errno;
  } else if (std::ferror(f)) {
    error = EIO;
  } else if (sync && ::fsync(::fileno(f)) != 0 && errno != EINVAL && errno != EROFS) {
    // EINVAL/EROFS: the file lives where syncing is not supported; the data is written.
    error = errno;
  }
  if (std::fclose(f) != 0 && error == 0) error = errno;
  if (error == 0 && injected_write_out_failure != 0) error = injected_write_out_failure;
  injected_write_out_failure = 0;
  return error;
}

std::FILE* create_output(const std::string& path) {
  // Non-blocking, so that a pipe without a reader is refused rather than waited for.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) raise(write_error_code(errno));
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, "wb");
  if (f == nullptr) {
    const int error = errno;
    ::close(fd);
    raise(write_error_code(error));
  }
  return f;
}

std::FILE* create_replacement(const std::string& path, std::string& temp_path,
                              std::string& target_path) {
  target_path = path;
  mode_t mode = created_file_mode();
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    // A path that may not be written is refused as writing it in place would be: by the
    // effective ids that an open for writing would be checked against.
    if (S_ISDIR(st.st_mode) || ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
      raise(err::kPathFileAccess);
    // Rewriting a file in place keeps its permissions; so does replacing it.
    mode = st.st_mode & 07777;
    struct stat lst {};
    if (::lstat(path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
      // The link stays and its target is replaced, as writing through the link would do.
      char resolved[PATH_MAX];
      if (::realpath(path.c_str(), resolved) != nullptr) target_path = resolved;
    }
  }
  std::string name = target_path + ".tmp-XXXXXX";
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
  const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
  if (fd < 0) raise(write_error_code(errno));
  temp_path = buffer.data();
  // A failed chmod is not fatal: the content is what matters, and mkstemp's 0600 is safe.
  (void)::fchmod(fd, mode);
  std::FILE* f = ::fdopen(fd, "wb");
  if (f == nullptr) {
    const int error = errno;
    ::close(fd);
    ::unlink(temp_path.c_str());
    raise(write_error_code(error));
  }
  return f;
}

int commit_replacement(std::FILE* f, const std::string& temp_path, const std::string& target_path) {
  int error = finish_write(f, true);
  if (error == 0 && std::rename(temp_path.c_str(), target_path.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(temp_path.c_str());
  return error;
}

}  // namespace tk::detail
