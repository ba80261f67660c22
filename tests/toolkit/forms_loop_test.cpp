// The event loop works input off in batches: what has arrived is dispatched before a frame is
// drawn, every bell still rings, and a message box opened inside a batch gets its own events.

#include <gtest/gtest.h>

#include <string>

#include "tests/toolkit/forms_fixture.h"
#include "toolkit/testing/application_access.h"

namespace tk::forms_test {
namespace {

class FormsLoop : public FormsFixture {
 protected:
  void SetUp() override {
    TestModule& main = module("frmMain", kWindow, {text_box("Text1", 0, 0, 0)});
    // Digits are typed; '?' opens a message box; every other key is refused with the bell.
    main.binder = [this](Form& form) {
      form.control("Text1").on_key_press = [this](int& key) {
        if (key == '?') {
          log.push_back("answer " + std::to_string(app().msg_box("Go on?", kMbYesNo, "Q")));
          key = 0;
        } else if (key < '0' || key > '9') {
          app().beep();
          key = 0;
        }
      };
    };
  }
  static constexpr Rect kWindow{2, 2, 10, 40};
  std::string text() { return app().form("frmMain").control("Text1").text(); }
};

TEST_F(FormsLoop, ABurstOfKeysIsOneFrameAndKeepsEveryBell) {
  std::string burst;
  for (int i = 0; i < 500; ++i) burst += (i % 5 == 4) ? 'x' : static_cast<char>('0' + i % 10);
  h.terminal.push_text(burst);
  app().run("frmMain");
  // The start-up frame, then one frame for the whole burst.
  EXPECT_EQ(h.terminal.present_count(), 2);
  EXPECT_EQ(h.terminal.bell_count(), 100);
  EXPECT_EQ(text().size(), 400u);
  // The frame shows the state after the last key, not one from inside the burst.
  EXPECT_EQ(h.terminal.frame().grid, tk::testing::ApplicationAccess::compose(app()).grid);
}

TEST_F(FormsLoop, AMessageBoxInsideABatchTakesOnlyItsOwnEvents) {
  h.terminal.push_text("12?");
  h.terminal.push_char('n');  // answers the box
  h.terminal.push_text("34x");
  app().run("frmMain");
  EXPECT_EQ(log_text(), "answer " + std::to_string(kIdNo));
  EXPECT_EQ(text(), "1234");
  EXPECT_EQ(h.terminal.bell_count(), 1);
  // Start-up, the box over the first batch, and the end of the second.
  EXPECT_EQ(h.terminal.present_count(), 3);
}

}  // namespace
}  // namespace tk::forms_test
