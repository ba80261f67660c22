#pragma once
// Files that a fatal signal removes on its way out, such as the temporary file of a save in
// progress. The names are kept in static storage, so that the signal handler can unlink them
// without allocating or locking.

namespace tk::term {

// Registers the file name in the directory dir_fd (or AT_FDCWD). Returns the entry, or -1 when
// the name is too long or every entry is taken (then a signal leaves that file behind). dir_fd
// must stay open until the entry is forgotten.
int remove_at_fatal_signal(int dir_fd, const char* name);

// Forgets the entry (-1 is ignored): call it before renaming or removing the file.
void forget_removal(int entry);

// Unlinks every registered file and forgets it. Async-signal-safe.
void remove_registered_files();

}  // namespace tk::term
