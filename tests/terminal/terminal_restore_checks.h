#pragma once
// What the tests of the terminal's ways out share: opening and drawing a real terminal in the
// job that runs in the pseudo-terminal, and checking what the job left behind.

#include <gtest/gtest.h>
#include <termios.h>

#include <cstddef>
#include <string>

#include "tests/support/screen_frames.h"
#include "tests/terminal/pty_harness.h"
#include "toolkit/terminal/posix_terminal.h"
#include "toolkit/terminal/terminal_session.h"

namespace tk::testing_support {

inline const std::string kEnter = term::kEnterScreenModes;
inline const std::string kLeave = term::kLeaveScreenModes;

// Held here so that a leak checker sees the terminal that an exit or signal path leaves open
// as still reachable.
inline PosixTerminal* g_open_terminal = nullptr;

inline PosixTerminal* open_and_draw() {
  g_open_terminal = new PosixTerminal(RenderOptions{true, false, Repeat::Any});
  g_open_terminal->present(desktop_with_window());
  return g_open_terminal;
}

inline std::size_t occurrences(const std::string& s, const std::string& what) {
  std::size_t n = 0;
  for (auto p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
  return n;
}

inline void expect_line_settings_restored(const PtyRun& run) {
  EXPECT_EQ(run.after.c_lflag & (ICANON | ECHO | ISIG | IEXTEN),
            run.before.c_lflag & (ICANON | ECHO | ISIG | IEXTEN));
  EXPECT_EQ(run.after.c_iflag & (ICRNL | IXON), run.before.c_iflag & (ICRNL | IXON));
  EXPECT_EQ(run.after.c_oflag & OPOST, run.before.c_oflag & OPOST);
}

}  // namespace tk::testing_support
