// What a window, an overlay or the mouse marks is what the next frame draws: the frame equals one
// drawn from nothing, yet touches only the rows of the places that changed, old places included.
// A window hidden behind another, a moved window's old place or a closed list over another
// window is where a missing mark would hide: the rest of the screen would still look right.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/toolkit/forms_fixture.h"
#include "toolkit/controls/combo_box.h"
#include "toolkit/forms/window_geometry.h"
#include "toolkit/testing/application_access.h"

namespace tk::forms_test {
namespace {

using tk::testing::ApplicationAccess;

// Three windows: Over lies across Under's lower right part, Far stands apart; Under's combo box
// opens its list down over Over.
class ThreeWindows {
 public:
  ThreeWindows() {
    ControlDef combo = control(ControlKind::ComboBox, "Combo", 1, 1, 1, 14, "", 1);
    add("Under", Rect{2, 4, 8, 30}, {label("Title", 0, 1, "under", 0), combo});
    add("Over", Rect{5, 20, 8, 30}, {label("Title", 0, 1, "over", 0)});
    add("Far", Rect{15, 50, 5, 20}, {label("Title", 0, 1, "far", 0)});
    ApplicationAccess::start(h.app, "Under");
    for (const char* name : {"Far", "Over"}) h.app.form(name).show();
    ComboBox& list = form("Under").get<ComboBox>("Combo");
    for (int i = 0; i < 6; ++i) list.add_item("item " + std::to_string(i));
    h.run();
  }
  Form& form(const char* name) { return *h.app.find_form(name); }

  // The frame after a change: as drawn from nothing, and touching no row outside rows.
  void expect_frame_within(const std::string& what, RowSet rows) {
    const Frame& shown = h.terminal.frame();
    const Frame fresh = ApplicationAccess::compose_from_scratch(h.app);
    for (int row = 0; row < kScreenRows; ++row) {
      EXPECT_EQ(testing::row_text(shown, row), testing::row_text(fresh, row))
          << what << ", row " << row;
      EXPECT_EQ(testing::attr_row(shown, row), testing::attr_row(fresh, row))
          << what << ", row " << row;
      if (shown.touched.contains(row)) {
        EXPECT_TRUE(rows.contains(row)) << what << ": row " << row << " drawn again";
      }
    }
    EXPECT_FALSE(shown.touched.empty()) << what << ": nothing drawn";
  }

 private:
  void add(std::string_view name, Rect rect, std::vector<ControlDef> controls) {
    modules_.push_back(std::make_unique<TestModule>(name, rect, std::move(controls)));
    h.add(*modules_.back());
  }
  // The modules outlive the application's forms.
  std::vector<std::unique_ptr<TestModule>> modules_;

 public:
  testing::HeadlessApp h;
};

RowSet rows(int top, int bottom) {
  RowSet set;
  set.add_rows(top, bottom);
  return set;
}
RowSet operator|(RowSet a, const RowSet& b) {
  for (int row = 0; row < kScreenRows; ++row) {
    if (b.contains(row)) a.add(row);
  }
  return a;
}

// Each window's place with its shadow: Under rows 2..10, Over 5..13, Far 15..20.
TEST(ComposeMarks, AWindowChangeDrawsWhereTheWindowWasAndIs) {
  const struct {
    const char* what;
    std::function<void(ThreeWindows&)> change;
    RowSet may_touch;
  } cases[] = {
      // Under shows nowhere any more, but Over's cells above it must not be drawn over.
      {"hiding a window behind another", [](ThreeWindows& t) { t.form("Under").hide(); },
       rows(2, 11) | rows(5, 14)},
      {"a moved window's old place", [](ThreeWindows& t) { t.form("Far").move(17, 10, 5, 20); },
       rows(15, 23)},
      // Under comes to the front over Over; Over loses the activation (its frame).
      {"a window brought to the front", [](ThreeWindows& t) { t.form("Under").show(); },
       rows(2, 11) | rows(5, 14)},
      // The icon takes a slot along the bottom of the screen.
      {"a window minimised",
       [](ThreeWindows& t) { t.form("Far").set_window_state(WindowState::Minimized); },
       rows(15, 21) | rows(kScreenRows - kIconRows, kScreenRows) | rows(5, 14)},
      {"a window's caption", [](ThreeWindows& t) { t.form("Far").set_caption("far away"); },
       rows(15, 21)},
  };
  for (const auto& c : cases) {
    ThreeWindows t;
    c.change(t);
    t.h.run();
    t.expect_frame_within(c.what, c.may_touch);
  }
}

TEST(ComposeMarks, ADropDownListThatClosesOverAnotherWindowLeavesItWhole) {
  ThreeWindows t;
  ComboBox& combo = t.form("Under").get<ComboBox>("Combo");
  // Over stays in front: the list lies above every window, Over included.
  combo.open_list();
  t.h.run();
  // The list (up to eight lines in a border) hangs below the box, across Over.
  const Rect list = combo.drop_down_screen_rect();
  ASSERT_GT(list.bottom(), t.form("Over").top() + 1);
  const RowSet list_rows = rows(list.top, list.bottom());
  const RowSet box_row = rows(combo.screen_rect().top, combo.screen_rect().bottom());
  t.expect_frame_within("the list opened", list_rows | box_row);
  combo.close_list();
  t.h.run();
  t.expect_frame_within("the list closed", list_rows | box_row);
}

TEST(ComposeMarks, AMouseEventThatChangesNothingDrawsNothing) {
  ThreeWindows t;
  const Form& over = t.form("Over");
  const auto at = [](MouseAction action, int row, int col) {
    MouseEvent m;
    m.action = action;
    m.row = row;
    m.col = col;
    return m;
  };
  const struct {
    const char* what;
    MouseEvent event;
  } cases[] = {
      {"a press on the desktop", at(MouseAction::Press, 23, 2)},
      {"a release that ends no press", at(MouseAction::Release, 23, 2)},
      {"a drag with no press held", at(MouseAction::Drag, over.top() + 2, over.left() + 3)},
      {"a press on a label of the window in front",
       at(MouseAction::Press, over.top() + 1, over.left() + 2)},
      {"the wheel over a label", at(MouseAction::WheelDown, over.top() + 1, over.left() + 2)},
  };
  for (const auto& c : cases) {
    const int presents = t.h.terminal.present_count();
    ApplicationAccess::dispatch(t.h.app, c.event);
    EXPECT_EQ(t.h.terminal.present_count(), presents) << c.what;
  }
}

}  // namespace
}  // namespace tk::forms_test
