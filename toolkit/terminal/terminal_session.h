#pragma once
// The terminal's lifetime: raw mode, the alternate screen, mouse reporting and the hidden cursor
// are switched on together and off together. The one restore function runs on normal exit, on
// the program's End, on an uncaught error (std::terminate) and from the handler of every signal
// whose default action ends the process (the real-time ones included), which then removes the
// files registered in removal_at_fatal_signal.h and ends the process of that same signal.
// SIGPIPE and SIGXFSZ are ignored for the session, so that a write meeting them fails with an
// error the caller handles; SIGTSTP/SIGCONT leave and re-enter the screen; SIGWINCH is reported.
// The terminal's signal keys are off for the session, so that a Ctrl+C inside a paste is text
// and not a signal that lets the shell read the rest; the program reads them as keys and sends
// their signals itself (send_signal_of_key).

namespace tk {

// Puts the terminal back as the program found it: mouse reporting off, colours reset, cursor
// shown, main screen back, line settings restored. Safe to call more than once, from a signal
// handler (it only writes precomputed bytes and calls tcsetattr), and when the terminal was
// never taken over (then it does nothing).
void restore_terminal();

namespace term {

// The bytes that switch the screen modes on, and off again (part of restore_terminal).
extern const char kEnterScreenModes[];
extern const char kLeaveScreenModes[];

// Takes over the terminal on in_fd (input, line settings) and out_fd (output) and installs the
// handlers. Returns false (errno set) when in_fd is no terminal or a second session is asked
// for; nothing has changed then.
bool enter_session(int in_fd, int out_fd);

// restore_terminal, then the previous signal handlers back. No-op without a session.
void end_session();

// True while the screen modes are on; false before, after, and while stopped by SIGTSTP (then
// nothing may be written).
bool session_active();

// Readable whenever a signal has left news (resize, resume); -1 without a session.
int wake_fd();
// Drains wake_fd and tells what happened since the last call.
struct SessionNews {
  bool resized = false;
  bool resumed = false;  // the screen was re-entered after a stop: everything must be redrawn
};
SessionNews take_news();
// A resize or resume waits to be taken (cheaper than take_news when nothing happened).
bool news_waiting();

// The bytes that the line settings found at the start made signal keys (interrupt, quit,
// suspend); -1 where there is none, as when those settings had the signal keys off already.
struct SignalKeys {
  int interrupt = -1;
  int quit = -1;
  int suspend = -1;
};
SignalKeys signal_keys();

// What the terminal did at a signal key: the foreground job, the program's process group, gets
// the signal. Its handler then restores the terminal and ends or stops the program as before.
// What was typed after the key is still read afterwards, by the program or by the shell, as it
// was with the terminal's signal keys on.
void send_signal_of_key(int sig);

// Writes all of bytes to fd, retrying after partial writes and interruptions. Async-signal-safe.
bool write_all(int fd, const char* bytes, unsigned long size);

}  // namespace term
}  // namespace tk
