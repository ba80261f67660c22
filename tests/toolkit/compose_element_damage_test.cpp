// A change of the element table repaints what was drawn with the changed element and nothing
// else; what controls hold is drawn over them whichever of them changed.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/toolkit/forms_fixture.h"
#include "toolkit/controls/picture_box.h"
#include "toolkit/testing/application_access.h"

namespace tk::forms_test {
namespace {

using tk::testing::ApplicationAccess;

class ComposeElementDamage : public FormsFixture {
 protected:
  void SetUp() override {
    ControlDef frame = control(ControlKind::Frame, "fraKeys", 0, 0, 4, 16, "&Keys", 1);
    ControlDef inner = label("lblInner", 0, 0, "&Inner", 2);
    inner.container = "fraKeys";
    ControlDef picture = control(ControlKind::PictureBox, "picHolder", 0, 16, 4, 10, "", 3);
    ControlDef held = label("lblHeld", 1, 1, "Held", 4);
    held.width = 6;
    held.container = "picHolder";
    module("frmA", Rect{2, 2, 10, 32},
           {frame, inner, picture, held, text_box("Text1", 6, 0, 5),
            button("cmdGo", 5, 22, "&Go", 6)});
    // B covers the right part of A and of its button.
    module("frmB", Rect{4, 30, 8, 30}, {label("lblB", 0, 0, "&Bee", 1)});
    // C lies beneath both, its label where the first icon goes (the screen's last rows).
    module("frmC", Rect{14, 0, 11, 30}, {label("lblUnder", 8, 0, "&Under", 1)});
    ApplicationAccess::start(app(), "frmC");
    app().form("frmA").show();
    app().form("frmB").show();
    h.run();
  }

