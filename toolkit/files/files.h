#pragma once
// toolkit/files/: the numbered sequential files and the safe replacing write.
// Uses the toolkit's errors, core's number text and the terminal layer's signal-time removal.

// Sequential text files by file number, as the settings file uses them.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace tk {

class FileTable {
 public:
  static constexpr int kMaxFiles = 255;
  FileTable();
  ~FileTable();
  FileTable(const FileTable&) = delete;
  FileTable& operator=(const FileTable&) = delete;

  // The lowest unused file number (1..255); error 67 when every number is in use.
  int free_file() const;
  // Errors: 52 bad file number, 55 already open, 53 file not found, 75 path/file access error
  // (a directory or anything else that is not a regular file, no permission).
  void open_input(int number, const std::string& path);
  // The same, returning the error number instead of raising it (0 when the file is open): a
  // missing file is the ordinary case for a reader with a default, and not worth an unwinding.
  int open_input_or_error(int number, const std::string& path);
  // Creates or truncates the file. Error 75 when it cannot be created or written (61: disk full).
  void open_output(int number, const std::string& path);
  // Like open_output, but writes a temporary file in the same directory and renames it over
  // path only when close succeeds; on any failure path is left as it was. Only a regular file is
  // ever replaced, keeping its owner, group and permissions, and a symbolic link is followed only
  // when it, every link after it and the file it ends at belong to the effective user (see
  // replacement_target.h); anything else, and an existing file that may not be written, is
  // refused with error 75.
  void open_output_replacing(int number, const std::string& path);

  // Writes the number as a number line: sign position (space or "-"), the plain number text,
  // one space, CR LF.
  void print_number(int number, double value);
  // Reads one numeric item and converts it to a 16-bit integer (half to even; error 6 outside
  // -32768..32767). Error 62 at end of file.
  std::int16_t input_int16(int number);
  // Reads one numeric item as a double.
  double input_number(int number);

  // Closing a number that is not open is no error. The number is released even when the final
  // write-out fails (the error is raised after release: 61 disk full or 75).
  void close(int number);
  void close_all() noexcept;

 private:
  struct OpenFile;
  std::array<std::unique_ptr<OpenFile>, kMaxFiles + 1> files_;
};

// Number reading of an item's text, rounded half to even into 16 bits; error 6 when outside.
std::int16_t to_int16(double value);

}  // namespace tk
