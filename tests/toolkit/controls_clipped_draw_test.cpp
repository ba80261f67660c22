// A control drawn through a clip must write exactly what its whole drawing writes inside the
// clip, and nothing outside it: the composer redraws a control for the few cells that changed,
// and the controls skip what lies outside the clip on their own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/controls_basic_fixture.h"

namespace tk::controls_basic_test {
namespace {

const Cell kUntouched{'~', 0x00};
constexpr int kTop = 2, kLeft = 3;  // where the control's (0, 0) lands on the screen

CellGrid drawn_through(const Control& control, const ScreenElements& elements, bool focused,
                       const Rect& clip) {
  CellGrid grid;
  grid.fill(kUntouched);
  Painter painter(grid, kTop, kLeft, clip);
  control.draw(painter, DrawContext{elements, focused, true});
  return grid;
}

// The clips the composer hands a control: every single cell, every row, every column, and a
// few blocks cutting through captions and edges.
std::vector<Rect> clips_over(const Control& c) {
  std::vector<Rect> clips;
  for (int row = -1; row <= c.height(); ++row) {
    clips.push_back(Rect{kTop + row, kLeft - 1, 1, c.width() + 2});
    for (int col = -1; col <= c.width(); ++col)
      clips.push_back(Rect{kTop + row, kLeft + col, 1, 1});
  }
  for (int col = 0; col < c.width(); ++col) clips.push_back(Rect{kTop, kLeft + col, c.height(), 1});
  clips.push_back(Rect{kTop + 1, kLeft + 2, c.height(), 3});
  clips.push_back(Rect{kTop, kLeft + c.width() / 2, c.height() - 1, c.width()});
  clips.push_back(Rect{0, 0, 0, 0});
  return clips;
}

TEST(ControlsClippedDraw, WritesTheWholeDrawingsCellsInsideTheClipOnly) {
  auto with = [](ControlDef d, bool border = false, bool is_default = false, int value = 0) {
    d.border = border;
    d.is_default = is_default;
    d.value = value;
    return d;
  };
  struct Case {
    const char* what;
    ControlDef def;
    bool focused;
  };
  const std::vector<Case> cases = {
      {"one-row label with a key", def("c", ControlKind::Label, 0, 0, 1, 9, "Mi&les to km"), false},
      {"flowing label, marks and double blanks",
       def("c", ControlKind::Label, 0, 0, 4, 7, " a&&b  c&d  longwordhere &e f&"), false},
      {"bordered flowing label",
       with(def("c", ControlKind::Label, 0, 0, 5, 8, "one &two three four"), true), false},
      {"focused three-row button", def("c", ControlKind::CommandButton, 0, 0, 3, 10, "&OK"), true},
      {"default three-row button",
       with(def("c", ControlKind::CommandButton, 0, 0, 4, 9, "Ca&ncel"), false, true), false},
      {"one-row button", def("c", ControlKind::CommandButton, 0, 0, 1, 8, "&Help"), true},
      {"checked check box",
       with(def("c", ControlKind::CheckBox, 0, 0, 1, 12, "&Wrap && go"), false, false, 1), false},
      {"chosen option button",
       with(def("c", ControlKind::OptionButton, 0, 0, 1, 11, "&Metric"), false, false, -1), false},
      {"bordered picture box", with(def("c", ControlKind::PictureBox, 0, 0, 4, 6), true), false},
      {"frame with a caption", def("c", ControlKind::Frame, 0, 0, 5, 14, "&Units of it all"),
       false},
  };
  for (const Case& c : cases) {
    TestForm f({c.def});
    for (const bool three_d : {false, true}) {
      f.app.elements().set(ScreenElements::kThreeD, three_d ? 1 : 0);
      const Control& control = f.form().control("c");
      const CellGrid whole = drawn_through(control, f.app.elements(), c.focused, kWholeScreen);
      for (const Rect& clip : clips_over(control)) {
        const CellGrid part = drawn_through(control, f.app.elements(), c.focused, clip);
        for (int row = 0; row < kScreenRows; ++row) {
          for (int col = 0; col < kScreenCols; ++col) {
            const Cell& want = clip.contains(row, col) ? whole.at(row, col) : kUntouched;
            ASSERT_TRUE(part.at(row, col) == want)
                << c.what << (three_d ? ", 3-D" : ", flat") << ", clip " << clip.top << ","
                << clip.left << " " << clip.height << "x" << clip.width << ", cell " << row << ","
                << col;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace tk::controls_basic_test
