// Focus moves, tab order and what activation does to the focus.

#include "tests/toolkit/forms_fixture.h"
#include "toolkit/testing/application_access.h"

namespace tk::forms_test {
namespace {

class FormsFocus : public FormsFixture {
 protected:
  // Tab indices out of control-list order; only txtFirst and txtLast are usable tab stops.
  void SetUp() override {
    ControlDef hidden = text_box("txtHidden", 1, 0, 1);
    hidden.visible = false;
    ControlDef disabled = text_box("txtDisabled", 2, 0, 2);
    disabled.enabled = false;
    ControlDef no_stop = button("cmdNoStop", 3, 0, "No stop", 3);
    no_stop.tab_stop = false;
    ControlDef frame = control(ControlKind::Frame, "fraHidden", 6, 0, 3, 20, "", 5);
    frame.visible = false;
    ControlDef in_hidden_frame = text_box("txtInFrame", 0, 0, 6);
    in_hidden_frame.container = "fraHidden";
    TestModule& m = module(
        "frmMain", Rect{1, 1, 14, 40},
        {text_box("txtLast", 9, 0, 7), hidden, disabled, no_stop, label("lblName", 4, 0, "Name", 4),
         frame, in_hidden_frame, text_box("txtFirst", 0, 0, 0)});
    m.binder = [this](Form& form) {
      for (const auto& c : form.controls()) {
        c->on_got_focus = note("got " + c->name());
        c->on_lost_focus = note("lost " + c->name());
      }
    };
    module("frmOther", Rect{3, 42, 8, 30}, {text_box("Text1", 0, 0, 0)});
  }
  Form& main() { return app().form("frmMain"); }
  std::string focus() const {
    const Form* f = h.app.find_form("frmMain");
    return f && f->active_control() ? f->active_control()->name() : "none";
  }
};

TEST_F(FormsFocus, FirstActivationFocusesTheFirstTabStop) {
  app().form("frmMain").control("txtLast").set_focus();  // hidden form: ignored
  EXPECT_TRUE(log.empty());
  tk::testing::ApplicationAccess::start(app(), "frmMain");
  EXPECT_EQ(focus(), "txtFirst");
  EXPECT_EQ(log_text(), "got txtFirst");
}

TEST_F(FormsFocus, TabAndShiftTabVisitOnlyVisibleEnabledTabStopsInTabIndexOrder) {
  tk::testing::ApplicationAccess::start(app(), "frmMain");
  std::vector<std::string> order;
  for (Control* c : main().tab_order()) order.push_back(c->name());
  EXPECT_EQ(order, (std::vector<std::string>{"txtFirst", "txtLast"}));

  log.clear();
  h.key(Key::Tab);
  EXPECT_EQ(focus(), "txtLast");
  EXPECT_EQ(log_text(), "lost txtFirst, got txtLast");
  h.key(Key::Tab);
  EXPECT_EQ(focus(), "txtFirst");  // wraps round
  h.key(Key::Tab, Modifiers{.shift = true});
  EXPECT_EQ(focus(), "txtLast");
  h.key(Key::Tab, Modifiers{.shift = true});
  EXPECT_EQ(focus(), "txtFirst");

  // Shown again, the controls join the order at their tab index.
  main().control("fraHidden").set_visible(true);
  main().control("txtHidden").set_visible(true);
  h.key(Key::Tab).key(Key::Tab);
  EXPECT_EQ(focus(), "txtInFrame");
}

TEST_F(FormsFocus, SetFocusIsIgnoredWhereTheControlCannotTakeIt) {
  tk::testing::ApplicationAccess::start(app(), "frmMain");
  log.clear();
  for (const char* name : {"txtHidden", "txtDisabled", "lblName", "txtInFrame", "txtFirst"}) {
    SCOPED_TRACE(name);
    EXPECT_NO_THROW(main().control(name).set_focus());
    EXPECT_EQ(focus(), "txtFirst");
  }
  EXPECT_TRUE(log.empty());
  // A button that is no tab stop still takes the focus when asked.
  main().control("cmdNoStop").set_focus();
  EXPECT_EQ(focus(), "cmdNoStop");
  EXPECT_TRUE(main().control("cmdNoStop").has_focus());
}

TEST_F(FormsFocus, HidingOrDisablingTheFocusedControlMovesTheFocusOn) {
  tk::testing::ApplicationAccess::start(app(), "frmMain");
  main().control("txtFirst").set_enabled(false);
  EXPECT_EQ(focus(), "txtLast");
  main().control("txtLast").set_visible(false);
  EXPECT_EQ(focus(), "none");
  EXPECT_EQ(log_text(), "got txtFirst, lost txtFirst, got txtLast, lost txtLast");
}

// Only a window's first activation runs got focus; coming back to a window runs nothing, since
// its control never lost the focus of its own window.
TEST_F(FormsFocus, ReactivationKeepsTheFocusWithoutEvents) {
  tk::testing::ApplicationAccess::start(app(), "frmMain");
  h.key(Key::Tab);
  app().form("frmOther").show();
  EXPECT_EQ(app().active_form(), app().find_form("frmOther"));
  EXPECT_EQ(focus(), "txtLast");
  app().form("frmOther").hide();
  EXPECT_EQ(app().active_form(), &main());
  EXPECT_EQ(focus(), "txtLast");
  EXPECT_EQ(log_text(), "got txtFirst, lost txtFirst, got txtLast");
}

TEST_F(FormsFocus, ALostFocusHandlerThatMovesTheFocusHasTheLastWord) {
  tk::testing::ApplicationAccess::start(app(), "frmMain");
  main().control("txtFirst").on_lost_focus = [this] {
    log.push_back("lost txtFirst");
    main().control("txtFirst").set_focus();
  };
  log.clear();
  h.key(Key::Tab);
  EXPECT_EQ(focus(), "txtFirst");
  // txtLast held the focus only for the moment of the handler: it never hears of it.
  EXPECT_EQ(log_text(), "lost txtFirst, got txtFirst");
}

}  // namespace
}  // namespace tk::forms_test
