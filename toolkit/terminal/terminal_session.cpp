#include "toolkit/terminal/terminal_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace tk {
namespace term {

const char kEnterScreenModes[] = "\x1b[?1049h\x1b[?25l\x1b[0m\x1b[?1000h\x1b[?1002h\x1b[?1006h";
const char kLeaveScreenModes[] = "\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[0m\x1b[?25h\x1b[?1049l";

namespace {

enum State : int { kNone, kActive, kSuspended };

constexpr std::array<int, 9> kFatalSignals = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGABRT,
                                              SIGSEGV, SIGBUS,  SIGFPE, SIGILL};

// Everything the signal handlers touch is set up before the handlers are installed.
std::atomic<int> g_state{kNone};
std::atomic<bool> g_has_session{false};
int g_in_fd = -1;
int g_out_fd = -1;
termios g_saved{};
termios g_raw{};
std::atomic<int> g_wake_read{-1};
std::atomic<int> g_wake_write{-1};
volatile sig_atomic_t g_resized = 0;
volatile sig_atomic_t g_resumed = 0;
struct sigaction g_old_fatal[kFatalSignals.size()];
struct sigaction g_old_tstp, g_old_cont, g_old_winch;
std::terminate_handler g_old_terminate = nullptr;
bool g_atexit_registered = false;
// The fatal-signal handlers run here, so that a stack overflow can still restore the terminal.
alignas(16) char g_signal_stack[64 * 1024];
bool g_own_signal_stack = false;

void wake() {
  const int fd = g_wake_write.load();
  if (fd >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(fd, &byte, 1);
  }
}

sigset_t signals_to_hold() {
  sigset_t set;
  sigemptyset(&set);
  for (const int sig : kFatalSignals) sigaddset(&set, sig);
  sigaddset(&set, SIGTSTP);
  sigaddset(&set, SIGCONT);
  return set;
}

// Leaves the screen modes and restores the line settings; next_state tells whether the session
// ends (kNone) or only pauses (kSuspended).
void leave(State next_state) {
  // No other handler may run in the middle, or it could find the work half done.
  const sigset_t hold = signals_to_hold();
  sigset_t old_mask;
  sigprocmask(SIG_BLOCK, &hold, &old_mask);
  int expected = kActive;
  if (g_state.compare_exchange_strong(expected, next_state)) {
    write_all(g_out_fd, kLeaveScreenModes, sizeof kLeaveScreenModes - 1);
    tcsetattr(g_in_fd, TCSADRAIN, &g_saved);
  } else if (expected == kSuspended && next_state == kNone) {
    g_state.store(kNone);
  }
  sigprocmask(SIG_SETMASK, &old_mask, nullptr);
}

// Switches the modes on again after a stop. Only the foreground process may change the line
// settings; a process continued in the background stays suspended until it is brought back.
void reenter() {
  const int state = g_state.load();
  if (state == kNone) return;
  if (tcgetpgrp(g_in_fd) != getpgrp()) return;
  tcsetattr(g_in_fd, TCSADRAIN, &g_raw);
  write_all(g_out_fd, kEnterScreenModes, sizeof kEnterScreenModes - 1);
  g_state.store(kActive);
  g_resumed = 1;
  wake();
}

void set_handler(int sig, void (*handler)(int), struct sigaction* old, int flags = 0) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART | flags;
  sigaction(sig, &sa, old);
}

// Uses the program's own alternate signal stack if it has one, else ours.
void install_signal_stack() {
  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0) return;
  stack_t ours{};
  ours.ss_sp = g_signal_stack;
  ours.ss_size = sizeof g_signal_stack;
  g_own_signal_stack = sigaltstack(&ours, nullptr) == 0;
}

void remove_signal_stack() {
  if (!g_own_signal_stack) return;
  stack_t off{};
  off.ss_flags = SS_DISABLE;
  sigaltstack(&off, nullptr);
  g_own_signal_stack = false;
}

void on_fatal_signal(int sig) {
  const int saved_errno = errno;
  leave(kNone);
  // Die of the same signal, so that the parent sees the right exit status.
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, nullptr);
  ::raise(sig);
  errno = saved_errno;
}

