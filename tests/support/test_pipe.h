#pragma once
// A pipe for tests that hand the program descriptors: both ends closed when it goes, either end
// closable early so that the reader sees the end of its input.

#include <unistd.h>

#include <gtest/gtest.h>

namespace testing_support {

struct Pipe {
  Pipe() {
    int fds[2];
    if (::pipe(fds) != 0) ADD_FAILURE() << "pipe";
    read_end = fds[0];
    write_end = fds[1];
  }
  ~Pipe() {
    close_read();
    close_write();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  void close_read() { close_end(read_end); }
  void close_write() { close_end(write_end); }

  int read_end = -1;
  int write_end = -1;

 private:
  static void close_end(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
};

}  // namespace testing_support
