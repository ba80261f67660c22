// What the list box and the combo box's drop-down list do alike through their one list view,
// run over both: the selection and its click, removals and clearing, the scroll bar's mouse and
// the wheel.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/toolkit/controls_list_kinds.h"
#include "toolkit/errors.h"

namespace tk::list_test {
namespace {

// The alias gives these tests a suite name of their own over the shared fixture. The fixture
// depends on the type parameter, so the tests have to reach its members through this->.
template <typename List>
using ControlsListView = ListKindTest<List>;

TYPED_TEST_SUITE(ControlsListView, ListKinds);

TYPED_TEST(ControlsListView, SetListIndexClicksOnlyOnChange) {
  struct Case {
    const char* name;
    int before;
    int set;
    int clicks;
    int error;
  };
  // With four lines the valid indices run from -1 to 3. Clearing the selection with -1 is a change
  // like any other and clicks once; a rejected index neither clicks nor moves the selection.
  const std::vector<Case> cases = {
      {"none to none", -1, -1, 0, 0},
      {"none to first", -1, 0, 1, 0},
      {"same line again", 2, 2, 0, 0},
      {"another line", 2, 3, 1, 0},
      {"cleared", 2, -1, 1, 0},
      {"below -1", 1, -2, 0, err::kInvalidArrayIndex},
      {"past the last line", 1, 4, 0, err::kInvalidArrayIndex},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TypeParam& list = this->make({"a", "b", "c", "d"});
    list.set_list_index(c.before);
    // Attached after the starting index is set, because that call may click too and would spoil
    // the count.
    EventCounter events;
    events.attach(list);
    EXPECT_EQ(error_code([&] { list.set_list_index(c.set); }), c.error);
    EXPECT_EQ(events.clicks, c.clicks);
    EXPECT_EQ(list.list_index(), c.error != 0 ? c.before : c.set);
  }
}

TYPED_TEST(ControlsListView, RemovingLinesAdjustsTheSelection) {
  struct Case {
    const char* name;
    int selected;
    int removed;
    int after;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"the selected line leaves no selection", 2, 2, -1, ""},
      {"a line above shifts the index", 2, 0, 1, "c"},
      {"a line below keeps it", 2, 3, 2, "c"},
      {"nothing selected stays so", -1, 1, -1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TypeParam& list = this->make({"a", "b", "c", "d"});
    list.set_list_index(c.selected);
    EventCounter events;
    events.attach(list);
    list.remove_item(c.removed);
    EXPECT_EQ(list.list_count(), 3);
    EXPECT_EQ(list.list_index(), c.after);
    EXPECT_EQ(list.text(), c.text);
    // The view's highlighted line has to move together with the list's index, or the wrong line
    // would be painted as selected.
    EXPECT_EQ(list.view().highlighted(), c.after);
    // Even losing the selection does not click here, unlike set_list_index(-1).
    EXPECT_EQ(events.clicks, 0);
  }
}

TYPED_TEST(ControlsListView, BadIndicesRaiseError381) {
  TypeParam& list = this->make({"a", "b"});
  EXPECT_EQ(error_code([&] { list.remove_item(2); }), err::kInvalidArrayIndex);
  EXPECT_EQ(error_code([&] { list.remove_item(-1); }), err::kInvalidArrayIndex);
  EXPECT_EQ(error_code([&] { (void)list.list(2); }), err::kInvalidArrayIndex);
  // -1 is a valid selection but not a line, so reading or removing it fails.
  EXPECT_EQ(error_code([&] { (void)list.list(-1); }), err::kInvalidArrayIndex);
  EXPECT_EQ(list.list_count(), 2);
}

TYPED_TEST(ControlsListView, ClearEmptiesTheList) {
  TypeParam& list = this->make(numbered(12));
  // Selecting the last line first gives clear both a selection and a possible scroll position to
  // reset.
  list.set_list_index(11);
  list.clear();
  EXPECT_EQ(list.list_count(), 0);
  EXPECT_EQ(list.list_index(), -1);
  EXPECT_EQ(list.view().top(), 0);
  EXPECT_EQ(list.text(), "");
  EXPECT_FALSE(list.handle_key(key(Key::Enter)));
  // Down counts as handled although there is no line to move to, while Enter is left to the
  // caller.
  EXPECT_TRUE(list.handle_key(key(Key::Down)));
  EXPECT_EQ(list.list_index(), -1);
}

TYPED_TEST(ControlsListView, KeysMoveTheSelectedLineAndClickOnChange) {
  struct Case {
    const char* name;
    int before;
    Key key;
    int after;
    int clicks;
  };
  const std::vector<Case> cases = {
      {"Down", 3, Key::Down, 4, 1},
      {"Up", 3, Key::Up, 2, 1},
      {"Up at the top stays without click", 0, Key::Up, 0, 0},
      {"Down at the bottom stays without click", 9, Key::Down, 9, 0},
      {"Home", 6, Key::Home, 0, 1},
      {"End", 2, Key::End, 9, 1},
      {"End on the last line", 9, Key::End, 9, 0},
      {"End from none", -1, Key::End, 9, 1},
      {"Home from none", -1, Key::Home, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TypeParam& list = this->make(numbered(10));
    this->show(list);
    list.set_list_index(c.before);
    EventCounter events;
    events.attach(list);
    EXPECT_TRUE(list.handle_key(key(c.key)));
    EXPECT_EQ(list.list_index(), c.after);
    EXPECT_EQ(events.clicks, c.clicks);
    // The selection is kept in view.
    EXPECT_GE(list.list_index(), list.view().top());
    // The visible lines run from top up to, but not including, top + rows.
    EXPECT_LT(list.list_index(), list.view().top() + list.view().rows());
  }
}

TYPED_TEST(ControlsListView, RemovingLinesAtTheEndScrollsBack) {
  TypeParam& list = this->make(numbered(12));
  this->show(list);
  const int rows = list.view().rows();
  // The list has to be longer than the view, or there would be no scroll position to correct.
  ASSERT_LT(rows, 12);
  list.set_list_index(11);
  // Selecting the last line scrolls just far enough to put it on the bottom row: with 5 rows, top
  // is 7, and after one removal it must drop to 6 so that no blank row appears.
  ASSERT_EQ(list.view().top(), 12 - rows);
  list.remove_item(11);
  EXPECT_EQ(list.view().top(), 11 - rows) << "the last line stays at the bottom";
  while (list.list_count() > rows) list.remove_item(0);
  EXPECT_EQ(list.view().top(), 0);
  // Once all lines fit, the scroll bar has length 0.
  EXPECT_EQ(list.view().scroll_bar().length, 0);
}

TYPED_TEST(ControlsListView, ScrollBarAndWheelScrollWithoutSelecting) {
  // Twenty lines; R shown: positions 0..20-R, the arrows on rows 1 and R, the track between.
  TypeParam& list = this->make(numbered(20));
  this->show(list);
  const int rows = list.view().rows();
  const int last = 20 - rows;
  // Four rows leave two for the track, so that row 2, where the thumb starts, and row rows - 1 are
  // different cells.
  ASSERT_GE(rows, 4);
  struct Step {
    MouseKind kind;
    int row;
    int top_after;
  };
  struct Case {
    const char* name;
    int first_top;
    std::vector<Step> steps;
  };
  // A page is the number of visible rows: with 5 rows, last is 15, and a press above the thumb
  // goes from 15 to 10. A drag may leave the track; row 0 lies above the up arrow and still gives
  // position 0.
  const std::vector<Case> cases = {
      {"down arrow then up arrow", 0, {{MouseKind::Down, rows, 1}, {MouseKind::Down, 1, 0}}},
      {"up arrow at the top", 0, {{MouseKind::Down, 1, 0}}},
      {"down arrow at the end", last, {{MouseKind::Down, rows, last}}},
      {"track below the thumb pages down", 0, {{MouseKind::Down, rows - 1, rows}}},
      {"track above the thumb pages up", last, {{MouseKind::Down, 2, last - rows}}},
      {"thumb dragged to the end and back",
       0,
       {{MouseKind::Down, 2, 0},
        {MouseKind::Drag, rows - 1, last},
        {MouseKind::Drag, 0, 0},
        {MouseKind::Up, 0, 0}}},
      {"wheel scrolls three lines",
       0,
       {{MouseKind::WheelDown, 3, 3}, {MouseKind::WheelDown, 3, 6}, {MouseKind::WheelUp, 3, 3}}},
  };
  const int bar_col = list.view().scroll_bar().col;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Scrolled by the wheel from the top, which the wheel reaches in steps of three.
    while (list.view().top() > 0) this->area_mouse(list, mouse(MouseKind::WheelUp, 1, 1));
    while (list.view().top() < c.first_top) {
      this->area_mouse(list, mouse(MouseKind::WheelDown, 1, 1));
    }
    // The wheel stops exactly at the last position, so first_top may be 0, last or a multiple of
    // three; the loop would overshoot other values.
    ASSERT_EQ(list.view().top(), c.first_top);
    EventCounter events;
    events.attach(list);
    for (const auto& step : c.steps) {
      this->area_mouse(list, mouse(step.kind, step.row, bar_col));
      EXPECT_EQ(list.view().top(), step.top_after);
    }
    // No case selects a line, so -1 must hold through all of them although they share one list.
    EXPECT_EQ(list.list_index(), -1);
    EXPECT_EQ(events.clicks, 0);
    EXPECT_TRUE(this->shown(list));
  }
}

}  // namespace
}  // namespace tk::list_test
