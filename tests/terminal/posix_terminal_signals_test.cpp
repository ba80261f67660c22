// Every signal that would end the program goes through the one restore path and ends it with
// that signal's status; SIGPIPE and SIGXFSZ are ignored so that the write meeting them fails
// with an error the program handles; a save that a signal interrupts leaves no temporary file.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/screen_frames.h"
#include "tests/support/temp_dir.h"
#include "tests/terminal/pty_harness.h"
#include "tests/terminal/terminal_restore_checks.h"
#include "toolkit/errors.h"
#include "toolkit/files/files.h"
#include "toolkit/terminal/posix_terminal.h"
#include "toolkit/terminal/terminal_session.h"

namespace tk {
namespace {

using testing_support::expect_line_settings_restored;
using testing_support::g_open_terminal;
using testing_support::kEnter;
using testing_support::kLeave;
using testing_support::occurrences;
using testing_support::open_and_draw;
using testing_support::PtyRun;
using testing_support::run_in_pty;

// The screen was entered and drawn, then left exactly once at the very end, with the line
// settings as they were before.
void expect_restored_at_the_end(const PtyRun& run) {
  const std::string& out = run.output;
  const auto entered = out.find(kEnter);
  ASSERT_NE(entered, std::string::npos) << "never entered";
  EXPECT_NE(out.find("\x1b[2J", entered), std::string::npos) << "no frame drawn";
  EXPECT_EQ(occurrences(out, kLeave), 1u);
  ASSERT_GE(out.size(), kLeave.size());
  EXPECT_EQ(out.substr(out.size() - kLeave.size()), kLeave) << "not restored last";
  expect_line_settings_restored(run);
}

struct SignalCase {
  std::string name;
  int number;
};

// Every catchable signal whose default action ends a process, bar the two that are ignored.
std::vector<SignalCase> fatal_signals() {
  std::vector<SignalCase> cases = {
      {"SIGHUP", SIGHUP},       {"SIGINT", SIGINT},   {"SIGQUIT", SIGQUIT},
      {"SIGILL", SIGILL},       {"SIGTRAP", SIGTRAP}, {"SIGABRT", SIGABRT},
      {"SIGBUS", SIGBUS},       {"SIGFPE", SIGFPE},   {"SIGUSR1", SIGUSR1},
      {"SIGSEGV", SIGSEGV},     {"SIGUSR2", SIGUSR2}, {"SIGALRM", SIGALRM},
      {"SIGTERM", SIGTERM},     {"SIGXCPU", SIGXCPU}, {"SIGVTALRM", SIGVTALRM},
      {"SIGPROF", SIGPROF},     {"SIGSYS", SIGSYS},
#ifdef SIGSTKFLT
      {"SIGSTKFLT", SIGSTKFLT},
#endif
#ifdef SIGIO
      {"SIGIO", SIGIO},
#endif
#ifdef SIGPWR
      {"SIGPWR", SIGPWR},
#endif
  };
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) {
    cases.push_back({"SIGRTMIN+" + std::to_string(sig - SIGRTMIN), sig});
  }
  return cases;
}

TEST(PosixTerminalSignals, EveryFatalSignalRestoresTheTerminalAndEndsWithItsStatus) {
  for (const SignalCase& c : fatal_signals()) {
    SCOPED_TRACE(c.name);
    const int sig = c.number;
    const PtyRun run = run_in_pty(25, 80, [sig] {
      open_and_draw();
      ::raise(sig);
      _exit(99);  // the signal did not end the process
    });
    EXPECT_EQ(run.status, 128 + sig);
    expect_restored_at_the_end(run);
  }
}

TEST(PosixTerminalSignals, PipeAndFileSizeSignalsAreIgnoredAndTheScreenStays) {
  const PtyRun run = run_in_pty(25, 80, [] {
    open_and_draw();
    ::raise(SIGPIPE);
    ::raise(SIGXFSZ);
    // A write to a pipe nobody reads fails with EPIPE instead of ending the program.
    int fds[2];
    if (::pipe(fds) != 0) _exit(2);
    ::close(fds[0]);
    const bool failed_with_epipe = ::write(fds[1], "x", 1) < 0 && errno == EPIPE;
    // Still in the screen modes: a second frame is drawn.
    g_open_terminal->present(testing_support::desktop_with_window());
    delete g_open_terminal;
    _exit(failed_with_epipe ? 0 : 3);
  });
  EXPECT_EQ(run.status, 0);
  expect_restored_at_the_end(run);
}

class PosixTerminalSaveTest : public ::testing::Test {
 protected:
  void SetUp() override { test_support::write_bytes(file_, "old settings\r\n"); }

  test_support::TempDir dir_{"kc-signal-save-"};
  const std::string file_ = (dir_.path() / "kestconv.ini").string();
};

TEST_F(PosixTerminalSaveTest, AFatalSignalDuringASaveRemovesTheTemporaryFile) {
  for (const int sig : {SIGTERM, SIGHUP, SIGUSR1, SIGRTMIN}) {
    SCOPED_TRACE(sig);
    const std::string file = file_;
    const PtyRun run = run_in_pty(25, 80, [sig, file] {
      open_and_draw();
      auto* files = new FileTable;  // left open, as the signal finds it
      files->open_output_replacing(1, file);
      files->print_number(1, 15);
      ::raise(sig);
      _exit(99);
    });
    EXPECT_EQ(run.status, 128 + sig);
    expect_restored_at_the_end(run);
    EXPECT_EQ(dir_.entries(), std::vector<std::string>{"kestconv.ini"});
    EXPECT_EQ(test_support::read_bytes(file_), "old settings\r\n");
  }
}

// With the file size limit at 0 the save's write-out fails (SIGXFSZ is ignored), and the old
// file and the program stay.
TEST_F(PosixTerminalSaveTest, ASaveBeyondTheFileSizeLimitFailsAndTheProgramGoesOn) {
  const std::string file = file_;
  const PtyRun run = run_in_pty(25, 80, [file] {
    open_and_draw();
    const rlimit none{0, RLIM_INFINITY};
    if (::setrlimit(RLIMIT_FSIZE, &none) != 0) _exit(2);
    int error = 0;
    {
      FileTable files;
      files.open_output_replacing(1, file);
      files.print_number(1, 15);
      try {
        files.close(1);
      } catch (const RunTimeError& e) {
        error = e.code();
      }
    }
    delete g_open_terminal;
    _exit(error == err::kPathFileAccess ? 0 : 3);
  });
  EXPECT_EQ(run.status, 0);
  expect_restored_at_the_end(run);
  EXPECT_EQ(dir_.entries(), std::vector<std::string>{"kestconv.ini"});
  EXPECT_EQ(test_support::read_bytes(file_), "old settings\r\n");
}

}  // namespace
}  // namespace tk