void on_stop(int) {
  const int saved_errno = errno;
  leave(kSuspended);
  struct sigaction dfl {
  }, mine{};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(SIGTSTP, &dfl, &mine);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  ::raise(SIGTSTP);  // stops here; SIGCONT's handler re-enters the screen
  sigaction(SIGTSTP, &mine, nullptr);
  errno = saved_errno;
}

void on_continue(int) {
  const int saved_errno = errno;
  reenter();
  errno = saved_errno;
}

void on_resize(int) {
  const int saved_errno = errno;
  g_resized = 1;
  wake();
  errno = saved_errno;
}

[[noreturn]] void on_terminate() {
  restore_terminal();
  if (g_old_terminate != nullptr) g_old_terminate();
  std::abort();
}

bool make_wake_pipe() {
  int fds[2];
  if (pipe(fds) != 0) return false;
  for (const int fd : fds) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  g_wake_read.store(fds[0]);
  g_wake_write.store(fds[1]);
  return true;
}

void close_wake_pipe() {
  const int w = g_wake_write.exchange(-1);
  const int r = g_wake_read.exchange(-1);
  if (w >= 0) close(w);
  if (r >= 0) close(r);
}

termios raw_from(const termios& saved) {
  termios t = saved;
  // ISIG stays on: Ctrl+C ends the program through the SIGINT handler, Ctrl+Z suspends it.
  t.c_iflag &=
      ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  t.c_cflag |= CS8;
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  return t;
}

}  // namespace

bool write_all(int fd, const char* bytes, unsigned long size) {
  int stalls = 0;
  while (size > 0) {
    const ssize_t n = write(fd, bytes, size);
    if (n > 0) {
      bytes += n;
      size -= static_cast<unsigned long>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && ++stalls < 50) {
      pollfd p{fd, POLLOUT, 0};
      poll(&p, 1, 100);
      continue;
    }
    return false;
  }
  return true;
}

bool enter_session(int in_fd, int out_fd) {
  if (g_has_session.load()) {
    errno = EBUSY;
    return false;
  }
  termios saved{};
  if (tcgetattr(in_fd, &saved) != 0) return false;
  if (!make_wake_pipe()) return false;
  g_in_fd = in_fd;
  g_out_fd = out_fd;
  g_saved = saved;
  g_raw = raw_from(saved);
  g_resized = 0;
  g_resumed = 0;
  g_has_session.store(true);

  install_signal_stack();
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    set_handler(kFatalSignals[i], on_fatal_signal, &g_old_fatal[i], SA_ONSTACK);
  }
  set_handler(SIGTSTP, on_stop, &g_old_tstp);
  set_handler(SIGCONT, on_continue, &g_old_cont);
  set_handler(SIGWINCH, on_resize, &g_old_winch);
  g_old_terminate = std::set_terminate(on_terminate);
  if (!g_atexit_registered) {
    std::atexit(restore_terminal);
    g_atexit_registered = true;
  }

  tcsetattr(in_fd, TCSADRAIN, &g_raw);
  g_state.store(kActive);
  write_all(out_fd, kEnterScreenModes, sizeof kEnterScreenModes - 1);
  return true;
}

void end_session() {
  if (!g_has_session.load()) return;
  restore_terminal();
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    sigaction(kFatalSignals[i], &g_old_fatal[i], nullptr);
  }
  sigaction(SIGTSTP, &g_old_tstp, nullptr);
  sigaction(SIGCONT, &g_old_cont, nullptr);
  sigaction(SIGWINCH, &g_old_winch, nullptr);
  std::set_terminate(g_old_terminate);
  remove_signal_stack();
  close_wake_pipe();
  g_has_session.store(false);
}

bool session_active() {
  return g_state.load() == kActive;
}

int wake_fd() {
  return g_wake_read.load();
}

SessionNews take_news() {
  const int fd = g_wake_read.load();
  if (fd >= 0) {
    char buf[64];
    while (read(fd, buf, sizeof buf) > 0) {
    }
  }
  SessionNews news;
  if (g_resized != 0) {
    g_resized = 0;
    news.resized = true;
  }
  if (g_resumed != 0) {
    g_resumed = 0;
    news.resumed = true;
  }
  return news;
}

}  // namespace term

void restore_terminal() {
  term::leave(term::kNone);
}

}  // namespace tk
