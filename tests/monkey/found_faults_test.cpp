// Faults the monkey found in the program, each as the shortest event sequence that shows it, kept
// so that they stay mended.

#include <gtest/gtest.h>

#include <optional>

#include "app/windows.h"
#include "tests/monkey/scratch_directory.h"
#include "toolkit/application/application.h"
#include "toolkit/terminal/headless_terminal.h"
#include "toolkit/testing/application_access.h"

namespace monkey {
namespace {

class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() {
    windows_.emplace(app_, core::Separators{});
    tk::testing::ApplicationAccess::start(app_, app::kStartupForm);
    tk::testing::ApplicationAccess::run_until_idle(app_);
  }

  ScratchDirectory directory_;
  tk::HeadlessTerminal terminal_;
  std::optional<app::Windows> windows_;
  tk::Application app_{terminal_};
};

// Found by the monkey's terminal replay (seed 5, event 165). The caret is placed wherever the
// focused text box's caret falls inside the window's interior, without asking whether that
// cell is on the screen: a window dragged down to the last row puts its input box below the
// screen, and the frame then reports a visible caret at row 37. The renderer happens to hide a
// caret off the screen, but every other reader of the frame is told of a cell that does not
// exist. Mended: the caret is shown only on the screen.
TEST_F(ProgramTest, CaretOfATextBoxBelowTheScreenIsNotShown) {
  const tk::Form& main_window = *app_.find_form("Form1");
  const int title_row = main_window.top();
  const int title_col = main_window.left() + 20;
  terminal_.push_mouse({tk::MouseAction::Press, 0, title_row, title_col, {}, 0});
  terminal_.push_mouse({tk::MouseAction::Drag, 0, tk::kScreenRows - 1, title_col, {}, 0});
  terminal_.push_mouse({tk::MouseAction::Release, 0, tk::kScreenRows - 1, title_col, {}, 0});
  // From the units list to the input box, which takes the focus and shows its caret.
  terminal_.push_key(tk::Key::Tab);
  tk::testing::ApplicationAccess::run_until_idle(app_);

  ASSERT_EQ(main_window.top(), tk::kScreenRows - 1);
  ASSERT_EQ(main_window.active_control()->name(), "Text1");
  const tk::Frame& frame = terminal_.frame();
  if (frame.cursor_visible) {
    EXPECT_TRUE(tk::CellGrid::inside(frame.cursor_row, frame.cursor_col))
        << "caret shown at row " << frame.cursor_row << " col " << frame.cursor_col;
  }
}

}  // namespace
}  // namespace monkey
