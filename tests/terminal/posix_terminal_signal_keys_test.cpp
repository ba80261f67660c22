// The terminal's signal keys are read by the program, not by the line settings: typed, Ctrl+C,
// Ctrl+\ and Ctrl+Z end or stop the program as the signals always did; inside a paste they are
// text, so that nothing after them reaches the shell.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/terminal/pty_harness.h"
#include "tests/terminal/terminal_restore_checks.h"
#include "toolkit/terminal/posix_terminal.h"

namespace tk {
namespace {

using testing_support::expect_line_settings_restored;
using testing_support::kEnter;
using testing_support::kLeave;
using testing_support::occurrences;
using testing_support::open_and_draw;
using testing_support::PtyDriver;
using testing_support::PtyRun;
using testing_support::run_in_pty;

const Event kQ = KeyEvent{Key::Char, 'q', {}};

// Reads events until q (exit 0); a paste seen on the way must hold `paste`, else exit 2.
// Exit 1 when the events run out first.
void read_until_q(const std::string& paste) {
  PosixTerminal* t = open_and_draw();
  for (;;) {
    const std::optional<Event> ev = t->next_event(5000);
    if (!ev) _exit(1);
    if (const auto* p = std::get_if<PasteEvent>(&*ev); p != nullptr && p->text != paste) _exit(2);
    if (*ev == kQ) break;
  }
  delete t;
  _exit(0);
}

// Sends bytes after the first frame; with then_q a q a little later.
PtyRun type_after_first_frame(const std::string& bytes, bool then_q,
                              const std::string& paste = {}) {
  return run_in_pty(
      25, 80, [paste] { read_until_q(paste); },
      [bytes, then_q](PtyDriver& d) {
        ASSERT_TRUE(d.wait_for("\x1b[?25h")) << "first frame";
        d.send(bytes);
        if (!then_q) return;
        d.pump(200);
        d.send("q");
      });
}

void expect_left_once_at_the_end(const PtyRun& run) {
  EXPECT_EQ(occurrences(run.output, kLeave), 1u);
  ASSERT_GE(run.output.size(), kLeave.size());
  EXPECT_EQ(run.output.substr(run.output.size() - kLeave.size()), kLeave) << "not restored last";
  expect_line_settings_restored(run);
}

TEST(PosixTerminalSignalKeys, TypedInterruptAndQuitEndTheProgramWithTheirSignals) {
  struct Case {
    const char* name;
    std::string bytes;
    int status;
  };
  const std::vector<Case> cases = {
      {"Ctrl+C", "\x03", 128 + SIGINT},
      {"Ctrl+\\", "\x1c", 128 + SIGQUIT},
      // The terminal saw the byte whatever the ESC before it.
      {"Alt+Ctrl+C", "\x1b\x03", 128 + SIGINT},
      // The keys before it are read first; nothing after it is.
      {"Ctrl+C after other keys", "12\x03q", 128 + SIGINT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PtyRun run = type_after_first_frame(c.bytes, false);
    EXPECT_EQ(run.status, c.status);
    expect_left_once_at_the_end(run);
  }
}

TEST(PosixTerminalSignalKeys, SignalKeysInsideAPasteArePastedTextAndNothingEnds) {
  const std::string text = "12\x03touch stolen\n\x1c\x1a";
  const PtyRun run = type_after_first_frame("\x1b[200~" + text + "\x1b[201~", true, text);
  EXPECT_EQ(run.status, 0) << "1: the events ran out, 2: the paste was not all there";
  EXPECT_EQ(run.output.find(testing_support::kStoppedCooked), std::string::npos);
  EXPECT_EQ(run.output.find(testing_support::kStoppedRaw), std::string::npos);
  expect_left_once_at_the_end(run);
}

// Ctrl+Z under a job-control shell stops the program with the terminal handed back, and the
// shell's continue brings the screen back; the keys typed meanwhile are read after it.
TEST(PosixTerminalSignalKeys, TypedSuspendStopsTheProgramUntilTheShellContinuesIt) {
  const PtyRun run = run_in_pty(
      25, 80,
      [] {
        PosixTerminal* t = open_and_draw();
        const bool redraw = t->next_event(5000) == std::optional<Event>(RedrawEvent{});
        const bool then_q = t->next_event(5000) == std::optional<Event>(kQ);
        delete t;
        _exit(redraw && then_q ? 0 : 1);
      },
      [](PtyDriver& d) {
        ASSERT_TRUE(d.wait_for("\x1b[?25h")) << "first frame";
        const std::size_t typed_at = d.output().size();
        d.send("\x1a");
        ASSERT_TRUE(d.wait_for(testing_support::kStoppedCooked, typed_at));
        ASSERT_TRUE(d.wait_for(kEnter, d.output().find(testing_support::kStoppedCooked)))
            << "not re-entered after the continue";
        d.send("q");
      });
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(occurrences(run.output, kLeave), 2u);
  EXPECT_EQ(run.output.substr(run.output.size() - kLeave.size()), kLeave);
  expect_line_settings_restored(run);
}

}  // namespace
}  // namespace tk
