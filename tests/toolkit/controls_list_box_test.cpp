/*
 * Drives a list box directly, without a running application, and checks sorting, selection,
 * scrolling, drawing, keys and mouse. A test typically builds a list, fills it, attaches handlers
 * or counters, sends events or sets properties, then reads the index, the top line or the drawn
 * cells back. Mouse positions are in the control's own coordinates: rows 0 and 6 and columns 0 and
 * 19 are border, so row r shows the line at top index + r - 1. Counters are attached after any
 * setup whose clicks should not count, so that order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls_list_support.h"
#include "toolkit/controls/list_box.h"
#include "toolkit/errors.h"

namespace tk::list_test {
namespace {

using Lines = std::vector<std::string>;

// A 7 x 20 list: a single-line box with 5 lines of 18 columns inside.
class ControlsListBox : public ListControlTest {
 protected:
  // The list is constructed straight into the caller's variable because the return is an unnamed
  // temporary, so handlers may capture that variable by reference. Returning a named local instead
  // would require ListBox to be movable or copyable.
  ListBox make(bool sorted = false) {
    ControlDef d = def(ControlKind::ListBox, 0, 0, 7, 20);
    d.sorted = sorted;
    return ListBox(form_, d);
  }
  static void fill(ListBox& list, const Lines& lines) {
    for (const auto& line : lines) list.add_item(line);
  }
  // Reads back through the list's own accessors, so the result shows the order the list holds, not
  // the order of adding.
  static Lines lines_of(const ListBox& list) {
    Lines out;
    for (int i = 0; i < list.list_count(); ++i) out.emplace_back(list.list(i));
    return out;
  }
  // The tests put these in unsorted lists, where "line n" stands at index n, so expected indexes
  // can be read as line numbers.
  static Lines numbered(int count) {
    Lines out;
    for (int i = 0; i < count; ++i) out.push_back("line " + std::to_string(i));
    return out;
  }
};

// Each case adds its lines one at a time, so the order comes from where each insertion lands. With
// "b", "a", "B" the list goes from b to a, b; "B" then compares equal to "b" and goes in front of
// it, giving a, B, b.
TEST_F(ControlsListBox, SortedListInsertsInCollationOrder) {
  struct Case {
    const char* name;
    bool sorted;
    Lines added;
    Lines expected;
  };
  const std::vector<Case> cases = {
      {"blank before slash before caret",
       true,
       {"metres^2 - feet^2", "metres/min. - feet/min.", "metres - feet"},
       {"metres - feet", "metres/min. - feet/min.", "metres^2 - feet^2"}},
      {"letter case ignored",
       true,
       {"miles - kilometres", "attoJoules - electron volts", "Acres - hectares", "MILES"},
       {"Acres - hectares", "attoJoules - electron volts", "MILES", "miles - kilometres"}},
      {"a prefix sorts first", true, {"metres", "metre", "met"}, {"met", "metre", "metres"}},
      {"an equal line goes before the one there", true, {"b", "a", "B"}, {"a", "B", "b"}},
      {"unsorted keeps the order of adding",
       false,
       {"Title Bar", "AccessKey"},
       {"Title Bar", "AccessKey"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ListBox list = make(c.sorted);
    fill(list, c.added);
    EXPECT_EQ(lines_of(list), c.expected);
  }
}

TEST_F(ControlsListBox, InsertionAboveTheSelectionKeepsTheSameLineSelected) {
  ListBox list = make(true);
  fill(list, {"b", "d"});
  // Selected before the counter is attached, so this change is not counted.
  list.set_list_index(1);
  EventCounter events;
  events.attach(list);
  // "a" lands at index 0 and pushes "d" from 1 to 2; the index must follow the line. The later "e"
  // lands below the selection and leaves the index alone. Neither is a change of selection, so no
  // click fires.
  list.add_item("a");
  EXPECT_EQ(list.list_index(), 2);
  EXPECT_EQ(list.text(), "d");
  list.add_item("e");
  EXPECT_EQ(list.list_index(), 2);
  EXPECT_EQ(events.clicks, 0);
}

TEST_F(ControlsListBox, NoClickWhileTheFormIsBuilt) {
  ListBox list = make();
  fill(list, {"a", "b"});
  EventCounter events;
  events.attach(list);
  // The flag holds back only the event: the index still changes while it is set. The counter is
  // already attached, so a click that slipped through would be seen.
  FormBuilding::set(form_, true);
  list.set_list_index(1);
  FormBuilding::set(form_, false);
  EXPECT_EQ(list.list_index(), 1);
  EXPECT_EQ(events.clicks, 0);
}

TEST_F(ControlsListBox, SelectionIsKeptInView) {
  ListBox list = make();
  fill(list, numbered(20));
  // The view scrolls only as far as needed. With five lines shown, index 9 needs top 9 - 4 = 5;
  // index 7 already lies within 5..9, so nothing moves; index 2 lies above and becomes the top
  // itself.
  list.set_list_index(9);
  EXPECT_EQ(list.top_index(), 5);
  list.set_list_index(7);
  EXPECT_EQ(list.top_index(), 5);
  list.set_list_index(2);
  EXPECT_EQ(list.top_index(), 2);
  // The top index is clamped, not rejected: the highest is 20 - 5 = 15, which leaves the last page
  // full, and the lowest is 0.
  list.set_top_index(100);
  EXPECT_EQ(list.top_index(), 15);
  list.set_top_index(-3);
  EXPECT_EQ(list.top_index(), 0);
}

// The keys as the drop-down list has them too are in controls_list_view_test.cpp; here the list
// box's own: without a selection the first arrow selects the caret line, and a page is the lines
// shown less one.
TEST_F(ControlsListBox, KeysMoveTheSelectionFromTheCaretAndByPages) {
  struct Case {
    const char* name;
    int before;
    KeyEvent key;
    int after;
    int clicks;
  };
  // Ten lines, five visible: a page moves four lines.
  const std::vector<Case> cases = {
      {"Down from none selects the first line", -1, key(Key::Down), 0, 1},
      {"Up from none selects the first line", -1, key(Key::Up), 0, 1},
      {"PgDn", 1, key(Key::PageDown), 5, 1},
      {"PgDn near the end stops at the last line", 8, key(Key::PageDown), 9, 1},
      {"PgUp", 6, key(Key::PageUp), 2, 1},
      {"PgUp near the top stops at the first line", 2, key(Key::PageUp), 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ListBox list = make();
    fill(list, numbered(10));
    // A start of -1 stands for no selection. This comes before the counter is attached, so only
    // the key's own click is counted.
    list.set_list_index(c.before);
    EventCounter events;
    events.attach(list);
    EXPECT_TRUE(list.handle_key(c.key));
    EXPECT_EQ(list.list_index(), c.after);
    EXPECT_EQ(events.clicks, c.clicks);
    // Whatever the key did, the selected line must be among those shown: top <= index < top +
    // visible rows.
    EXPECT_GE(list.list_index(), list.top_index());
    EXPECT_LT(list.list_index(), list.top_index() + list.visible_rows());
  }
}

// Returning false leaves the key for someone else, such as the default button for Enter. The first
// line begins with a blank on purpose: a typed character can select a line by its beginning, and a
// space must not do so even when a line would match.
TEST_F(ControlsListBox, SpaceAndEnterAreLeftToOthers) {
  ListBox list = make();
  fill(list, {" leading blank", "b"});
  EXPECT_FALSE(list.handle_key(character(' ')));
  EXPECT_FALSE(list.handle_key(key(Key::Enter)));
  EXPECT_FALSE(list.uses_enter());
  EXPECT_EQ(list.list_index(), -1);
}

TEST_F(ControlsListBox, LinesInsideTheBoxSelectedLineInverse) {
  ListBox list = make();
  fill(list, {"kilometres - miles", "a line that is far too long", "c"});
  list.set_list_index(0);
  // Drawn with the focus, yet the selected line keeps its plain left border; only its 18 inner
  // columns turn inverse. The second line is cut at 18 columns rather than running over the
  // border.
  render(list, true);
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF",
       "nnnnnnnnnnnnnnnnnnnn"},
      {"\xB3kilometres - miles\xB3", "niiiiiiiiiiiiiiiiiin"},
      {"\xB3"
       "a line that is far\xB3",
       "nnnnnnnnnnnnnnnnnnnn"},
      {"\xB3"
       "c                 \xB3",
       "nnnnnnnnnnnnnnnnnnnn"},
      {"\xB3                  \xB3", "nnnnnnnnnnnnnnnnnnnn"},
      {"\xB3                  \xB3", "nnnnnnnnnnnnnnnnnnnn"},
      {"\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9",
       "nnnnnnnnnnnnnnnnnnnn"},
  };
  for (int r = 0; r < 7; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    EXPECT_EQ(row_text(r, 0, 20), rows[static_cast<std::size_t>(r)].first);
    EXPECT_EQ(row_attrs(r, 0, 20, legend()), rows[static_cast<std::size_t>(r)].second);
  }
  // Nothing outside the control.
  EXPECT_EQ(row_text(7, 0, 21), std::string(21, ' '));
  EXPECT_EQ(row_text(0, 20, 1), " ");
}

// With the focus but no selection, the caret line is shown by a mark in the left border alone: its
// text stays in normal colours and the index stays -1. Losing the focus restores the border
// character.
TEST_F(ControlsListBox, FocusCursorMarksTheCaretLineWithoutSelectingIt) {
  ListBox list = make();
  fill(list, {"a", "b", "c"});
  render(list, true);
  EXPECT_EQ(row_text(1, 0, 3),
            "\x10"
            "a ");
  EXPECT_EQ(row_attrs(1, 0, 20, legend()), std::string(20, 'n'));
  EXPECT_EQ(list.list_index(), -1);
  render(list, false);
  EXPECT_EQ(row_text(1, 0, 3),
            "\xB3"
            "a ");
}

TEST_F(ControlsListBox, DisabledListGreysItsLines) {
  ListBox list = make();
  // Six lines are one more than fit, so there is a scroll bar to check. Row 2 holds the selected
  // line, which is drawn grey instead of inverse, and is also the cell where an enabled bar would
  // have its thumb.
  fill(list, {"a", "b", "c", "d", "e", "f"});
  list.set_list_index(1);
  list.set_enabled(false);
  render(list, false);
  EXPECT_EQ(row_attrs(2, 0, 20, legend()), "n" + std::string(18, 'g') + "d");
  // The scroll bar shows no thumb while disabled.
  EXPECT_EQ(row_text(2, 19, 1), "\xB0");
}

TEST_F(ControlsListBox, ScrollBarOnlyWhenTheLinesDoNotFit) {
  struct Case {
    const char* name;
    int lines;
    int top;
    std::string column;  // the right border column, rows 0..6
    std::string attrs;
  };
  // The arrows take rows 1 and 5, leaving a track of three cells in rows 2..4. The thumb's offset
  // is top * 2 / (lines - 5), rounded to the nearest cell. For eleven lines, top 1 gives 0.33 and
  // stays at the first cell, top 2 gives 0.67 and moves to the middle, and top 3 gives exactly 1.
  const std::vector<Case> cases = {
      {"five lines fit", 5, 0, "\xBF\xB3\xB3\xB3\xB3\xB3\xD9", "nnnnnnn"},
      {"six lines: thumb at the top", 6, 0, "\xBF\x18\xFE\xB0\xB0\x19\xD9", "nstsssn"},
      {"six lines scrolled to the end", 6, 1, "\xBF\x18\xB0\xB0\xFE\x19\xD9", "nssstsn"},
      {"eleven lines half way", 11, 3, "\xBF\x18\xB0\xFE\xB0\x19\xD9", "nsstssn"},
      {"eleven lines one down rounds to the top", 11, 1, "\xBF\x18\xFE\xB0\xB0\x19\xD9", "nstsssn"},
      {"eleven lines a third of the way", 11, 2, "\xBF\x18\xB0\xFE\xB0\x19\xD9", "nsstssn"},
      {"many lines at the end", 85, 80, "\xBF\x18\xB0\xB0\xFE\x19\xD9", "nssstsn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ListBox list = make();
    fill(list, numbered(c.lines));
    list.set_top_index(c.top);
    render(list, false);
    EXPECT_EQ(list.has_scroll_bar(), c.lines > 5);
    std::string column, attrs;
    for (int r = 0; r < 7; ++r) {
      column += row_text(r, 19, 1);
      attrs += row_attrs(r, 19, 1, legend());
    }
    EXPECT_EQ(column, c.column);
    EXPECT_EQ(attrs, c.attrs);
  }
}

TEST_F(ControlsListBox, ThreeDimensionalLookShadesTheBorder) {
  app_.elements().set(ScreenElements::kThreeD, -1);
  ListBox list = make();
  render(list, false);
  // The top and left edges share one shade, the bottom and right edges the other. The two are
  // compared with each other instead of with fixed colours; the inside keeps the control's own
  // colours.
  const std::uint8_t dark = grid_.at(0, 0).attr;
  const std::uint8_t light = grid_.at(6, 19).attr;
  EXPECT_NE(dark, light);
  EXPECT_EQ(grid_.at(3, 0).attr, dark);
  EXPECT_EQ(grid_.at(0, 10).attr, dark);
  EXPECT_EQ(grid_.at(3, 19).attr, light);
  EXPECT_EQ(grid_.at(6, 10).attr, light);
  EXPECT_EQ(grid_.at(3, 5).attr, make_attr(kFore, kBack));
}

TEST_F(ControlsListBox, MouseClickSelectsAndAlwaysClicks) {
  ListBox list = make();
  fill(list, numbered(8));
  list.set_top_index(2);
  EventCounter events;
  events.attach(list);
  list.handle_mouse(mouse(MouseKind::Down, 2, 4));
  EXPECT_EQ(list.list_index(), 3);
  EXPECT_EQ(events.clicks, 1);
  list.handle_mouse(mouse(MouseKind::Up, 2, 4));
  // A second press on the line already selected clicks again, although the index does not change.
  list.handle_mouse(mouse(MouseKind::Down, 2, 4));
  EXPECT_EQ(list.list_index(), 3);
  EXPECT_EQ(events.clicks, 2);
  // On the border: nothing.
  list.handle_mouse(mouse(MouseKind::Down, 0, 4));
  list.handle_mouse(mouse(MouseKind::Down, 3, 0));
  EXPECT_EQ(list.list_index(), 3);
  EXPECT_EQ(events.clicks, 2);
  EXPECT_EQ(events.dbl_clicks, 0);
}

TEST_F(ControlsListBox, ClickBelowTheLastLineSelectsNothing) {
  ListBox list = make();
  fill(list, {"a", "b"});
  EventCounter events;
  events.attach(list);
  // Row 4 would be index 3, but only 0 and 1 exist; the press is ignored instead of being clamped
  // to the last line.
  list.handle_mouse(mouse(MouseKind::Down, 4, 4));
  EXPECT_EQ(list.list_index(), -1);
  EXPECT_EQ(events.clicks, 0);
}

TEST_F(ControlsListBox, DoubleClickSelectsThenFiresDoubleClick) {
  ListBox list = make();
  fill(list, {"a", "b", "c"});
  std::vector<std::string> seen;
  list.on_click = [&] { seen.push_back("click " + list.text()); };
  list.on_dbl_click = [&] { seen.push_back("double " + list.text()); };
  list.handle_mouse(mouse(MouseKind::Down, 2, 3));
  list.handle_mouse(mouse(MouseKind::Up, 2, 3));
  // The double click arrives in place of a second press. On the line already selected it adds no
  // further click; on another line it selects first, so the click comes before the double click
  // and both handlers read the new text.
  list.handle_mouse(mouse(MouseKind::DoubleClick, 2, 3));
  list.handle_mouse(mouse(MouseKind::Up, 2, 3));
  // A double click on another line than the first press (the list scrolled meanwhile).
  list.handle_mouse(mouse(MouseKind::DoubleClick, 3, 3));
  EXPECT_EQ(seen, (std::vector<std::string>{"click b", "double b", "click c", "double c"}));
}

// The scroll bar as the drop-down list has it too is in controls_list_view_test.cpp; here the
// steps that depend on the list box's five lines: a second page, and the thumb between the ends.
TEST_F(ControlsListBox, ScrollBarPagesOnAndTheThumbStopsBetweenTheEnds) {
  ListBox list = make();
  fill(list, numbered(20));
  EventCounter events;
  events.attach(list);
  // The thumb is at row 2, so a press at row 4 hits the track below it and pages by five lines,
  // one more than PgDn. At top 5 the thumb is at row 3, so the same cell pages again.
  list.handle_mouse(mouse(MouseKind::Down, 4, 19));
  EXPECT_EQ(list.top_index(), 5);
  list.handle_mouse(mouse(MouseKind::Down, 4, 19));
  EXPECT_EQ(list.top_index(), 10);
  list.set_top_index(0);
  // The press takes hold of the thumb, and the drag maps its cell back to a top index: the last
  // cell gives 15, the middle one 15 / 2 = 7.5, rounded up to 8.
  list.handle_mouse(mouse(MouseKind::Down, 2, 19));
  list.handle_mouse(mouse(MouseKind::Drag, 4, 19));
  EXPECT_EQ(list.top_index(), 15);
  list.handle_mouse(mouse(MouseKind::Drag, 3, 19));
  EXPECT_EQ(list.top_index(), 8);
  list.handle_mouse(mouse(MouseKind::Up, 3, 19));
  EXPECT_EQ(list.list_index(), -1);
  EXPECT_EQ(events.clicks, 0);
}

TEST_F(ControlsListBox, DraggingOverTheLinesMovesTheSelection) {
  ListBox list = make();
  fill(list, numbered(8));
  EventCounter events;
  events.attach(list);
  list.handle_mouse(mouse(MouseKind::Down, 1, 3));
  // Still on the same line, so unlike a new press this adds no click. The next drag counts by its
  // row alone, even though column 30 is outside the control.
  list.handle_mouse(mouse(MouseKind::Drag, 1, 5));
  list.handle_mouse(mouse(MouseKind::Drag, 3, 30));
  EXPECT_EQ(list.list_index(), 2);
  EXPECT_EQ(events.clicks, 2);
  // Below the lines: one line past the last shown one, scrolling.
  list.handle_mouse(mouse(MouseKind::Drag, 9, 3));
  // Each drag below moves one line: index 5 with top 1, then index 6 with top 2. The drag above
  // goes to the line just over the top, index 1. With the two earlier clicks these three make
  // five, and the release adds none.
  list.handle_mouse(mouse(MouseKind::Drag, 9, 3));
  EXPECT_EQ(list.list_index(), 6);
  EXPECT_EQ(list.top_index(), 2);
  list.handle_mouse(mouse(MouseKind::Drag, -1, 3));
  EXPECT_EQ(list.list_index(), 1);
  EXPECT_EQ(list.top_index(), 1);
  list.handle_mouse(mouse(MouseKind::Up, -1, 3));
  EXPECT_EQ(events.clicks, 5);
}

TEST_F(ControlsListBox, DragAfterAPressOnTheScrollBarSelectsNothing) {
  ListBox list = make();
  fill(list, numbered(8));
  // Row 5 is the bar's down arrow, which scrolls by one line. Where the press began decides what
  // the drag means, so moving onto the lines afterwards neither selects nor scrolls further.
  list.handle_mouse(mouse(MouseKind::Down, 5, 19));
  list.handle_mouse(mouse(MouseKind::Drag, 3, 5));
  list.handle_mouse(mouse(MouseKind::Up, 3, 5));
  EXPECT_EQ(list.list_index(), -1);
  EXPECT_EQ(list.top_index(), 1);
}

}  // namespace
}  // namespace tk::list_test
