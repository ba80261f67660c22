#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "controls_list_support.h"
#include "toolkit/controls/combo_box.h"
#include "toolkit/errors.h"

namespace tk::list_test {
namespace {

const std::vector<std::string> kWallpapers = {"Default", "Shading 1", "Shading 2", "Faces",
                                              "Dots",    "Plain",     "Notes",     "Hearts"};

// A 1 x 18 drop-down list box; by default high on the form, so that its list opens below it.
class ControlsListCombo : public ListControlTest {
 protected:
  ComboBox& make(int top = 1, int items = 8) {
    ComboBox& combo = combos_.emplace_back(form_, def(ControlKind::ComboBox, top, 37, 1, 18));
    for (int i = 0; i < items; ++i) combo.add_item(kWallpapers[static_cast<std::size_t>(i % 8)]);
    return combo;
  }
  void render_drop_down(const ComboBox& combo) {
    grid_ = CellGrid{};
    Painter screen(grid_, 0, 0, Rect{0, 0, kScreenRows, kScreenCols});
    combo.draw_drop_down(screen, DrawContext{app_.elements(), true, true});
  }
  std::deque<ComboBox> combos_;
};

TEST_F(ControlsListCombo, KeysOpenAndCloseTheList) {
  struct Step {
    KeyEvent key;
    bool used;
    bool open_after;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const std::vector<Case> cases = {
      {"Alt+Down opens and closes", {{alt(Key::Down), true, true}, {alt(Key::Down), true, false}}},
      {"F4 opens and closes", {{key(Key::F4), true, true}, {key(Key::F4), true, false}}},
      {"Enter closes the open list",
       {{key(Key::F4), true, true},
        {key(Key::Enter), true, false},
        {key(Key::Enter), false, false}}},
      {"Esc closes the open list",
       {{alt(Key::Down), true, true},
        {key(Key::Escape), true, false},
        {key(Key::Escape), false, false}}},
      {"Tab closes the open list and moves on",
       {{key(Key::F4), true, true}, {key(Key::Tab), false, false}}},
      {"arrows leave it as it is",
       {{key(Key::Down), true, false}, {key(Key::F4), true, true}, {key(Key::Down), true, true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ComboBox& combo = make();
    for (const auto& step : c.steps) {
      EXPECT_EQ(combo.handle_key(step.key), step.used);
      EXPECT_EQ(combo.is_open(), step.open_after);
      // Enter belongs to the open list; with the list closed the default button takes it.
      EXPECT_EQ(combo.uses_enter(), step.open_after);
    }
  }
}

TEST_F(ControlsListCombo, EveryArrowChangeClicksOpenOrClosed) {
  for (bool open : {false, true}) {
    SCOPED_TRACE(open ? "open" : "closed");
    ComboBox& combo = make();
    if (open) combo.open_list();
    std::vector<std::string> seen;
    combo.on_click = [&] { seen.push_back(combo.text()); };
    combo.handle_key(key(Key::Down));
    combo.handle_key(key(Key::Down));
    combo.handle_key(key(Key::Up));
    combo.handle_key(key(Key::Up));
    combo.handle_key(key(Key::Up));  // at the first line: no change, no click
    combo.handle_key(key(Key::End));
    combo.handle_key(key(Key::Down));  // at the last line
    EXPECT_EQ(seen, (std::vector<std::string>{"Default", "Shading 1", "Default", "Hearts"}));
    EXPECT_EQ(combo.is_open(), open);
    // Esc keeps what the arrows chose.
    combo.handle_key(key(Key::Escape));
    EXPECT_EQ(combo.list_index(), 7);
    EXPECT_FALSE(combo.is_open());
  }
}

TEST_F(ControlsListCombo, TextIsTheSelectedLine) {
  ComboBox& combo = make();
  EXPECT_EQ(combo.text(), "");
  combo.set_list_index(4);
  EXPECT_EQ(combo.text(), "Dots");
  EXPECT_EQ(combo.list(7), "Hearts");
  EXPECT_EQ(error_code([&] { (void)combo.list(8); }), err::kInvalidArrayIndex);
  combo.remove_item(0);
  EXPECT_EQ(combo.list_index(), 3);
  EXPECT_EQ(combo.text(), "Dots");
  combo.remove_item(3);
  EXPECT_EQ(combo.list_index(), -1);
  EXPECT_EQ(error_code([&] { combo.remove_item(6); }), err::kInvalidArrayIndex);
  combo.open_list();
  combo.clear();
  EXPECT_EQ(combo.list_count(), 0);
  EXPECT_FALSE(combo.is_open());
}

TEST_F(ControlsListCombo, BoxShowsTheSelectionAndTheButton) {
  ComboBox& combo = make();
  combo.set_list_index(1);
  render(combo, false);
  EXPECT_EQ(row_text(0, 0, 19), "Shading 1" + std::string(8, ' ') + "\x19 ");
  EXPECT_EQ(row_attrs(0, 0, 18, legend()), std::string(17, 'n') + "s");
  // Focused: the text is highlighted.
  render(combo, true);
  EXPECT_EQ(row_attrs(0, 0, 18, legend()), std::string(17, 'i') + "s");
  // Open: the button shows pressed.
  combo.open_list();
  render(combo, true);
  EXPECT_EQ(row_attrs(0, 0, 18, legend()), std::string(17, 'i') + "t");
  // Disabled: grey text and button.
  combo.close_list();
  combo.set_enabled(false);
  render(combo, true);
  EXPECT_EQ(row_attrs(0, 0, 18, legend()), std::string(17, 'g') + "d");
}

TEST_F(ControlsListCombo, DropDownOpensBelowOrAboveTheBox) {
  struct Case {
    const char* name;
    int top;  // in the form's client area, which begins at screen row 4
    int items;
    Rect expected;
  };
  const std::vector<Case> cases = {
      {"room below", 1, 8, Rect{6, 48, 10, 18}},
      {"few lines", 1, 3, Rect{6, 48, 5, 18}},
      {"empty list still shows a line", 1, 0, Rect{6, 48, 3, 18}},
      {"near the bottom it opens upwards", 13, 8, Rect{7, 48, 10, 18}},
      {"just fits below", 10, 8, Rect{15, 48, 10, 18}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ComboBox& combo = make(c.top, c.items);
    EXPECT_EQ(combo.drop_down_screen_rect(), c.expected);
    EXPECT_EQ(combo.drop_down_lines(), c.expected.height - 2);
  }
}

TEST_F(ControlsListCombo, DropDownDrawsItsLinesWithTheSelectionHighlighted) {
  ComboBox& combo = make(1, 3);
  combo.set_list_index(1);
  render_drop_down(combo);
  EXPECT_EQ(row_text(6, 48, 18), std::string(18, ' ')) << "closed lists draw nothing";
  combo.open_list();
  render_drop_down(combo);
  const Rect r = combo.drop_down_screen_rect();
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"\xDA" + std::string(16, '\xC4') + "\xBF", std::string(18, 'n')},
      {"\xB3"
       "Default         \xB3",
       std::string(18, 'n')},
      {"\xB3"
       "Shading 1       \xB3",
       "n" + std::string(16, 'i') + "n"},
      {"\xB3"
       "Shading 2       \xB3",
       std::string(18, 'n')},
      {"\xC0" + std::string(16, '\xC4') + "\xD9", std::string(18, 'n')},
  };
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_EQ(row_text(r.top + i, r.left, r.width), rows[static_cast<std::size_t>(i)].first);
    EXPECT_EQ(row_attrs(r.top + i, r.left, r.width, legend()),
              rows[static_cast<std::size_t>(i)].second);
  }
}

TEST_F(ControlsListCombo, LongDropDownScrollsWithTheSelection) {
  ComboBox& combo = make(1, 12);
  combo.open_list();
  EXPECT_EQ(combo.drop_down_lines(), 8);
  EXPECT_GT(combo.drop_down_scroll_bar().length, 0);
  combo.handle_key(key(Key::End));
  EXPECT_EQ(combo.list_index(), 11);
  EXPECT_EQ(combo.drop_down_top(), 4);
  render_drop_down(combo);
  const Rect r = combo.drop_down_screen_rect();
  EXPECT_EQ(row_text(r.top + 8, r.left, 7),
            "\xB3"
            "Faces ");  // line 11 is the fourth again
  EXPECT_EQ(row_text(r.top + 1, r.right() - 1, 1), "\x18");
  EXPECT_EQ(row_text(r.top + 7, r.right() - 1, 1), "\xFE") << "thumb at the end of the track";
  EXPECT_EQ(row_text(r.top + 8, r.right() - 1, 1), "\x19");
  // The arrows of its scroll bar scroll without picking.
  combo.handle_drop_down_mouse(mouse(MouseKind::Down, 1, 17));
  EXPECT_EQ(combo.drop_down_top(), 3);
  EXPECT_TRUE(combo.is_open());
  combo.handle_drop_down_mouse(mouse(MouseKind::WheelUp, 4, 5));
  EXPECT_EQ(combo.drop_down_top(), 0);
  EXPECT_EQ(combo.list_index(), 11);
}

TEST_F(ControlsListCombo, MouseOpensTheListAndPicksALine) {
  ComboBox& combo = make();
  EventCounter events;
  events.attach(combo);
  combo.handle_mouse(mouse(MouseKind::Down, 0, 5));
  combo.handle_mouse(mouse(MouseKind::Up, 0, 5));
  EXPECT_TRUE(combo.is_open());
  // Fourth line of the open list: row 4 of its own coordinates.
  combo.handle_drop_down_mouse(mouse(MouseKind::Down, 4, 3));
  EXPECT_FALSE(combo.is_open());
  EXPECT_EQ(combo.text(), "Faces");
  EXPECT_EQ(events.clicks, 1);
  // Picking the selected line again closes without click.
  combo.handle_mouse(mouse(MouseKind::Down, 0, 17));
  EXPECT_TRUE(combo.is_open());
  combo.handle_drop_down_mouse(mouse(MouseKind::Down, 4, 3));
  EXPECT_FALSE(combo.is_open());
  EXPECT_EQ(events.clicks, 1);
  // A press on the box while open closes it.
  combo.handle_mouse(mouse(MouseKind::Down, 0, 17));
  combo.handle_mouse(mouse(MouseKind::Down, 0, 17));
  EXPECT_FALSE(combo.is_open());
  // On the border of the open list: nothing.
  combo.open_list();
  combo.handle_drop_down_mouse(mouse(MouseKind::Down, 0, 3));
  EXPECT_TRUE(combo.is_open());
  EXPECT_EQ(combo.text(), "Faces");
}

TEST_F(ControlsListCombo, PressOnTheBoxDraggedIntoTheListPicksOnRelease) {
  ComboBox& combo = make();
  EventCounter events;
  events.attach(combo);
  // The box is at screen row 5; its list begins at row 6 with its border, so the line "Dots" is
  // at row 11, that is row 6 in the box's own coordinates.
  combo.handle_mouse(mouse(MouseKind::Down, 0, 4));
  combo.handle_mouse(mouse(MouseKind::Drag, 6, 4));
  EXPECT_EQ(combo.highlighted(), 4);
  EXPECT_EQ(combo.list_index(), -1);
  combo.handle_mouse(mouse(MouseKind::Up, 6, 4));
  EXPECT_FALSE(combo.is_open());
  EXPECT_EQ(combo.text(), "Dots");
  EXPECT_EQ(events.clicks, 1);
}

TEST_F(ControlsListCombo, ReleaseInTheListPicksOnlyAfterAPressOnTheBox) {
  ComboBox& combo = make();
  EventCounter events;
  events.attach(combo);
  // The dispatcher hands the drag and the release over the open list to the list itself.
  combo.handle_mouse(mouse(MouseKind::Down, 0, 4));
  combo.handle_drop_down_mouse(mouse(MouseKind::Drag, 2, 4));
  EXPECT_EQ(combo.highlighted(), 1);
  combo.handle_drop_down_mouse(mouse(MouseKind::Up, 2, 4));
  EXPECT_FALSE(combo.is_open());
  EXPECT_EQ(combo.text(), "Shading 1");
  EXPECT_EQ(events.clicks, 1);
  // Opened by a whole click, a stray release over a line picks nothing.
  combo.handle_mouse(mouse(MouseKind::Down, 0, 4));
  combo.handle_mouse(mouse(MouseKind::Up, 0, 4));
  combo.handle_drop_down_mouse(mouse(MouseKind::Up, 5, 4));
  EXPECT_TRUE(combo.is_open());
  EXPECT_EQ(combo.text(), "Shading 1");
}

}  // namespace
}  // namespace tk::list_test
