#include "toolkit/terminal/terminal_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "toolkit/terminal/removal_at_fatal_signal.h"

namespace tk {
namespace term {

const char kEnterScreenModes[] =
    "\x1b[?1049h\x1b[?25l\x1b[0m\x1b[?1000h\x1b[?1002h\x1b[?1006h\x1b[?2004h";
const char kLeaveScreenModes[] =
    "\x1b[?2004l\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[0m\x1b[?25h\x1b[?1049l";

namespace {

enum State : int { kNone, kActive, kSuspended };

// Every signal whose default action ends the process, except SIGPIPE and SIGXFSZ (ignored, so
// that the write that meets them fails with an error the caller handles). The real-time signals
// are added at run time, as only then are their numbers known; SIGKILL and SIGSTOP cannot be
// caught.
constexpr int kNamedFatalSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT,   SIGBUS,  SIGFPE, SIGUSR1,
    SIGSEGV,   SIGUSR2, SIGALRM, SIGTERM, SIGXCPU, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGIO
    SIGIO,
#elif defined(SIGPOLL)
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGEMT
    SIGEMT,
#endif
};
constexpr int kIgnoredSignals[] = {SIGPIPE, SIGXFSZ};
// Above every signal number the system has (64 on Linux).
constexpr int kSignalSlots = 129;

// Everything the signal handlers touch is set up before the handlers are installed.
std::atomic<int> g_state{kNone};
std::atomic<bool> g_has_session{false};
int g_in_fd = -1;
int g_out_fd = -1;
termios g_saved{};
termios g_raw{};
SignalKeys g_signal_keys;
std::atomic<int> g_wake_read{-1};
std::atomic<int> g_wake_write{-1};
volatile sig_atomic_t g_resized = 0;
volatile sig_atomic_t g_resumed = 0;
// The fatal signals handled in this session, and the dispositions they had before it.
int g_fatal[kSignalSlots];
int g_fatal_count = 0;
sigset_t g_hold_set;
struct sigaction g_old_action[kSignalSlots];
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

void list_fatal_signals() {
  g_fatal_count = 0;
  for (const int sig : kNamedFatalSignals) g_fatal[g_fatal_count++] = sig;
#if defined(SIGRTMIN) && defined(SIGRTMAX)
  for (int sig = SIGRTMIN; sig <= SIGRTMAX && sig < kSignalSlots; ++sig)
    g_fatal[g_fatal_count++] = sig;
#endif
  sigemptyset(&g_hold_set);
  for (int i = 0; i < g_fatal_count; ++i) sigaddset(&g_hold_set, g_fatal[i]);
  sigaddset(&g_hold_set, SIGTSTP);
  sigaddset(&g_hold_set, SIGCONT);
}

sigset_t signals_to_hold() {
  return g_hold_set;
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

void set_handler(int sig, void (*handler)(int), struct sigaction* old, int flags = 0,
                 const sigset_t* mask = nullptr) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  if (mask != nullptr) {
    sa.sa_mask = *mask;
  } else {
    sigemptyset(&sa.sa_mask);
  }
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
  remove_registered_files();
  leave(kNone);
  // Die of the same signal, so that the parent sees the right exit status: with the default
  // action back, the signal is raised and let through at once (the handler's mask holds it).
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, nullptr);
  ::raise(sig);
  sigset_t just_this;
  sigemptyset(&just_this);
  sigaddset(&just_this, sig);
  sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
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
  // Run straight by its terminal (xterm -e, a tmux pane's command) the process group has no
  // shell to continue it, and the kernel discards the stop: no SIGCONT comes, so the screen
  // is taken back here rather than left while the program runs on unseen.
  if (g_state.load() == kSuspended) reenter();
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
  remove_registered_files();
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
  // With ISIG on, a Ctrl+C byte inside a paste would end the program before it could read it,
  // and the shell would run the rest of the paste; the keys are acted on as they are read.
  t.c_iflag &=
      ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN | ISIG);
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  t.c_cflag |= CS8;
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  return t;
}

SignalKeys signal_keys_of(const termios& saved) {
  SignalKeys keys;
  if ((saved.c_lflag & ISIG) == 0) return keys;
  const auto key = [&](int slot) {
    const cc_t c = saved.c_cc[slot];
    return c == _POSIX_VDISABLE ? -1 : static_cast<int>(c);
  };
  keys.interrupt = key(VINTR);
  keys.quit = key(VQUIT);
  keys.suspend = key(VSUSP);
  return keys;
}

}  // namespace

SignalKeys signal_keys() {
  return g_signal_keys;
}

void send_signal_of_key(int sig) {
  // The whole job, as the terminal signals it: a shell script that started the program stops or
  // ends with it.
  if (kill(0, sig) != 0) ::raise(sig);
}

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
  g_signal_keys = signal_keys_of(saved);
  g_resized = 0;
  g_resumed = 0;
  g_has_session.store(true);

  install_signal_stack();
  list_fatal_signals();
  for (int i = 0; i < g_fatal_count; ++i) {
    const int sig = g_fatal[i];
    set_handler(sig, on_fatal_signal, &g_old_action[sig], SA_ONSTACK, &g_hold_set);
  }
  for (const int sig : kIgnoredSignals) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(sig, &ignore, &g_old_action[sig]);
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
  for (int i = 0; i < g_fatal_count; ++i) sigaction(g_fatal[i], &g_old_action[g_fatal[i]], nullptr);
  for (const int sig : kIgnoredSignals) sigaction(sig, &g_old_action[sig], nullptr);
  sigaction(SIGTSTP, &g_old_tstp, nullptr);
  sigaction(SIGCONT, &g_old_cont, nullptr);
  sigaction(SIGWINCH, &g_old_winch, nullptr);
  std::set_terminate(g_old_terminate);
  remove_signal_stack();
  close_wake_pipe();
  g_signal_keys = SignalKeys{};
  g_has_session.store(false);
}

bool session_active() {
  return g_state.load() == kActive;
}

int wake_fd() {
  return g_wake_read.load();
}

bool news_waiting() {
  return g_resized != 0 || g_resumed != 0;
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
