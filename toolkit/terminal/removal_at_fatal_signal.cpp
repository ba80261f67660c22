#include "toolkit/terminal/removal_at_fatal_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <iterator>

namespace tk::term {
namespace {

enum EntryState : int { kFree, kFilling, kArmed };

struct Entry {
  std::atomic<int> state{kFree};
  int dir_fd = AT_FDCWD;
  char name[NAME_MAX + 1] = {};
};

// One save runs at a time; a few entries leave room for files opened side by side.
Entry g_entries[8];

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the states");

}  // namespace

int remove_at_fatal_signal(int dir_fd, const char* name) {
  const std::size_t length = std::strlen(name);
  if (length == 0 || length > NAME_MAX) return -1;
  for (int i = 0; i < static_cast<int>(std::size(g_entries)); ++i) {
    Entry& e = g_entries[i];
    int expected = kFree;
    if (!e.state.compare_exchange_strong(expected, kFilling)) continue;
    e.dir_fd = dir_fd;
    std::memcpy(e.name, name, length + 1);
    // Only a complete entry is seen by the handler.
    e.state.store(kArmed);
    return i;
  }
  return -1;
}

void forget_removal(int entry) {
  if (entry < 0 || entry >= static_cast<int>(std::size(g_entries))) return;
  g_entries[entry].state.store(kFree);
}

void remove_registered_files() {
  for (Entry& e : g_entries) {
    int expected = kArmed;
    if (e.state.compare_exchange_strong(expected, kFilling)) {
      ::unlinkat(e.dir_fd, e.name, 0);
      e.state.store(kFree);
    }
  }
}

}  // namespace tk::term
