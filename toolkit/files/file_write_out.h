#pragma once
// Finishing an output file: the buffered data is written out and the stream closed, and the
// error (if any) is reported as an errno value so that the caller can release the file number
// before raising.

#include <cstdio>
#include <string>

namespace tk::detail {

// Flushes, checks for write errors and closes f (always). Returns 0 or the errno of the failure.
int finish_write(std::FILE* f, bool sync);

// The error number for a failed write: 61 for a full disk or quota, else 75.
int write_error_code(int errno_value);

// Creates or truncates path for writing. Raises 75 (61 when the disk is full) on failure.
std::FILE* create_output(const std::string& path);

// A save under way: the temporary file beside the file it replaces.
struct Replacement {
  int dir_fd = -1;         // the directory of both files
  std::string name;        // the file replaced
  std::string temp_name;   // the temporary file
  int removal_entry = -1;  // the temporary file among those a fatal signal removes
};

// Creates the temporary file beside the file that path comes to (see replacement_target.h for
// which paths are followed and which refused), new and never through a link, with the owner,
// group and permissions of the file it replaces. Raises 75 (61 when the disk is full) on
// failure, leaving nothing behind.
std::FILE* create_replacement(const std::string& path, Replacement& replacement);

// Finishes the temporary file and renames it over the file it replaces. On failure the
// temporary file is removed, the old file is untouched, and the errno is returned. Closes f and
// the directory in every case.
int commit_replacement(std::FILE* f, Replacement& replacement);

// Test hook: the next finish_write fails with this errno after closing the stream (0: none).
void fail_next_write_out_for_testing(int errno_value);

}  // namespace tk::detail
