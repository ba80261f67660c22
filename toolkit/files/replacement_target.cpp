#include "toolkit/files/replacement_target.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>
#include <utility>

#include "toolkit/errors.h"

namespace tk::detail {

namespace {

// As many links as the system itself follows in one path.
constexpr int kMaxLinks = 40;

struct Name {
  std::string text;
  bool from_link;  // written in a link's contents rather than in the path itself
};

// Owns a directory descriptor while the walk is under way.
class DirFd {
 public:
  explicit DirFd(int fd) : fd_(fd) {}
  ~DirFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  DirFd(const DirFd&) = delete;
  DirFd& operator=(const DirFd&) = delete;
  int get() const { return fd_; }
  void reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

constexpr int kDirFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

[[noreturn]] void refuse() {
  raise(err::kPathFileAccess);
}

int open_dir(int at, const char* name, int extra_flags = 0) {
  const int fd = ::openat(at, name, kDirFlags | extra_flags);
  if (fd < 0) refuse();
  return fd;
}

// Puts the names of text in front of names; true when text is absolute.
bool push_names_front(const std::string& text, bool from_link, std::deque<Name>& names) {
  std::deque<Name> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t slash = text.find('/', start);
    const std::size_t end = slash == std::string::npos ? text.size() : slash;
    if (end > start) parts.push_back({text.substr(start, end - start), from_link});
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  names.insert(names.begin(), parts.begin(), parts.end());
  return !text.empty() && text.front() == '/';
}

std::string read_link(int dir_fd, const std::string& name) {
  char buffer[PATH_MAX];
  const ssize_t n = ::readlinkat(dir_fd, name.c_str(), buffer, sizeof buffer);
  if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer) refuse();
  return std::string(buffer, static_cast<std::size_t>(n));
}

}  // namespace

ReplacementTarget find_replacement_target(const std::string& path) {
  std::deque<Name> names;
  const bool absolute = push_names_front(path, false, names);
  DirFd dir(open_dir(AT_FDCWD, absolute ? "/" : "."));
  const uid_t me = ::geteuid();
  int links = 0;
  while (!names.empty()) {
    const Name name = names.front();
    names.pop_front();
    const bool last = names.empty();
    // A path that ends at "." or ".." names a directory.
    if (name.text == "." || name.text == "..") {
      if (last) refuse();
      if (name.text == "..") dir.reset(open_dir(dir.get(), ".."));
      continue;
    }
    struct stat st {};
    if (::fstatat(dir.get(), name.text.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT || !last || name.from_link) refuse();
      ReplacementTarget target;
      target.name = name.text;
      target.dir_fd = dir.release();
      return target;
    }
    if (S_ISLNK(st.st_mode)) {
      // A second name of a link carries its owner along: where hard links to others' files
      // are allowed, anyone could give root's link to a file elsewhere the settings file's
      // name.
      if (st.st_uid != me || st.st_nlink != 1 || ++links > kMaxLinks) refuse();
      if (push_names_front(read_link(dir.get(), name.text), true, names)) {
        dir.reset(open_dir(AT_FDCWD, "/"));
      }
      if (names.empty()) refuse();  // a link to "/"
      continue;
    }
    if (!last) {
      if (!S_ISDIR(st.st_mode)) refuse();
      // Without following: a link put in the directory's place since the check is refused.
      dir.reset(open_dir(dir.get(), name.text.c_str(), O_NOFOLLOW));
      continue;
    }
    if (!S_ISREG(st.st_mode) || (links > 0 && st.st_uid != me)) refuse();
    // A file that may not be written is refused as writing it in place would be: by the
    // effective ids that an open for writing would be checked against.
    if (::faccessat(dir.get(), name.text.c_str(), W_OK, AT_EACCESS) != 0) refuse();
    ReplacementTarget target;
    target.name = name.text;
    target.exists = true;
    target.status = st;
    target.dir_fd = dir.release();
    return target;
  }
  refuse();  // an empty path or "/"
}

}  // namespace tk::detail
