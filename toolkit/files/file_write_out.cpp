#include "toolkit/files/file_write_out.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

#include "toolkit/errors.h"
#include "toolkit/files/replacement_target.h"
#include "toolkit/terminal/removal_at_fatal_signal.h"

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

namespace {

// Holds back every signal that can come from outside while a temporary file and its entry among
// the files a fatal signal removes change together, so that no signal finds one without the
// other. The signals a fault raises cannot be held and need not be.
class OutsideSignalsHeld {
 public:
  OutsideSignalsHeld() {
    sigset_t all;
    sigfillset(&all);
    for (const int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS}) sigdelset(&all, sig);
    ::pthread_sigmask(SIG_BLOCK, &all, &old_);
  }
  ~OutsideSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
  OutsideSignalsHeld(const OutsideSignalsHeld&) = delete;
  OutsideSignalsHeld& operator=(const OutsideSignalsHeld&) = delete;

 private:
  sigset_t old_;
};

// "<name>.tmp-" and six random letters or digits, so that the name cannot be guessed ahead.
std::string temporary_name(const std::string& name) {
  static constexpr char kSymbols[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::uint64_t counter = 0;
  unsigned char bytes[6] = {};
  if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    std::uint64_t mix = static_cast<std::uint64_t>(ts.tv_nsec) ^
                        (static_cast<std::uint64_t>(::getpid()) << 32) ^
                        (++counter * 0x9E3779B97F4A7C15ull);
    for (unsigned char& b : bytes) {
      b = static_cast<unsigned char>(mix);
      mix >>= 8;
    }
  }
  std::string out = name + ".tmp-";
  for (const unsigned char b : bytes) out += kSymbols[b % (sizeof kSymbols - 1)];
  return out;
}

// Gives up a replacement that has a temporary file: it is removed, the directory closed.
void abandon(Replacement& r) {
  {
    OutsideSignalsHeld held;
    term::forget_removal(r.removal_entry);
    r.removal_entry = -1;
    ::unlinkat(r.dir_fd, r.temp_name.c_str(), 0);
  }
  ::close(r.dir_fd);
  r.dir_fd = -1;
}

}  // namespace

std::FILE* create_replacement(const std::string& path, Replacement& replacement) {
  ReplacementTarget target = find_replacement_target(path);
  Replacement r;
  r.dir_fd = target.dir_fd;
  r.name = target.name;
  int fd = -1;
  int error = EEXIST;
  // A name that is taken (by anything, a link included: it is never followed) is passed over.
  for (int attempt = 0; attempt < 100 && fd < 0 && error == EEXIST; ++attempt) {
    r.temp_name = temporary_name(r.name);
    OutsideSignalsHeld held;
    fd = ::openat(r.dir_fd, r.temp_name.c_str(),
                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      error = errno;
    } else {
      r.removal_entry = term::remove_at_fatal_signal(r.dir_fd, r.temp_name.c_str());
    }
  }
  if (fd < 0) {
    ::close(r.dir_fd);
    raise(write_error_code(error));
  }
  // The replaced file keeps its owner and group, so that a save by root does not take a user's
  // file away from them; only root may give a file away, so elsewhere a refusal is expected and
  // the file becomes the saver's. The owner goes first, as a change of owner may clear mode bits.
  mode_t mode = created_file_mode();
  if (target.exists) {
    if (::fchown(fd, target.status.st_uid, target.status.st_gid) != 0 && ::geteuid() == 0) {
      error = errno;
      ::close(fd);
      abandon(r);
      raise(write_error_code(error));
    }
    mode = target.status.st_mode & 07777;
  }
  // A failed chmod is not fatal: the content is what matters, and 0600 is safe.
  (void)::fchmod(fd, mode);
  std::FILE* f = ::fdopen(fd, "wb");
  if (f == nullptr) {
    error = errno;
    ::close(fd);
    abandon(r);
    raise(write_error_code(error));
  }
  replacement = std::move(r);
  return f;
}

int commit_replacement(std::FILE* f, Replacement& r) {
  const int write_error = finish_write(f, true);
  if (write_error != 0) {
    abandon(r);
    return write_error;
  }
  int error = 0;
  {
    OutsideSignalsHeld held;
    term::forget_removal(r.removal_entry);
    r.removal_entry = -1;
    if (::renameat(r.dir_fd, r.temp_name.c_str(), r.dir_fd, r.name.c_str()) != 0) {
      error = errno;
      ::unlinkat(r.dir_fd, r.temp_name.c_str(), 0);
    }
  }
  ::close(r.dir_fd);
  r.dir_fd = -1;
  return error;
}

}  // namespace tk::detail
