// The real terminal's input, resizing and output paths, driven through a pseudo-terminal.

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/screen_frames.h"
#include "tests/terminal/pty_harness.h"
#include "toolkit/terminal/posix_terminal.h"
#include "toolkit/terminal/terminal_session.h"

namespace tk {
namespace {

using testing_support::PtyDriver;
using testing_support::run_in_pty;

bool is_redraw(const std::optional<Event>& ev) {
  return ev && std::holds_alternative<RedrawEvent>(*ev);
}

// Exits with the number of the first step that went wrong.
void resize_and_input_job() {
  int step = 0;
  {
    PosixTerminal t(RenderOptions{true, false, Repeat::Any});
    const Frame f = testing_support::desktop_with_window();
    t.present(f);
    auto next = [&] { return t.next_event(5000); };
    auto ev = next();
    if (++step, !is_redraw(ev) || !t.placement().too_small) _exit(step);
    ev = next();
    if (++step, !is_redraw(ev) || t.placement().row_offset != 2 || t.placement().col_offset != 10) {
      _exit(step);
    }
    t.present(f);  // already redrawn by the terminal itself: nothing to send
    ev = next();
    const auto* m = ev ? std::get_if<MouseEvent>(&*ev) : nullptr;
    if (++step, m == nullptr || m->action != MouseAction::Press || m->row != 0 || m->col != 0)
      _exit(step);
    ev = next();
    if (++step, !ev || *ev != Event{KeyEvent{Key::Char, 'q', {}}}) _exit(step);
    ev = next();
    if (++step, !ev || *ev != Event{KeyEvent{Key::Escape, 0, {}}}) _exit(step);
    t.bell();
    t.present(f);
  }
  _exit(0);
}

TEST(PosixTerminalIo, ResizeRedrawsAtTheNewPlaceAndInputIsMappedIntoTheScreen) {
  const std::string enter = term::kEnterScreenModes;
  const std::string leave = term::kLeaveScreenModes;
  std::size_t notice_at = 0, redraw_at = 0;
  const auto run = run_in_pty(25, 80, resize_and_input_job, [&](PtyDriver& d) {
    ASSERT_TRUE(d.wait_for(enter));
    ASSERT_TRUE(d.wait_for("\x1b[?25h")) << "first frame";
    d.resize(20, 60);
    ASSERT_TRUE(d.wait_for("Please enlarge"));
    notice_at = d.output().find("Please enlarge");
    d.resize(30, 100);
    // The screen's top-left cell is terminal cell (3, 11) now.
    ASSERT_TRUE(d.wait_for("\x1b[3;11H", notice_at));
    redraw_at = d.output().find("\x1b[3;11H", notice_at);
    ASSERT_TRUE(d.wait_for("\x1b[?25h", redraw_at));
    d.send("\x1b[<0;11;3M");
    d.send("q");
    d.send("\x1b");
  });
  EXPECT_EQ(run.status, 0) << "job step that failed";
  const std::string& out = run.output;
  ASSERT_GT(redraw_at, notice_at);
  EXPECT_NE(out.rfind("\x1b[2J", redraw_at), std::string::npos);
  // After the redraw at the new place: only the bell, then the restore.
  const auto left = out.rfind(leave);
  ASSERT_NE(left, std::string::npos);
  const auto caret_shown = out.rfind("\x1b[?25h", left - 1);
  EXPECT_EQ(out.substr(caret_shown + 6), "\a" + leave);
}

// A paste arrives as one event; then Ctrl+L's refresh and a copy, each answered on the output.
void paste_refresh_and_copy_job() {
  int step = 0;
  {
    setenv("TERM", "xterm-256color", 1);
    PosixTerminal t(RenderOptions{true, false, Repeat::Any});
    t.present(testing_support::desktop_with_window());
    const auto ev = t.next_event(5000);
    const auto* paste = ev ? std::get_if<PasteEvent>(&*ev) : nullptr;
    if (++step, paste == nullptr || paste->text != "1\r\x1b[A2") _exit(step);
    t.refresh();
    t.copy_to_clipboard("3.107 miles");
    t.present(testing_support::desktop_with_window());
    if (++step, t.next_event(5000) != std::optional<Event>(KeyEvent{Key::Char, 'q', {}})) {
      _exit(step);
    }
  }
  _exit(0);
}

TEST(PosixTerminalIo, PasteRefreshAndCopyGoThroughTheRealTerminal) {
  std::size_t pasted_at = 0;
  const auto run = run_in_pty(25, 80, paste_refresh_and_copy_job, [&](PtyDriver& d) {
    ASSERT_TRUE(d.wait_for("\x1b[?2004h")) << "bracketed paste asked for";
    ASSERT_TRUE(d.wait_for("\x1b[?25h")) << "first frame";
    pasted_at = d.output().size();
    // Split inside both markers, as a slow terminal could.
    d.send("\x1b[20");
    d.send("0~1\r\x1b[A2\x1b[2");
    d.send("01~");
    ASSERT_TRUE(d.wait_for("\x1b]52;c;", pasted_at));
    d.send("q");
  });
  EXPECT_EQ(run.status, 0) << "job step that failed";
  const std::string after = run.output.substr(pasted_at);
  // The whole screen again, from a cleared terminal, then the clipboard bytes.
  const auto cleared = after.find("\x1b[2J");
  ASSERT_NE(cleared, std::string::npos);
  EXPECT_NE(after.find("\x1b]52;c;My4xMDcgbWlsZXM=\a", cleared), std::string::npos);
  EXPECT_NE(after.find(term::kLeaveScreenModes), std::string::npos);
}

// Ctrl+L at a terminal too small for the screen: the notice is drawn again from a cleared
// terminal, over whatever another process wrote; the key goes no further.
void refresh_while_too_small_job() {
  int step = 0;
  {
    PosixTerminal t(RenderOptions{true, false, Repeat::Any});
    t.present(testing_support::desktop_with_window());
    if (++step, !is_redraw(t.next_event(5000)) || !t.placement().too_small) _exit(step);
    if (++step, !is_redraw(t.next_event(5000)) || t.placement().too_small) _exit(step);
    if (++step, t.next_event(5000) != std::optional<Event>(KeyEvent{Key::Char, 'q', {}})) {
      _exit(step);
    }
  }
  _exit(0);
}

TEST(PosixTerminalIo, CtrlLAtATooSmallTerminalDrawsTheNoticeAgain) {
  const auto run = run_in_pty(25, 80, refresh_while_too_small_job, [&](PtyDriver& d) {
    ASSERT_TRUE(d.wait_for("\x1b[?25h")) << "first frame";
    d.resize(20, 60);
    ASSERT_TRUE(d.wait_for("Please enlarge"));
    const std::size_t sent_at = d.output().size();
    d.send("\x0c");
    EXPECT_TRUE(d.wait_for("\x1b[2J", sent_at)) << "the terminal was not cleared";
    EXPECT_TRUE(d.wait_for("Please enlarge", sent_at)) << "the notice was not drawn again";
    d.resize(25, 80);
    d.send("q");
  });
  EXPECT_EQ(run.status, 0) << "job step that failed";
}

}  // namespace
}  // namespace tk
