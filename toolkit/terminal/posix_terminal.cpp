#include "toolkit/terminal/posix_terminal.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#ifdef __linux__
#include <sys/syscall.h>
#endif
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "toolkit/terminal/clipboard.h"
#include "toolkit/terminal/input_parser.h"
#include "toolkit/terminal/terminal_capabilities.h"
#include "toolkit/terminal/terminal_session.h"

namespace tk {

bool PosixTerminal::standard_streams_are_terminals() {
  return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
}

PosixTerminal::PosixTerminal() : PosixTerminal(term::detect_render_options()) {}

PosixTerminal::PosixTerminal(RenderOptions options)
    : in_fd_(STDIN_FILENO),
      out_fd_(STDOUT_FILENO),
      renderer_(options),
      can_copy_(term::detect_clipboard()) {
  if (!term::enter_session(in_fd_, out_fd_)) {
    throw std::runtime_error(std::string("cannot use the terminal: ") + std::strerror(errno));
  }
  const term::SignalKeys keys = term::signal_keys();
  const int bytes[] = {keys.interrupt, keys.quit, keys.suspend};
  const int signals[] = {SIGINT, SIGQUIT, SIGTSTP};
  for (std::size_t i = 0; i < signal_keys_.size(); ++i) {
    if (bytes[i] >= 0 && bytes[i] < 0x80 && bytes[i] != 0x1B) {
      signal_keys_[i] = {term::ascii_key(static_cast<std::uint8_t>(bytes[i])), signals[i]};
      signal_key_kinds_ |= std::uint32_t{1} << static_cast<unsigned>(signal_keys_[i].key.key);
    }
  }
  read_terminal_size();
  redraw();
}

PosixTerminal::~PosixTerminal() {
  leave();
}

void PosixTerminal::leave() {
  flush();
  term::end_session();
}

void PosixTerminal::present(const Frame& frame) {
  if (last_frame_) {
    // The rows left out are unchanged since the frame before: only the touched ones are kept.
    frame.touched.for_each([&](int row) {
      if (row < kScreenRows)
        std::memcpy(last_frame_->grid.row_cells(row), frame.grid.row_cells(row),
                    sizeof(Cell) * kScreenCols);
    });
    last_frame_->cursor_visible = frame.cursor_visible;
    last_frame_->cursor_row = frame.cursor_row;
    last_frame_->cursor_col = frame.cursor_col;
  } else {
    last_frame_ = frame;
  }
  if (!placement_.too_small && term::session_active()) {
    renderer_.render(frame, out_);
  } else {
    // The frames not sent meanwhile named only their own changes: the next one sent is drawn
    // in full (as the way back from a stop or a too-small terminal draws it anyway).
    renderer_.invalidate();
  }
  flush();
}

void PosixTerminal::bell() {
  out_ += '\a';
}

void PosixTerminal::refresh() {
  renderer_.forget_terminal();
  redraw();
}

void PosixTerminal::copy_to_clipboard(std::string_view text) {
  if (can_copy_) out_ += term::clipboard_bytes(text, renderer_.options().utf8);
}

std::uint64_t PosixTerminal::now_ms() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
         static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
}

void PosixTerminal::read_terminal_size() {
  winsize ws{};
  if (ioctl(out_fd_, TIOCGWINSZ, &ws) != 0) ws = winsize{};
  placement_ = place_screen(ws.ws_row, ws.ws_col);
  renderer_.set_offset(screen_offset(placement_));
}

// After a resize or resume the terminal's contents are unknown: clear and draw everything.
void PosixTerminal::redraw() {
  renderer_.invalidate();
  if (!term::session_active()) return;
  if (placement_.too_small) {
    out_ += enlarge_notice_bytes(placement_);
    renderer_.assume_cursor_hidden();
  } else if (last_frame_) {
    out_ += renderer_.render(*last_frame_);
  }
  flush();
}

static_assert(static_cast<unsigned>(Key::F12) < 32, "every Key has its bit in signal_key_kinds_");

int PosixTerminal::signal_of(const Event& ev) const {
  const auto* key = std::get_if<KeyEvent>(&ev);
  if (key == nullptr || (signal_key_kinds_ >> static_cast<unsigned>(key->key) & 1U) == 0) return 0;
  // With Alt (an ESC before the byte) too: the terminal saw the byte whatever came before it.
  KeyEvent plain = *key;
  plain.mods.alt = false;
  for (const SignalKey& s : signal_keys_) {
    if (s.signal != 0 && plain == s.key) return s.signal;
  }
  return 0;
}

