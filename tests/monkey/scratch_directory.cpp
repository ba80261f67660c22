/*
 * Enters the temporary directory on construction and leaves it in the destructor's body, before
 * the member that owns the directory is destroyed.
 */
#include "tests/monkey/scratch_directory.h"

#include <system_error>

namespace monkey {

ScratchDirectory::ScratchDirectory() : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(dir_.path());
}

ScratchDirectory::~ScratchDirectory() {
  // With an error code a failed return does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
}

}  // namespace monkey
