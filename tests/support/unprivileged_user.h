#pragma once
// Permission bits do not stop root, and the tests often run as root (CI does): the parts that
// need the bits to count run as an unprivileged user.

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>

namespace test_support {

// "nobody" on most systems; any id without a home or a file of its own does.
inline constexpr uid_t kUnprivilegedId = 65534;

// Runs body as a user whom permission bits apply to: in this process for an ordinary user; for
// root in a child that first hands dir over to kUnprivilegedId and then takes on that id. What
// fails in the child is reported there and fails the test here.
inline void as_unprivileged_user(const std::filesystem::path& dir,
                                 const std::function<void()>& body) {
  if (::geteuid() != 0) {
    body();
    return;
  }
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0) << "fork failed";
  if (child == 0) {
    const bool dropped = ::chown(dir.c_str(), kUnprivilegedId, kUnprivilegedId) == 0 &&
                         ::setgroups(0, nullptr) == 0 && ::setgid(kUnprivilegedId) == 0 &&
                         ::setuid(kUnprivilegedId) == 0 && ::geteuid() == kUnprivilegedId;
    if (!dropped) {
      ADD_FAILURE() << "could not become user " << kUnprivilegedId;
    } else {
      try {
        body();
      } catch (const std::exception& e) {
        ADD_FAILURE() << "uncaught: " << e.what();
      }
    }
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the part run as user " << kUnprivilegedId << " failed (its report is above)";
}

}  // namespace test_support