bool PosixTerminal::take_decoded(std::optional<Event>& ev) {
  if (decoder_.idle()) return false;
  while (Event* first = decoder_.front(decoder_.awaits_time() ? now_ms() : 0)) {
    if (const int sig = signal_of(*first)) {
      decoder_.pop();
      flush();
      term::send_signal_of_key(sig);
      continue;  // resumed after a stop: the news of it comes with the next look
    }
    if (placement_.too_small) {
      // Ctrl+L is the one key a too-small terminal answers: the notice is drawn again over
      // whatever another process wrote. The screen's own keys wait for a screen.
      const bool ctrl_l = *first == Event{KeyEvent{Key::Char, 'l', Modifiers{false, false, true}}};
      decoder_.pop();
      if (ctrl_l) refresh();
      continue;
    }
    if (auto* mouse = std::get_if<MouseEvent>(first)) {
      const auto mapped = to_screen(placement_, *mouse);
      if (!mapped) {
        decoder_.pop();
        continue;
      }
      *mouse = *mapped;
    }
    ev.emplace(std::move(*first));
    decoder_.pop();
    return true;
  }
  return false;
}

// A zero timeout asks what has already arrived: it still looks once at the input (bytes the
// kernel holds count as arrived) but sends nothing, so that a batch of events costs no writes;
// the bells it rang go out with its frame or before the next wait.
std::optional<Event> PosixTerminal::next_event(int timeout_ms) {
  // Every return gives this one object, so that the event is moved only once, out of the
  // decoder's queue.
  std::optional<Event> ev;
  // The clock is read only where an answer depends on it: a wait with a limit, or bytes that
  // wait for their end.
  const std::uint64_t start = timeout_ms > 0 ? now_ms() : 0;
  bool looked = false;
  for (;;) {
    // Most looks find the decoder idle; they cost no call.
    if (!decoder_.idle() && take_decoded(ev)) return ev;
    if (exhausted_) return ev;
    if (timeout_ms != 0) flush();
    const bool decoder_waits = decoder_.awaits_time();
    const std::uint64_t now = timeout_ms > 0 || decoder_waits ? now_ms() : 0;
    int wait = -1;
    if (timeout_ms >= 0) {
      const std::uint64_t elapsed = timeout_ms > 0 ? now - start : 0;
      if (elapsed >= static_cast<std::uint64_t>(timeout_ms) && looked) return ev;
      wait = elapsed >= static_cast<std::uint64_t>(timeout_ms)
                 ? 0
                 : static_cast<int>(static_cast<std::uint64_t>(timeout_ms) - elapsed);
    }
    if (decoder_waits) {
      const int esc_wait = decoder_.timeout_ms(now);
      if (esc_wait >= 0 && (wait < 0 || esc_wait < wait)) wait = esc_wait;
    }

    pollfd fds[2] = {{in_fd_, POLLIN, 0}, {term::wake_fd(), POLLIN, 0}};
    const int ready = poll(fds, 2, wait);
    looked = true;
    if (ready < 0 && errno != EINTR) {
      exhausted_ = true;
      continue;
    }
    // The wake pipe is drained only when a signal has left something in it.
    if (fds[1].revents != 0 || term::news_waiting()) {
      const term::SessionNews news = term::take_news();
      if (news.resized || news.resumed) {
        // Re-entering the screen hid the cursor.
        if (news.resumed) renderer_.assume_cursor_hidden();
        read_terminal_size();
        redraw();
        ev.emplace(RedrawEvent{});
        return ev;
      }
    }
    if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      read_input();
    } else if (timeout_ms == 0 && decoder_.idle()) {
      // The look after a batch's event, the commonest: nothing more has come.
      return ev;
    }
  }
}

void PosixTerminal::read_input() {
  char buf[4096];
  const ssize_t n = read(in_fd_, buf, sizeof buf);
  if (n > 0) {
    decoder_.feed(std::string_view(buf, static_cast<std::size_t>(n)), now_ms());
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    exhausted_ = true;  // the terminal has gone
  }
}

namespace {

// The signal mask as the kernel takes it: on Linux the system call itself, which costs a third of
// the C library's wrapper (that one also keeps the library's own signals out of any mask), and a
// frame changes the mask twice.
void change_signal_mask(int how, const sigset_t* set, sigset_t* old) {
#ifdef __linux__
  syscall(SYS_rt_sigprocmask, how, set, old, _NSIG / 8);
#else
  sigprocmask(how, set, old);
#endif
}

}  // namespace

// The frame is sent in one write so that a slow terminal never shows half of it; a stop
// signal is held back meanwhile so that its restore bytes cannot land inside a sequence.
void PosixTerminal::flush() {
  if (out_.empty()) return;
  if (term::session_active()) {
    static const sigset_t hold = [] {
      sigset_t set;
      sigemptyset(&set);
      sigaddset(&set, SIGTSTP);
      sigaddset(&set, SIGCONT);
      sigaddset(&set, SIGWINCH);
      return set;
    }();
    sigset_t old;
    change_signal_mask(SIG_BLOCK, &hold, &old);
    if (!term::write_all(out_fd_, out_.data(), out_.size())) exhausted_ = true;
    change_signal_mask(SIG_SETMASK, &old, nullptr);
  }
  out_.clear();
}

}  // namespace tk
