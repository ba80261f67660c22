// The control under a screen cell: the topmost usable one whose visible part holds the cell,
// looked for among the controls of the cell's row. Overlaps, containers that cut their children,
// hidden and disabled controls, and a control moved after the last look are where a stale or
// misordered row would answer wrongly.

#include <string>
#include <vector>

#include "tests/toolkit/forms_fixture.h"
#include "toolkit/forms/paint_order.h"
#include "toolkit/testing/application_access.h"

namespace tk::forms_test {
namespace {

class FormsHit : public FormsFixture {
 protected:
  void SetUp() override {
    ControlDef box = control(ControlKind::Frame, "Box", 2, 2, 4, 12, "Box", 3);
    // Wider and taller than the frame's interior: the frame cuts it.
    ControlDef inner = label("Inner", 0, 0, "inner", 4);
    inner.width = 30;
    inner.height = 5;
    inner.container = "Box";
    ControlDef wide = label("Wide", 0, 0, "wide", 0);
    wide.width = 20;
    wide.height = 2;
    // Drawn after Wide and over its right part.
    ControlDef over = label("Over", 1, 8, "over", 1);
    ControlDef hidden = label("Hidden", 0, 3, "hidden", 2);
    hidden.visible = false;
    module("Win", Rect{1, 1, 12, 40}, {wide, over, hidden, box, inner});
    tk::testing::ApplicationAccess::start(app(), "Win");
    h.run();
  }
  Form& win() { return *app().find_form("Win"); }
  // The name of the control under the client cell (row, col), or "".
  std::string at(int row, int col) {
    const Rect client = win().client_screen_rect();
    const Control* c = control_at(win(), client.top + row, client.left + col);
    return c != nullptr ? c->name() : "";
  }
};

TEST_F(FormsHit, TheTopmostUsableControlWhoseVisiblePartHoldsTheCell) {
  const struct {
    int row, col;
    const char* control;
  } cells[] = {
      {0, 0, "Wide"},  {0, 3, "Wide"},  // Hidden lies there but does not show
      {1, 7, "Wide"},  {1, 8, "Over"},   {1, 17, "Over"},
      {1, 18, "Wide"},                                    // Over ends at column 17, Wide at 19
      {1, 20, ""},     {2, 2, "Box"},                     // the frame's caption row
      {3, 3, "Inner"}, {4, 12, "Inner"}, {4, 13, "Box"},  // cut at the frame's inner edge
      {5, 5, "Box"},   {6, 3, ""},       {-1, 0, ""},
      {20, 0, ""},
  };
  for (const auto& c : cells) EXPECT_EQ(at(c.row, c.col), c.control) << c.row << "," << c.col;
}

TEST_F(FormsHit, WhatChangesAfterwardsIsSeen) {
  EXPECT_EQ(at(0, 3), "Wide");
  win().control("Hidden").set_visible(true);
  EXPECT_EQ(at(0, 3), "Hidden");
  win().control("Hidden").set_enabled(false);
  EXPECT_EQ(at(0, 3), "Wide");
  // Moved down to a row it did not show on before, and off the one it did.
  Control& over = win().control("Over");
  over.move(7, 20, 1, 10);
  EXPECT_EQ(at(1, 8), "Wide");
  EXPECT_EQ(at(7, 20), "Over");
  // A child follows its container's move.
  Control& box = win().control("Box");
  box.move(8, 2, 4, 12);
  EXPECT_EQ(at(9, 3), "Inner");
  EXPECT_EQ(at(3, 3), "");
}

// More controls than one word of the row index holds: the topmost is found across words.
TEST(FormsHitMany, TheTopmostOfSeventyOneControls) {
  std::vector<ControlDef> cells;
  for (int i = 0; i < 70; ++i) {
    ControlDef d = label("Cell", i / 10, i % 10, "", i);
    d.index = i;
    d.width = 1;
    cells.push_back(d);
  }
  // Drawn last, over the whole first row.
  ControlDef bar = label("Bar", 0, 0, "", 70);
  cells.push_back(bar);
  TestModule module("Many", Rect{1, 1, 12, 40}, cells);
  testing::HeadlessApp h;
  h.add(module);
  Form& form = h.start("Many");
  const Rect client = form.client_screen_rect();
  const auto at = [&](int row, int col) -> const Control* {
    return control_at(form, client.top + row, client.left + col);
  };
  ASSERT_NE(at(0, 3), nullptr);
  EXPECT_EQ(at(0, 3)->name(), "Bar");
  ASSERT_NE(at(6, 9), nullptr);
  EXPECT_EQ(at(6, 9)->index(), 69);  // in the second word
  ASSERT_NE(at(6, 3), nullptr);
  EXPECT_EQ(at(6, 3)->index(), 63);  // the last bit of the first word
  EXPECT_EQ(at(7, 0), nullptr);
}

}  // namespace
}  // namespace tk::forms_test