  // Composes what changed and tells which rows it drew; the frame must be as if drawn anew.
  RowSet compose_changes() {
    const Frame& frame = ApplicationAccess::compose(app());
    const RowSet drawn = frame.touched;
    EXPECT_TRUE(frame == ApplicationAccess::compose_from_scratch(app()));
    h.run();
    return drawn;
  }
};

TEST_F(ComposeElementDamage, EveryElementChangeLooksAsIfAllWereDrawnAgain) {
  for (int round = 0; round < 2; ++round) {
    for (std::int16_t i = 0; i < ScreenElements::kCount; ++i) {
      SCOPED_TRACE("element " + std::to_string(i) + " in round " + std::to_string(round));
      const std::int16_t now = app().elements().get(i);
      std::int16_t next = static_cast<std::int16_t>((now + 3) & 15);
      if (i == ScreenElements::kShadow || i == ScreenElements::kThreeD) next = now == 0 ? -1 : 0;
      if (i == ScreenElements::kDesktopPattern) next = now == 177 ? 178 : 177;
      app().elements().set(i, next);
      compose_changes();
    }
    // The other window on top for the second round.
    app().form("frmA").show();
    h.run();
  }
}

TEST_F(ComposeElementDamage, AnElementThatNothingShownUsesRepaintsNothing) {
  // No menu, list or scroll bar is shown: the menu's selected colours colour nothing.
  app().elements().set(ScreenElements::kMenuSelectedBack, 4);
  EXPECT_TRUE(ApplicationAccess::needs_frame(app()));
  EXPECT_TRUE(compose_changes().empty());
}

TEST_F(ComposeElementDamage, TheActiveWindowsTitleBarRepaintsItsFrameRowsOnly) {
  app().elements().set(ScreenElements::kTitleBarBack, 4);
  const RowSet drawn = compose_changes();
  // B (rows 4 to 11) is active: its top and bottom rows, and the edge cells of each row between.
  for (int row = 0; row < kScreenRows; ++row) {
    EXPECT_EQ(drawn.contains(row), row >= 4 && row < 12) << "row " << row;
  }
}

// B minimised while active leaves its icon above C in the stack: C's label, which draws with the
// access key, shows beneath the icon and must stay beneath it.
TEST_F(ComposeElementDamage, AnIconAboveAWindowStaysOverWhatChangesBeneathIt) {
  app().form("frmB").set_window_state(WindowState::Minimized);
  h.run();
  const std::vector<Form*> order = app().z_order();
  ASSERT_LT(std::find(order.begin(), order.end(), &app().form("frmC")),
            std::find(order.begin(), order.end(), &app().form("frmB")));
  app().elements().set(ScreenElements::kAccessKey, 4);
  compose_changes();
}

// A picture box that fills its rectangle and holds a label: drawing the box again, as a change
// of its own cells does, draws the label over it again.
TEST_F(ComposeElementDamage, WhatAContainerHoldsIsDrawnOverItWhenItChanges) {
  auto& picture = static_cast<PictureBox&>(app().form("frmA").control("picHolder"));
  picture.set_back_color(5);
  compose_changes();
  EXPECT_TRUE(testing::find_text(frame(), "Held").has_value());
}

// The access key colours the key letter of each caption alone, wherever the control's alignment,
// border, edges and room put it (or leave it out): a change of it, drawn into those cells only,
// must look as if everything were drawn again.
TEST(ComposeAccessKeyCells, EachCaptionsKeyLetterIsRepaintedWhereItIsDrawn) {
  const auto aligned = [](ControlDef d, Alignment alignment, int width, bool border = false) {
    d.alignment = alignment;
    d.width = width;
    d.border = border;
    d.height = border ? 3 : 1;
    return d;
  };
  const auto sized = [](ControlDef d, int height, int width) {
    d.height = height;
    d.width = width;
    return d;
  };
  std::vector<ControlDef> controls = {
      aligned(label("lblLeft", 0, 0, "&Left", 1), Alignment::Left, 10),
      aligned(label("lblCentre", 1, 0, "Ce&ntre", 2), Alignment::Center, 15),
      aligned(label("lblRight", 2, 0, "Rig&ht", 3), Alignment::Right, 15),
      aligned(label("lblBoxed", 3, 0, "B&oxed", 4), Alignment::Center, 16, true),
      aligned(label("lblLiteral", 6, 0, "a&&b &Key", 5), Alignment::Right, 14),
      // The key lies past what fits, and is not drawn.
      aligned(label("lblCut", 7, 0, "Long caption &Z", 6), Alignment::Left, 6),
      aligned(label("lblCutRight", 8, 0, "Ov&erlong text", 7), Alignment::Right, 6),
      sized(control(ControlKind::CheckBox, "chkKey", 9, 0, 1, 14, "Chec&k", 8), 1, 14),
      option("optKey", 10, 0, "&Opt", 9, 0),
      sized(control(ControlKind::Frame, "fraKey", 11, 0, 3, 14, "Fr&ame", 10), 3, 14),
      // Room for four columns of the caption: the key is the fifth.
      sized(control(ControlKind::Frame, "fraCut", 14, 0, 3, 8, "Fram&Q", 11), 3, 8),
      button("cmdThree", 17, 0, "&Go", 12),
      sized(button("cmdOne", 20, 0, "Sto&p", 13), 1, 9),
      sized(button("cmdTwo", 21, 0, "Ta&ll", 14), 2, 12),
      sized(button("cmdNarrow", 0, 30, "Much too &wide", 15), 3, 6),
  };
  testing::HeadlessApp h;
  TestModule keys("frmKeys", Rect{0, 0, 25, 50}, controls);
  h.add(keys);
  ApplicationAccess::start(h.app, "frmKeys");
  h.run();
  // Between the changes of the colour, what decides where the key letters show changes too; and
  // a control disabled comes to draw with the disabled-text element.
  Form& form = h.app.form("frmKeys");
  const struct {
    const char* what;
    std::function<void()> change;
    int element = ScreenElements::kAccessKey;
  } between[] = {
      {"nothing", [] {}},
      {"again", [] {}},
      {"captions whose key moves",
       [&] {
         form.control("lblLeft").set_caption("Le&ft");
         form.control("lblRight").set_caption("Right&!");
         form.control("fraKey").set_caption("* Fr&ame");
         form.control("cmdThree").set_caption("G&o on");
         form.control("chkKey").set_caption("&Check");
       }},
      {"a control hidden, and another's key moved",
       [&] {
         form.control("lblCentre").set_visible(false);
         form.control("lblLeft").set_caption("&Left");
       }},
      {"the control shown again", [&] { form.control("lblCentre").set_visible(true); }},
      {"a caption that gains a key", [&] { form.control("lblCut").set_caption("&Cut"); }},
      {"a button held down in the flat look, its face sunk",
       [&] {
         h.app.elements().set(ScreenElements::kThreeD, 0);
         h.run();
         const Rect button = form.control("cmdThree").screen_rect();
         MouseEvent press;
         press.action = MouseAction::Press;
         press.row = button.top + 1;
         press.col = button.left + 1;
         h.terminal.push_mouse(press);
       }},
      {"the disabled text, nothing disabled", [] {}, ScreenElements::kDisabledText},
      {"the disabled text, a control disabled", [&] { form.control("chkKey").set_enabled(false); },
       ScreenElements::kDisabledText},
  };
  std::int16_t colour = 4;
  for (const auto& step : between) {
    SCOPED_TRACE(std::string("after ") + step.what);
    step.change();
    h.run();
    colour = static_cast<std::int16_t>((colour + 5) & 15);
    h.app.elements().set(static_cast<std::int16_t>(step.element), colour);
    const Frame& frame = ApplicationAccess::compose(h.app);
    EXPECT_TRUE(frame == ApplicationAccess::compose_from_scratch(h.app));
    h.run();
  }
}

}  // namespace
}  // namespace tk::forms_test
