// Mouse events: activation and z-order, the control under the pointer, capture, double clicks,
// the window chrome and open drop-down lists.

#include "tests/toolkit/forms_fixture.h"
#include "toolkit/controls/combo_box.h"
#include "toolkit/controls/list_box.h"
#include "toolkit/testing/application_access.h"
#include "toolkit/windows/window_chrome.h"
#include "toolkit/windows/window_frame.h"

namespace tk::forms_test {
namespace {

class DispatchMouse : public FormsFixture {
 protected:
  // frmA at (2, 2) and frmB at (5, 20) overlap; B is shown last and lies on top.
  void SetUp() override {
    ControlDef list = control(ControlKind::ListBox, "List1", 0, 0, 6, 14, "", 0);
    ControlDef disabled = button("cmdDisabled", 6, 16, "Off", 3);
    disabled.enabled = false;
    TestModule& a =
        module("frmA", Rect{2, 2, 12, 36},
               {list, button("cmdGo", 0, 16, "&Go", 1), text_box("Text1", 4, 16, 2), disabled});
    a.def().min_button = true;
    a.def().max_button = true;
    a.def().border = FormBorder::SingleSizable;
    a.def().back = 1;
    a.binder = [this](Form& form) {
      form.control("cmdGo").on_click = note("click Go");
      form.control("List1").on_click = note("click List1");
      form.control("List1").on_dbl_click = note("dbl List1");
      form.control("Text1").on_got_focus = note("got Text1");
      form.control("cmdGo").on_got_focus = note("got Go");
    };
    TestModule& b = module("frmB", Rect{5, 20, 10, 30}, {text_box("Text1", 0, 0, 0)});
    b.def().back = 3;
    tk::testing::ApplicationAccess::start(app(), "frmA");
    auto& items = a_form().get<ListBox>("List1");
    for (const char* item : {"alpha", "beta", "gamma"}) items.add_item(item);
    app().form("frmB").show();
    h.run();
    log.clear();
  }
  Form& a_form() { return *app().find_form("frmA"); }
  Form& b_form() { return *app().find_form("frmB"); }
  // The screen cell of a control's local cell.
  std::pair<int, int> at(const char* name, int row = 1, int col = 1) {
    const Rect r = a_form().control(name).screen_rect();
    return {r.top + row, r.left + col};
  }
  void press(int row, int col) {
    h.terminal.push_mouse(MouseEvent{MouseAction::Press, 0, row, col, {}, 0});
  }
  void drag(int row, int col) {
    h.terminal.push_mouse(MouseEvent{MouseAction::Drag, 0, row, col, {}, 0});
  }
  void release(int row, int col) {
    h.terminal.push_mouse(MouseEvent{MouseAction::Release, 0, row, col, {}, 0});
  }
};

TEST_F(DispatchMouse, APressActivatesTheWindowAndBringsItToTheFront) {
  // (8, 30) lies in both client areas: B's back colour shows there while B is on top.
  EXPECT_EQ(testing::attr_row(frame(), 8, 30, 1), "30");
  h.click(12, 5);  // A's client area, on no control
  EXPECT_EQ(app().active_form(), &a_form());
  EXPECT_EQ(app().z_order().back(), &a_form());
  // The first digit is the back colour: it changes from frmB's 3 to frmA's 1 once frmA lies on
  // top.
  EXPECT_EQ(testing::attr_row(frame(), 8, 30, 1), "10");
  // The window kept its focus and ran no focus event.
  EXPECT_EQ(a_form().active_control()->name(), "List1");
  EXPECT_TRUE(log.empty());
  // Clicks on the desktop change nothing.
  h.click(23, 70);
  EXPECT_EQ(app().active_form(), &a_form());

  // The keyboard follows the activation.
  h.type("b");
  // The list box selects the line that starts with the typed letter, which shows that the key
  // reached frmA.
  EXPECT_EQ(a_form().get<ListBox>("List1").text(), "beta");
  h.click(12, 45);  // B's client area only
  h.type("q");
  EXPECT_EQ(b_form().control("Text1").text(), "q");
  EXPECT_EQ(a_form().get<ListBox>("List1").text(), "beta");
}

TEST_F(DispatchMouse, AClickFocusesTheControlUnderThePointerAndPressAndReleaseClickIt) {
  // Brings frmA forward first; frmB covers part of the area where the buttons lie and would take
  // the press.
  h.click(12, 5);
  const auto [row, col] = at("cmdGo");
  h.click(row, col);
  // The press moves the focus and the release clicks, so the focus event comes first.
  EXPECT_EQ(log_text(), "got Go, click Go");
  EXPECT_EQ(a_form().active_control()->name(), "cmdGo");

  // Pressed on the button and released elsewhere: the button keeps the mouse and does not click.
  log.clear();
  // The wait keeps the next press on the same cell from counting as a double click.
  h.terminal.wait(1000);
  press(row, col);
  drag(row + 5, col + 20);
  release(row + 5, col + 20);
  h.run();
  EXPECT_TRUE(log.empty());

  // A disabled control takes neither focus nor click.
  const auto [off_row, off_col] = at("cmdDisabled");
  h.terminal.wait(1000);
  h.click(off_row, off_col);
  EXPECT_EQ(a_form().active_control()->name(), "cmdGo");
}

TEST_F(DispatchMouse, ASecondPressOnTheSameCellSoonAfterIsADoubleClick) {
  const auto [row, col] = at("List1", 2, 2);  // the line "beta"
  h.click(12, 5);
  h.terminal.wait(1000);
  h.double_click(row, col);
  // The first press is a full click of its own; the second adds the double click, not another
  // click.
  EXPECT_EQ(log_text(), "click List1, dbl List1");
  EXPECT_EQ(a_form().get<ListBox>("List1").list_index(), 1);

  // Too slow, or on another cell: two single clicks.
  log.clear();
  h.terminal.wait(1000);
  h.terminal.click(row, col);
  h.terminal.wait(600);
  h.terminal.click(row, col);
  h.terminal.wait(100);
  h.terminal.click(row, col + 1);
  h.run();
  // The line "beta" was already selected, yet each press clicks: a mouse click reports itself even
  // when the selection does not change. After 600 the second press is too late, and after 100 the
  // third is in time but one column off.
  EXPECT_EQ(log_text(), "click List1, click List1, click List1");
}

TEST_F(DispatchMouse, DraggingTheTitleBarMovesTheWindow) {
  h.click(12, 5);
  press(2, 10);
  drag(4, 14);
  drag(6, 17);
  release(6, 17);
  h.run();
  // The window moves by the whole distance from press to release, 4 rows and 7 columns, so (2, 2)
  // becomes (6, 9) and the size stays.
  EXPECT_EQ(a_form().screen_rect(), (Rect{6, 9, 12, 36}));
  EXPECT_TRUE(log.empty());
}

TEST_F(DispatchMouse, DraggingTheSizeCornerSizesASizableWindow) {
  // The lower right part of frmA lies under frmB, so the window has to be in front before its
  // corner can be pressed.
  h.click(12, 5);
  const Rect r = a_form().screen_rect();
  // The corner is looked up through the hit test instead of being written down as a cell. If no
  // cell matches, -1 remains and the assertion below stops the test before it presses anywhere.
  int corner_row = -1, corner_col = -1;
  for (int row = r.top; row < r.bottom(); ++row) {
    for (int col = r.left; col < r.right(); ++col) {
      if (hit_test_window(a_form(), row, col) == ChromeHit::SizeCorner) {
        corner_row = row;
        corner_col = col;
      }
    }
  }
  ASSERT_GE(corner_row, 0);
  press(corner_row, corner_col);
  drag(corner_row + 2, corner_col + 3);
  release(corner_row + 2, corner_col + 3);
  h.run();
  // The top left stays fixed while the size grows by the drag: 12 + 2 rows and 36 + 3 columns.
  EXPECT_EQ(a_form().screen_rect(), (Rect{2, 2, 14, 39}));
}

TEST_F(DispatchMouse, TitleBarButtonsMinimiseAndMaximise) {
  const TitleLayout layout = title_layout(frame_of(a_form()));
  ASSERT_GE(layout.min_col, 0);
  ASSERT_GE(layout.max_col, 0);
  h.click(2, layout.max_col);
  EXPECT_EQ(a_form().window_state(), WindowState::Maximized);
  EXPECT_EQ(app().active_form(), &a_form());
  h.terminal.wait(1000);
  // A maximised window starts at row 0 and is wider, so its button column has to be worked out
  // again. Once it is restored, the first layout holds again.
  h.click(0, title_layout(frame_of(a_form())).max_col);
  EXPECT_EQ(a_form().window_state(), WindowState::Normal);
  h.terminal.wait(1000);
  h.click(2, layout.min_col);
  EXPECT_EQ(a_form().window_state(), WindowState::Minimized);
  EXPECT_EQ(app().active_form(), &b_form());
  const Rect icon = icon_rect(0);
  h.terminal.wait(1000);
  h.double_click(icon.top + 1, icon.left + 2);
  EXPECT_EQ(a_form().window_state(), WindowState::Normal);
  EXPECT_EQ(app().active_form(), &a_form());
}

TEST_F(DispatchMouse, TheControlBoxOpensTheMenuAndADoubleClickOnItCloses) {
  a_form().on_unload = [this](int&) { log.push_back("unload A"); };
  const int box_col = title_layout(frame_of(a_form())).control_box_left + 1;
  h.click(2, box_col);
  EXPECT_TRUE(testing::find_text(frame(), "Next Window").has_value());
  EXPECT_EQ(app().active_form(), &a_form());
  // A click on an item chooses it.
  const auto move = testing::find_text(frame(), "Move");
  ASSERT_TRUE(move.has_value());
  h.terminal.wait(1000);
  h.click(move->first, move->second);
  h.key(Key::Down).key(Key::Enter);
  // The click on Move starts the keyboard move; one Down and Enter take the top from 2 to 3.
  EXPECT_EQ(a_form().top(), 3);

  h.terminal.wait(1000);
  // The row is read anew because the window has moved, while box_col still holds after a purely
  // vertical move. The menu that a single press opens must be gone afterwards.
  h.double_click(a_form().top(), box_col);
  EXPECT_EQ(log_text(), "unload A");
  EXPECT_FALSE(app().is_loaded("frmA"));
  EXPECT_FALSE(testing::find_text(frame(), "Next Window").has_value());
}

TEST_F(DispatchMouse, TheWheelGoesToTheControlUnderThePointer) {
  auto& list = a_form().get<ListBox>("List1");
  for (int i = 0; i < 20; ++i) list.add_item("item " + std::to_string(i));
  const auto [row, col] = at("List1", 2, 2);
  h.click(12, 5);
  h.terminal.push_mouse(MouseEvent{MouseAction::WheelDown, 0, row, col, {}, 0});
  h.run();
  EXPECT_GT(list.top_index(), 0);
  // The wheel scrolled the list of 23 lines without selecting one.
  EXPECT_EQ(list.list_index(), -1);
}

// A press on the scroll bar's thumb holds the mouse: drags far outside the list still move it,
// and the release, wherever it is, lets go.
TEST_F(DispatchMouse, TheThumbOfAListIsDraggedUntilItsReleaseWhereverThePointerGoes) {
  auto& list = a_form().get<ListBox>("List1");
  for (int i = 0; i < 20; ++i) list.add_item("item " + std::to_string(i));
  const int last = list.list_count() - list.view().rows();
  const VScrollBar bar = list.view().scroll_bar();
  ASSERT_GT(bar.length, 0);
  const auto [row, col] = at("List1", bar.top + 1, bar.col);  // the thumb, at the top
  h.click(12, 5);
  h.terminal.wait(1000);
  press(row, col);
  drag(row + 15, col + 30);  // below the list, right of the window
  h.run();
  EXPECT_EQ(list.view().top(), last);
  drag(0, 0);
  h.run();
  EXPECT_EQ(list.view().top(), 0);
  release(row + 15, col + 30);
  drag(row + 15, col);
  h.run();
  EXPECT_EQ(list.view().top(), 0) << "a drag after the release moves nothing";
  EXPECT_EQ(list.list_index(), -1);
  EXPECT_TRUE(log.empty());
}

class DispatchDropDown : public FormsFixture {
 protected:
  void SetUp() override {
    ControlDef combo = control(ControlKind::ComboBox, "cboPick", 1, 1, 1, 14, "", 0);
    TestModule& m = module("frmMain", Rect{2, 2, 16, 40}, {combo, text_box("Text1", 10, 1, 1)});
    m.binder = [this](Form& form) { form.control("cboPick").on_click = note("click cboPick"); };
    tk::testing::ApplicationAccess::start(app(), "frmMain");
    for (const char* item : {"one", "two", "three"}) combo_box().add_item(item);
    h.run();
  }
  ComboBox& combo_box() { return app().find_form("frmMain")->get<ComboBox>("cboPick"); }
};

TEST_F(DispatchDropDown, TheOpenListTakesThePressesInsideItAndClosesOnOneOutside) {
  const Rect box = combo_box().screen_rect();
  h.click(box.top, box.left + 2);
  ASSERT_TRUE(combo_box().is_open());
  const Rect list = combo_box().drop_down_screen_rect();
  // Row 0 of the open list is its border and row 1 is "one", so "two" stands on row 2.
  EXPECT_EQ(testing::row_text(frame(), list.top + 2, list.left + 1, 3), "two");
  h.terminal.wait(1000);
  h.click(list.top + 2, list.left + 2);
  EXPECT_FALSE(combo_box().is_open());
  EXPECT_EQ(combo_box().text(), "two");
  // Opening the list does not click; choosing a line does, once.
  EXPECT_EQ(log_text(), "click cboPick");

  // A press elsewhere closes the list and goes on to what lies there.
  h.terminal.wait(1000);
  h.click(box.top, box.left + 2);
  ASSERT_TRUE(combo_box().is_open());
  const Rect text = app().find_form("frmMain")->control("Text1").screen_rect();
  h.terminal.wait(1000);
  h.click(text.top, text.left + 1);
  EXPECT_FALSE(combo_box().is_open());
  // One press does both: it closes the list without changing the choice and gives the focus to
  // Text1.
  EXPECT_EQ(app().find_form("frmMain")->active_control()->name(), "Text1");
  EXPECT_EQ(combo_box().text(), "two");
}

// The press that opens the list holds the mouse for it: the drags and the release go to the list
// wherever the pointer is, and the release lets go.
TEST_F(DispatchDropDown, ThePressThatOpensTheListIsTheListsUntilItsRelease) {
  const Rect box = combo_box().screen_rect();
  const auto push = [&](MouseAction action, int row, int col) {
    h.terminal.push_mouse(MouseEvent{action, 0, row, col, {}, 0});
  };
  struct Case {
    const char* name;
    int release_row_in_list;  // -1: released far from the list
    const char* text_after;
    bool open_after;
  } cases[] = {
      {"released on the third line", 3, "three", false},
      {"released outside the list", -1, "three", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h.terminal.wait(1000);
    push(MouseAction::Press, box.top, box.left + 2);
    h.run();
    ASSERT_TRUE(combo_box().is_open());
    const Rect list = combo_box().drop_down_screen_rect();
    push(MouseAction::Drag, list.top + 1, list.left + 2);
    const int row =
        c.release_row_in_list < 0 ? list.bottom() + 3 : list.top + c.release_row_in_list;
    push(MouseAction::Drag, row, list.left + 2);
    push(MouseAction::Release, row, list.left + 2);
    h.run();
    EXPECT_EQ(combo_box().is_open(), c.open_after);
    EXPECT_EQ(combo_box().text(), c.text_after);
    EXPECT_EQ(app().find_form("frmMain")->active_control()->name(), "cboPick");
    if (c.open_after) {
      // Released, the list answers to presses again: one on a line picks it.
      h.terminal.wait(1000);
      h.click(list.top + 1, list.left + 2);
      EXPECT_FALSE(combo_box().is_open());
      EXPECT_EQ(combo_box().text(), "one");
    }
  }
}

// The thumb of an open list holds the mouse as the press that opens the list does: a drag off
// the list still moves it, a release off the list ends the drag and leaves the list open.
TEST_F(DispatchDropDown, TheThumbOfTheOpenListIsDraggedUntilItsRelease) {
  for (int i = 0; i < 20; ++i) combo_box().add_item("more " + std::to_string(i));
  h.key(Key::F4);
  ASSERT_TRUE(combo_box().is_open());
  const Rect list = combo_box().drop_down_screen_rect();
  const VScrollBar bar = combo_box().view().scroll_bar();
  ASSERT_GT(bar.length, 0);
  const int last = combo_box().list_count() - combo_box().view().rows();
  const auto push = [&](MouseAction action, int row, int col) {
    h.terminal.push_mouse(MouseEvent{action, 0, row, col, {}, 0});
  };
  const int thumb_row = list.top + bar.top + 1, thumb_col = list.left + bar.col;
  push(MouseAction::Press, thumb_row, thumb_col);
  push(MouseAction::Drag, list.bottom() + 2, thumb_col + 10);
  h.run();
  EXPECT_EQ(combo_box().view().top(), last);
  push(MouseAction::Release, list.bottom() + 2, thumb_col + 10);
  push(MouseAction::Drag, list.top, thumb_col);
  h.run();
  EXPECT_EQ(combo_box().view().top(), last) << "a drag after the release moves nothing";
  EXPECT_TRUE(combo_box().is_open());
  EXPECT_EQ(combo_box().list_index(), -1);
  EXPECT_TRUE(log.empty());
}

TEST_F(DispatchDropDown, TabAwayClosesTheList) {
  h.key(Key::F4);
  ASSERT_TRUE(combo_box().is_open());
  h.key(Key::Tab);
  EXPECT_FALSE(combo_box().is_open());
}

TEST_F(DispatchDropDown, TheControlMenuClosesTheList) {
  h.key(Key::F4);
  ASSERT_TRUE(combo_box().is_open());
  h.key(KeyEvent{Key::Char, '-', Modifiers{.alt = true}});
  EXPECT_FALSE(combo_box().is_open());
  h.key(Key::Escape);
  EXPECT_FALSE(combo_box().is_open());
  // Opening the menu closes the list without choosing a line, and the Escape that follows goes to
  // the menu, so the combo box stays empty.
  EXPECT_EQ(combo_box().text(), "");
}

}  // namespace
}  // namespace tk::forms_test
