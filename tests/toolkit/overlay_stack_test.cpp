#include "toolkit/overlays/overlay_stack.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/toolkit/chrome_form_fixture.h"
#include "toolkit/controls/combo_box.h"
#include "toolkit/testing/application_access.h"

namespace tk {
namespace {

// Writes what it is asked into a shared log and answers as it is told.
class Recorder final : public Overlay {
 public:
  Recorder(OverlayStack& stack, std::vector<std::string>& log, std::string name,
           OverlayInput answer, const Form* owner = nullptr, Form* modal = nullptr)
      : stack_(stack),
        log_(log),
        name_(std::move(name)),
        answer_(answer),
        owner_(owner),
        modal_(modal) {}

  // Run while it handles an event.
  std::function<void()> during_input;

  OverlayInput handle_key(const KeyEvent&) override { return input(); }
  OverlayInput handle_mouse(const MouseEvent&) override { return input(); }
  void draw(CellGrid&, const ScreenElements&, const Rect&) const override {
    log_.push_back("draw " + name_);
  }
  Rect bounds() const override { return Rect{}; }
  const Form* owner() const override { return owner_; }
  Form* holds_activation() const override { return modal_; }
  void dismiss() override {
    log_.push_back("dismiss " + name_);
    stack_.remove(*this);
  }

 private:
  OverlayInput input() {
    log_.push_back(name_);
    if (during_input) during_input();
    return answer_;
  }

