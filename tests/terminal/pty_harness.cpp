/*
 * Forks a child onto the slave side of a new pseudo-terminal, runs the job there and gathers what
 * comes out of the master side into one PtyRun. Under the shell starter the child forks once more,
 * and the shell passes the job's end upwards as its own exit code. PtyDriver holds a reference to
 * the run's output, so the drive callback, the wait for the child and the final drain extend the
 * same string.
 */
#include "tests/terminal/pty_harness.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace tk::testing_support {
namespace {

std::uint64_t monotonic_ms() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
         static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
}

void write_text(int fd, std::string_view s) {
  [[maybe_unused]] const ssize_t n = write(fd, s.data(), s.size());
}

[[noreturn]] void run_job(const std::function<void()>& job) {
  rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
  setpgid(0, 0);
  tcsetpgrp(STDIN_FILENO, getpgrp());  // SIGTTOU is still ignored here
  signal(SIGTTOU, SIG_DFL);
  job();
  _exit(0);
}

// setsid has to come first: only a session leader that has no controlling terminal yet can take
// one with TIOCSCTTY.
void lead_session_on(int slave) {
  setsid();
  ioctl(slave, TIOCSCTTY, 0);
  dup2(slave, STDIN_FILENO);
  dup2(slave, STDOUT_FILENO);
  dup2(slave, STDERR_FILENO);
  if (slave > STDERR_FILENO) close(slave);
}

// The job started by the terminal itself: session leader, nobody above it in the session.
[[noreturn]] void run_alone(int slave, const std::function<void()>& job) {
  lead_session_on(slave);
  rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
  job();
  _exit(0);
}

// The job-control shell: session leader and owner of the terminal.
[[noreturn]] void run_shell(int slave, const std::function<void()>& job) {
  lead_session_on(slave);
  signal(SIGTTOU, SIG_IGN);
  const pid_t pid = fork();
  if (pid == 0) run_job(job);
  // Set here as well as in run_job, so the group exists whichever process runs first.
  setpgid(pid, pid);
  for (;;) {
    int st = 0;
    if (waitpid(pid, &st, WUNTRACED) < 0) _exit(127);
    if (WIFSTOPPED(st)) {
      // The shell is in the background now; without its ignored SIGTTOU this call would stop it
      // too. The settings are read before the job continues, so the marker shows what the job left
      // behind.
      tcsetpgrp(STDIN_FILENO, getpgrp());
      termios now{};
      tcgetattr(STDIN_FILENO, &now);
      const bool cooked = (now.c_lflag & ICANON) != 0 && (now.c_lflag & ECHO) != 0;
      write_text(STDOUT_FILENO, cooked ? kStoppedCooked : kStoppedRaw);
      // Foreground first, then SIGCONT, so that the job can change the line settings as soon as it
      // wakes.
      tcsetpgrp(STDIN_FILENO, pid);
      kill(-pid, SIGCONT);
      continue;
    }
    if (WIFEXITED(st)) _exit(WEXITSTATUS(st));
    // A job killed by SIGTERM (15) gives 143.
    if (WIFSIGNALED(st)) _exit(128 + WTERMSIG(st));
  }
}

}  // namespace

void PtyDriver::pump(int timeout_ms) {
  pollfd p{master_, POLLIN, 0};
  if (poll(&p, 1, timeout_ms) <= 0) return;
  char buf[4096];
  const ssize_t n = read(master_, buf, sizeof buf);
  if (n > 0) output_.append(buf, static_cast<std::size_t>(n));
}

bool PtyDriver::wait_for(std::string_view text, std::size_t from, int timeout_ms) {
  const std::uint64_t end = monotonic_ms() + static_cast<std::uint64_t>(timeout_ms);
  // Searches the collected output again after each read, so text split over two reads is still
  // found.
  while (output_.find(text, from) == std::string::npos) {
    if (monotonic_ms() >= end) return false;
    pump(20);
  }
  return true;
}

void PtyDriver::send(std::string_view bytes) {
  write_text(master_, bytes);
}

void PtyDriver::resize(int rows, int cols) {
  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(cols);
  ioctl(slave_, TIOCSWINSZ, &ws);
}

PtyRun run_in_pty(int rows, int cols, const std::function<void()>& job,
                  const std::function<void(PtyDriver&)>& drive, Starter starter) {
  PtyRun run;
  int master = -1, slave = -1;
  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(cols);
  if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) return run;
  tcgetattr(slave, &run.before);
  // The child's exit flushes whatever stdio holds: it must not be the test runner's output.
  std::fflush(nullptr);
  const pid_t shell = fork();
  if (shell == 0) {
    close(master);
    if (starter == Starter::Terminal) run_alone(slave, job);
    run_shell(slave, job);
  }
  PtyDriver driver(master, slave, run.output);
  if (drive) drive(driver);
  const std::uint64_t end = monotonic_ms() + 10000;
  int st = 0;
  for (;;) {
    // Keeps reading while it waits; a job that fills the terminal's buffer would otherwise block
    // and never end.
    driver.pump(10);
    const pid_t done = waitpid(shell, &st, WNOHANG);
    if (done == shell) break;
    if (monotonic_ms() >= end) {
      kill(shell, SIGKILL);
      waitpid(shell, &st, 0);
      // Marks a hang, so that run.status keeps its initial -1.
      st = -1;
      break;
    }
  }
  // What the job wrote before it ended may still be on its way through the terminal (the
  // kernel passes it on asynchronously): read until the terminal has been quiet for a while.
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  char buf[4096];
  for (pollfd p{master, POLLIN, 0}; poll(&p, 1, 50) > 0;) {
    const ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) break;
    run.output.append(buf, static_cast<std::size_t>(n));
  }
  if (st != -1 && WIFEXITED(st)) run.status = WEXITSTATUS(st);
  // The slave was kept open in this process so that the settings can still be read after the child
  // has gone.
  tcgetattr(slave, &run.after);
  close(master);
  close(slave);
  return run;
}

}  // namespace tk::testing_support
