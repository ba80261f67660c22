// The terminal is handed back intact on every way out of the program. Each case runs the
// real terminal in a pseudo-terminal and reads everything it wrote.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "tests/support/screen_frames.h"
#include "tests/terminal/pty_harness.h"
#include "tests/terminal/terminal_restore_checks.h"
#include "toolkit/application/application.h"
#include "toolkit/application/run_program.h"
#include "toolkit/errors.h"
#include "toolkit/forms/window_module.h"
#include "toolkit/terminal/posix_terminal.h"
#include "toolkit/terminal/terminal_session.h"

namespace tk {
namespace {

using testing_support::expect_line_settings_restored;
using testing_support::kEnter;
using testing_support::kLeave;
using testing_support::occurrences;
using testing_support::open_and_draw;
using testing_support::PtyRun;
using testing_support::run_in_pty;

[[noreturn]] void throw_run_time_error() {
  throw std::runtime_error("Overflow");
}
// An error that nothing catches; noexcept so that no test framework above can catch it.
void end_with_uncaught_error() noexcept {
  throw_run_time_error();
}

volatile bool g_never = false;

// Deep enough to overflow any stack; the work after the call keeps it from becoming a loop.
[[gnu::noinline]] int overflow_the_stack(int depth) {
  volatile char frame[512];
  frame[0] = static_cast<char>(depth);
  if (g_never) return 0;
  return overflow_the_stack(depth + 1) + frame[0];
}

// The screen modes were entered, the frame drawn, and the last screen-mode bytes are the
// restore sequence, sent once.
void expect_restored_last(const PtyRun& run, bool output_ends_with_restore) {
  const std::string& out = run.output;
  const auto entered = out.rfind(kEnter);
  ASSERT_NE(entered, std::string::npos) << "never entered";
  const auto left = out.rfind(kLeave);
  ASSERT_NE(left, std::string::npos) << "never restored";
  EXPECT_GT(left, entered);
  EXPECT_NE(out.find("\x1b[2J", entered), std::string::npos) << "no frame drawn";
  EXPECT_EQ(occurrences(out, kLeave), 1u);
  if (output_ends_with_restore) {
    EXPECT_EQ(out.substr(out.size() - std::min(out.size(), kLeave.size())), kLeave);
  }
  // Whatever follows (an error message) switches nothing on again.
  const std::string after = out.substr(left + kLeave.size());
  EXPECT_EQ(after.find("\x1b[?"), std::string::npos);
}

struct ExitCase {
  const char* name;
  void (*job)();
  int status;  // exit code, or 128 + signal
  bool ends_with_restore = true;
};

TEST(PosixTerminalExit, EveryWayOutRestoresTheTerminal) {
  const std::vector<ExitCase> cases = {
      {"destructor",
       [] {
         delete open_and_draw();
         _exit(0);
       },
       0},
      {"exit() with the terminal still open",
       [] {
         open_and_draw();
         std::exit(3);
       },
       3},
      {"the program's End: restore, twice, then exit",
       [] {
         open_and_draw();
         restore_terminal();
         restore_terminal();
         std::exit(0);
       },
       0},
      {"uncaught run-time error",
       [] {
         open_and_draw();
         end_with_uncaught_error();
       },
       128 + SIGABRT, false},
      {"SIGINT",
       [] {
         open_and_draw();
         ::raise(SIGINT);
       },
       128 + SIGINT},
      {"SIGTERM",
       [] {
         open_and_draw();
         ::raise(SIGTERM);
       },
       128 + SIGTERM},
      {"SIGHUP",
       [] {
         open_and_draw();
         ::raise(SIGHUP);
       },
       128 + SIGHUP},
      {"SIGQUIT",
       [] {
         open_and_draw();
         ::raise(SIGQUIT);
       },
       128 + SIGQUIT},
      {"SIGABRT",
       [] {
         open_and_draw();
         std::abort();
       },
       128 + SIGABRT},
      {"SIGSEGV",
       [] {
         open_and_draw();
         ::raise(SIGSEGV);
       },
       128 + SIGSEGV},
      {"stack overflow",
       [] {
         open_and_draw();
         _exit(overflow_the_stack(0));
       },
       128 + SIGSEGV},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PtyRun run = run_in_pty(25, 80, c.job);
    EXPECT_EQ(run.status, c.status);
    expect_restored_last(run, c.ends_with_restore);
    expect_line_settings_restored(run);
  }
}

// The program's End leaves the terminal from its handler and exits there: a bell rung just
// before still goes out, in the screen, and nothing drawn afterwards does.
TEST(PosixTerminalExit, LeaveSendsWhatIsPendingThenRestoresOnce) {
  const PtyRun run = run_in_pty(25, 80, [] {
    PosixTerminal* t = open_and_draw();
    t->bell();
    t->leave();
    t->bell();
    t->present(Frame{});
    t->leave();
    std::exit(0);
  });
  EXPECT_EQ(run.status, 0);
  expect_restored_last(run, true);
  expect_line_settings_restored(run);
  const auto left = run.output.rfind(kLeave);
  ASSERT_NE(left, std::string::npos);
  EXPECT_LT(run.output.find('\a'), left);
  EXPECT_EQ(occurrences(run.output, "\a"), 1u);
}

TEST(PosixTerminalExit, UncaughtErrorMessageAppearsAfterTheRestore) {
  const PtyRun run = run_in_pty(25, 80, [] {
    open_and_draw();
    end_with_uncaught_error();
  });
  const auto left = run.output.rfind(kLeave);
  ASSERT_NE(left, std::string::npos);
  EXPECT_NE(run.output.find("Overflow", left), std::string::npos);
}

TEST(PosixTerminalExit, StopAndContinueLeaveAndReenterTheScreen) {
  const PtyRun run = run_in_pty(25, 80, [] {
    PosixTerminal* t = open_and_draw();
    ::raise(SIGTSTP);
    // Continued: the terminal asks for a full redraw, then ends normally.
    const auto ev = t->next_event(5000);
    const bool redraw = ev && std::holds_alternative<RedrawEvent>(*ev);
    delete t;
    _exit(redraw ? 0 : 1);
  });
  EXPECT_EQ(run.status, 0);
  const std::string& out = run.output;
  const auto stopped = out.find(testing_support::kStoppedCooked);
  ASSERT_NE(stopped, std::string::npos) << "line settings were not restored while stopped";
  EXPECT_EQ(out.substr(stopped - kLeave.size(), kLeave.size()), kLeave);
  const std::string resumed = out.substr(stopped);
  ASSERT_NE(resumed.find(kEnter), std::string::npos) << "not re-entered";
  EXPECT_NE(resumed.find("\x1b[2J", resumed.find(kEnter)), std::string::npos) << "no full redraw";
  EXPECT_EQ(occurrences(out, kLeave), 2u);
  EXPECT_EQ(out.substr(out.size() - kLeave.size()), kLeave);
  expect_line_settings_restored(run);
}

// Run straight by its terminal, nobody can continue the program: the kernel discards the stop
// that Ctrl+Z asks for, and the screen must come back at once rather than stay left while the
// program runs on unseen.
TEST(PosixTerminalExit, AStopThatNobodyCanContinueTakesTheScreenBackAtOnce) {
  const PtyRun run = run_in_pty(
      25, 80,
      [] {
        PosixTerminal* t = open_and_draw();
        const auto ev = t->next_event(5000);
        const bool redraw = ev && std::holds_alternative<RedrawEvent>(*ev);
        const bool then_q =
            t->next_event(5000) == std::optional<Event>(KeyEvent{Key::Char, 'q', {}});
        delete t;
        _exit(redraw && then_q ? 0 : 1);
      },
      [](testing_support::PtyDriver& driver) {
        ASSERT_TRUE(driver.wait_for("\x1b[?25h")) << "first frame";
        const std::size_t typed_at = driver.output().size();
        driver.send("\x1a");  // Ctrl+Z: the line discipline sends SIGTSTP
        ASSERT_TRUE(driver.wait_for(kLeave, typed_at));
        EXPECT_TRUE(driver.wait_for(kEnter, driver.output().find(kLeave, typed_at)))
            << "the screen was not taken back";
        driver.send("q");
      },
      testing_support::Starter::Terminal);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output.substr(run.output.size() - kLeave.size()), kLeave);
  expect_line_settings_restored(run);
}

// A window whose text box raises error 423 at the first key it is given.
class FailingWindow : public WindowModule {
 public:
  FailingWindow() {
    box_.name = "Text1";
    box_.kind = ControlKind::TextBox;
    box_.width = 10;
    def_.name = "frmFail";
    def_.caption = "Fail";
    def_.top = 2;
    def_.left = 2;
    def_.height = 6;
    def_.width = 30;
    def_.controls = {&box_, 1};
  }
  const FormDef& form_def() const override { return def_; }
  void bind(Form& form) override {
    form.control("Text1").on_key_press = [](int&) { tk::raise(err::kControlNotFound); };
  }

 private:
  ControlDef box_;
  FormDef def_;
};

TEST(PosixTerminalExit, AnUncaughtRunTimeErrorRestoresThenReportsAndFails) {
  const PtyRun run = run_in_pty(
      25, 80,
      [] {
        int status = 0;
        {
          FailingWindow window;
          PosixTerminal terminal(RenderOptions{true, false, Repeat::Any});
          Application app(terminal);
          app.add_module(window);
          status = run_program(app, "frmFail", "kestconv");
        }
        _exit(status);
      },
      [](testing_support::PtyDriver& driver) {
        ASSERT_TRUE(driver.wait_for("Fail"));
        driver.send("x");
      });
  EXPECT_EQ(run.status, 1);
  const auto left = run.output.rfind(kLeave);
  ASSERT_NE(left, std::string::npos) << "never restored";
  EXPECT_NE(run.output.find("kestconv: run-time error 423: Property or control not found", left),
            std::string::npos);
  expect_line_settings_restored(run);
}

}  // namespace
}  // namespace tk