  OverlayStack& stack_;
  std::vector<std::string>& log_;
  std::string name_;
  OverlayInput answer_;
  const Form* owner_;
  Form* modal_;
};

using Log = std::vector<std::string>;

TEST(OverlayStack, AsksTopmostFirstUntilOneTakesAndDrawsBottomFirst) {
  OverlayStack stack;
  Log log;
  Recorder low(stack, log, "low", OverlayInput::Passed);
  Recorder middle(stack, log, "middle", OverlayInput::Taken);
  Recorder top(stack, log, "top", OverlayInput::Passed);
  for (Recorder* r : {&low, &middle, &top}) stack.push(*r);

  EXPECT_EQ(stack.route_key(KeyEvent{Key::Enter, 0, {}}), OverlayInput::Taken);
  EXPECT_EQ(log, (Log{"top", "middle"}));

  log.clear();
  CellGrid grid;
  stack.draw(grid, ScreenElements{}, kWholeScreen);
  EXPECT_EQ(log, (Log{"draw low", "draw middle", "draw top"}));

  stack.remove(middle);
  log.clear();
  EXPECT_EQ(stack.route_mouse(MouseEvent{}), OverlayInput::Passed);
  EXPECT_EQ(log, (Log{"top", "low"}));
}

// An overlay that closes another while it handles an event (a menu command that ends a mode)
// must not hand the event on to the one that is gone.
TEST(OverlayStack, AnOverlayRemovedDuringRoutingIsNotAsked) {
  OverlayStack stack;
  Log log;
  Recorder low(stack, log, "low", OverlayInput::Passed);
  Recorder top(stack, log, "top", OverlayInput::Passed);
  top.during_input = [&] { stack.remove(low); };
  stack.push(low);
  stack.push(top);
  stack.push(top);  // pushed twice, asked once

  EXPECT_EQ(stack.route_key(KeyEvent{Key::Enter, 0, {}}), OverlayInput::Passed);
  EXPECT_EQ(log, (Log{"top"}));
  EXPECT_FALSE(stack.contains(low));
}

// A plain window of eight rows at the given top.
FormDef window_def(std::string_view name, int top) {
  FormDef d;
  d.name = name;
  d.caption = name;
  d.top = top;
  d.left = 5;
  d.height = 8;
  d.width = 40;
  return d;
}

class OverlayStackWindows : public chrome_test::ChromeFormFixture {
 protected:
  OverlayStackWindows() : a(load(window_def("A", 1))), b(load(window_def("B", 12))) {}
  Form& a;
  Form& b;
};

// A modal overlay keeps its window's activation and confines input to it; the others close
// when the activation moves or when their window leaves the screen, each only its own.
TEST_F(OverlayStackWindows, ActivationMovesCloseTransientOverlaysAndSpareAModalOne) {
  OverlayStack stack;
  Log log;
  Recorder box(stack, log, "box", OverlayInput::Passed, &b, &b);
  Recorder of_a(stack, log, "of A", OverlayInput::Passed, &a);
  Recorder of_b(stack, log, "of B", OverlayInput::Passed, &b);
  for (Recorder* r : {&box, &of_a, &of_b}) stack.push(*r);
  EXPECT_EQ(stack.confining_form(), &b);

  stack.window_leaving(a);
  EXPECT_EQ(log, (Log{"dismiss of A"}));
  log.clear();
  stack.activation_moved();
  EXPECT_EQ(log, (Log{"dismiss of B"}));
  EXPECT_TRUE(stack.contains(box));
  EXPECT_EQ(stack.confining_form(), &b);
  stack.remove(box);
  EXPECT_EQ(stack.confining_form(), nullptr);
  EXPECT_TRUE(stack.empty());
}

// The window manager's overlays: each that window A opens closes when window B takes the
// activation, and the window being moved goes back where it was.
TEST_F(OverlayStackWindows, TheMenuAndMoveSizeCloseWhenAnotherWindowIsActivated) {
  struct Case {
    const char* name;
    std::function<void()> open;
    bool moves_a;
  };
  const Rect a_rect = a.screen_rect();
  const std::vector<Case> cases = {
      {"control-box menu", [&] { terminal.push_alt('-'); }, false},
      {"move",
       [&] {
         terminal.push_alt('-');
         terminal.push_text("m");
         terminal.push_key(Key::Right);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    b.show();
    a.show();
    c.open();
    tk::testing::ApplicationAccess::run_until_idle(app);
    ASSERT_FALSE(tk::testing::ApplicationAccess::overlays(app).empty());
    EXPECT_EQ(a.screen_rect() != a_rect, c.moves_a);
    b.show();
    EXPECT_TRUE(tk::testing::ApplicationAccess::overlays(app).empty());
    EXPECT_EQ(app.active_form(), &b);
    EXPECT_EQ(a.screen_rect(), a_rect);
  }
}

class DropDownWindows : public chrome_test::ChromeFormFixture {
 protected:
  DropDownWindows() {
    ControlDef combo;
    combo.name = "Combo";
    combo.kind = ControlKind::ComboBox;
    combo.top = 1;
    combo.left = 1;
    combo.width = 20;
    controls_ = {combo};
    FormDef with_combo = window_def("A", 1);
    with_combo.controls = controls_;
    a = &load(with_combo);
    b = &load(window_def("B", 12));
  }
  std::vector<ControlDef> controls_;
  Form* a = nullptr;
  Form* b = nullptr;
};

TEST_F(DropDownWindows, AnOpenListClosesWhenItsWindowLosesTheActivationOrIsHidden) {
  auto& combo = a->get<ComboBox>("Combo");
  combo.add_item("one");
  for (const bool hide : {false, true}) {
    SCOPED_TRACE(hide ? "hidden" : "another window activated");
    b->show();
    a->show();
    terminal.push_key(Key::F4);
    tk::testing::ApplicationAccess::run_until_idle(app);
    ASSERT_TRUE(combo.is_open());
    ASSERT_FALSE(tk::testing::ApplicationAccess::overlays(app).empty());
    if (hide) {
      a->hide();
    } else {
      b->show();
    }
    EXPECT_FALSE(combo.is_open());
    EXPECT_TRUE(tk::testing::ApplicationAccess::overlays(app).empty());
  }
}

}  // namespace
}  // namespace tk
