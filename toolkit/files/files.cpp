#include "toolkit/files/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>

#include "core/number_text.h"
#include "toolkit/errors.h"
#include "toolkit/files/file_item_reader.h"
#include "toolkit/files/file_write_out.h"

namespace tk {

namespace {

// Reading from a file opened for output, or writing to one opened for input.
[[noreturn]] void raise_bad_file_mode() {
  throw RunTimeError(54, "Bad file mode");
}

class StreamSource {
 public:
  explicit StreamSource(std::FILE* f) : f_(f) {}
  int next() { return normalise(std::getc(f_)); }
  int peek() {
    const int c = std::getc(f_);
    if (c != EOF) std::ungetc(c, f_);
    return normalise(c);
  }

 private:
  static int normalise(int c) { return c == EOF ? -1 : c; }
  std::FILE* f_;
};

}  // namespace

struct FileTable::OpenFile {
  std::FILE* stream = nullptr;
  bool output = false;
  // Set once a write error was raised, so that close does not raise it a second time.
  bool error_reported = false;
  // For open_output_replacing: the temporary file and the file it replaces.
  bool replacing = false;
  detail::Replacement replacement;

  // Writes out and closes the stream; returns the error code to raise (0: none). Never throws.
  int finish() noexcept {
    std::FILE* f = stream;
    stream = nullptr;
    if (!output) {
      std::fclose(f);
      return 0;
    }
    const int error =
        replacing ? detail::commit_replacement(f, replacement) : detail::finish_write(f, false);
    if (error == 0 || error_reported) return 0;
    return detail::write_error_code(error);
  }
};

namespace {

void check_number(int number) {
  if (number < 1 || number > FileTable::kMaxFiles) raise(err::kBadFileNumber);
}

}  // namespace

FileTable::FileTable() = default;

FileTable::~FileTable() {
  close_all();
}

int FileTable::free_file() const {
  for (int n = 1; n <= kMaxFiles; ++n) {
    if (!files_[n]) return n;
  }
  raise(err::kTooManyFiles);
}

void FileTable::open_input(int number, const std::string& path) {
  if (const int error = open_input_or_error(number, path)) raise(error);
}

int FileTable::open_input_or_error(int number, const std::string& path) {
  if (number < 1 || number > kMaxFiles) return err::kBadFileNumber;
  if (files_[number]) return err::kFileAlreadyOpen;
  // Non-blocking, so that opening a pipe cannot wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return errno == ENOENT || errno == ENOTDIR ? err::kFileNotFound : err::kPathFileAccess;
  // Only a regular file has an end: a directory, pipe or device (an endless one like /dev/zero
  // would never end an item) is refused.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return err::kPathFileAccess;
  }
  std::FILE* f = ::fdopen(fd, "rb");
  if (f == nullptr) {
    ::close(fd);
    return err::kPathFileAccess;
  }
  auto file = std::make_unique<OpenFile>();
  file->stream = f;
  files_[number] = std::move(file);
  return 0;
}

void FileTable::open_output(int number, const std::string& path) {
  check_number(number);
  if (files_[number]) raise(err::kFileAlreadyOpen);
  std::FILE* f = detail::create_output(path);
  auto file = std::make_unique<OpenFile>();
  file->stream = f;
  file->output = true;
  files_[number] = std::move(file);
}

void FileTable::open_output_replacing(int number, const std::string& path) {
  check_number(number);
  if (files_[number]) raise(err::kFileAlreadyOpen);
  auto file = std::make_unique<OpenFile>();
  file->stream = detail::create_replacement(path, file->replacement);
  file->output = true;
  file->replacing = true;
  files_[number] = std::move(file);
}

void FileTable::print_number(int number, double value) {
  check_number(number);
  OpenFile* file = files_[number].get();
  if (file == nullptr) raise(err::kBadFileNumber);
  if (!file->output) raise_bad_file_mode();
  const std::string line = core::plain_number_text(value) + " \r\n";
  if (std::fwrite(line.data(), 1, line.size(), file->stream) != line.size()) {
    file->error_reported = true;
    raise(detail::write_error_code(errno));
  }
}

double FileTable::input_number(int number) {
  check_number(number);
  OpenFile* file = files_[number].get();
  if (file == nullptr) raise(err::kBadFileNumber);
  if (file->output) raise_bad_file_mode();
  StreamSource source(file->stream);
  const std::optional<std::string> text = detail::read_item_text(source);
  if (std::ferror(file->stream)) raise(err::kPathFileAccess);
  if (!text) raise(err::kInputPastEnd);
  return core::read_number(*text);
}

std::int16_t FileTable::input_int16(int number) {
  return to_int16(input_number(number));
}

void FileTable::close(int number) {
  if (number < 1 || number > kMaxFiles || !files_[number]) return;
  std::unique_ptr<OpenFile> file = std::move(files_[number]);
  const int code = file->finish();
  if (code != 0) raise(code);
}

void FileTable::close_all() noexcept {
  for (auto& slot : files_) {
    if (slot) {
      std::unique_ptr<OpenFile> file = std::move(slot);
      file->finish();
    }
  }
}

std::int16_t to_int16(double value) {
  // Rounded half to even without relying on the floating-point rounding mode.
  double rounded = std::floor(value);
  const double fraction = value - rounded;
  // An odd whole number is one whose half is not whole (halving a double is exact); said so
  // rather than with fmod, the one function that would link the maths library in.
  const bool odd = std::floor(rounded / 2.0) != rounded / 2.0;
  if (fraction > 0.5 || (fraction == 0.5 && odd)) rounded += 1.0;
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) raise(err::kOverflow);
  return static_cast<std::int16_t>(rounded);
}

}  // namespace tk
