#pragma once
// A fresh temporary directory made the current directory for the lifetime of the object, so that
// the program's settings file is written there; the previous directory comes back afterwards.

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace monkey {

class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  std::filesystem::path previous_;
  test_support::TempDir dir_{"kestconv-monkey-"};
};

}  // namespace monkey
