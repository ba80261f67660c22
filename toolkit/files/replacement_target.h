#pragma once
// Where a save may put its file. The save only ever replaces a regular file, and follows a
// symbolic link only when the link and every link after it, and the file they end at, belong to
// the user the program runs as (its effective user id), and each link has a single name:
// otherwise anyone who may write the current directory could make the save replace any file on
// the system.

#include <sys/stat.h>

#include <string>

namespace tk::detail {

struct ReplacementTarget {
  int dir_fd = -1;   // the directory that holds the file (the caller closes it)
  std::string name;  // the file's name in that directory
  bool exists = false;
  struct stat status {};  // the existing file's, when exists
};

// Walks path one name at a time, each directory opened without following links, so that the
// directory found is the one the checks were made on. Missing names are fine only at the end and
// only when no link named them (a new file; a link that leads nowhere is refused). Raises 75
// when path ends at anything other than a regular file, at a link that is not followed, in a
// loop of links, or at a file that may not be written.
ReplacementTarget find_replacement_target(const std::string& path);

}  // namespace tk::detail
