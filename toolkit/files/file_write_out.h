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

// Creates the temporary file next to path (following a symbolic link to its target) that
// replaces it on commit. Raises 75 (61 when the disk is full) on failure.
std::FILE* create_replacement(const std::string& path, std::string& temp_path,
                              std::string& target_path);

// Finishes the temporary file and renames it over target_path. On failure the temporary file is
// removed, target_path is untouched, and the errno is returned. Closes f in every case.
int commit_replacement(std::FILE* f, const std::string& temp_path, const std::string& target_path);

// Test hook: the next finish_write fails with this errno after closing the stream (0: none).
void fail_next_write_out_for_testing(int errno_value);

}  // namespace tk::detail
