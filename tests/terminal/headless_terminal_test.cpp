/*
 * Checks the scripted terminal that stands in for a real one: events pushed by a test come back
 * from next_event in order, on a clock that only the test moves. The cases cover the script queue,
 * the times given to clicks, and the last presented frame with its text and attribute readers.
 * Each test builds its own terminal, so no script or clock carries over.
 */
#include "toolkit/terminal/headless_terminal.h"

#include <gtest/gtest.h>

namespace tk {
namespace {

TEST(HeadlessTerminal, HandsOutTheScriptInOrderThenRunsDry) {
  HeadlessTerminal t;
  // Two events, not one: the carriage return becomes Enter, which is why four are pending below.
  t.push_text("a\r");
  t.push_key(Key::F4, Modifiers{false, false, true});
  t.push_alt('x');
  EXPECT_FALSE(t.exhausted());
  EXPECT_EQ(t.pending_events(), 4u);
  EXPECT_EQ(t.next_event(-1), std::optional<Event>(KeyEvent{Key::Char, 'a', {}}));
  EXPECT_EQ(t.next_event(-1), std::optional<Event>(KeyEvent{Key::Enter, 0, {}}));
  EXPECT_EQ(t.next_event(-1), std::optional<Event>(KeyEvent{Key::F4, 0, {false, false, true}}));
  EXPECT_EQ(t.next_event(-1), std::optional<Event>(KeyEvent{Key::Char, 'x', {false, true, false}}));
  EXPECT_TRUE(t.exhausted());
  EXPECT_EQ(t.next_event(-1), std::nullopt);
  t.push_key(Key::Escape);
  EXPECT_FALSE(t.exhausted()) << "a test may script in phases";
}

TEST(HeadlessTerminal, ClicksArePressReleasePairsCloseInTime) {
  HeadlessTerminal t;
  t.set_now(5000);
  t.double_click(3, 7);
  t.wait(2000);
  t.click(4, 8, 2);
  // The double click gives indexes 0 to 3 (press, release, press, release) and the later click
  // gives 4 and 5, hence the i < 4 tests.
  std::vector<MouseEvent> got;
  while (auto ev = t.next_event(0)) got.push_back(std::get<MouseEvent>(*ev));
  ASSERT_EQ(got.size(), 6u);
  const MouseAction expected[] = {MouseAction::Press,   MouseAction::Release, MouseAction::Press,
                                  MouseAction::Release, MouseAction::Press,   MouseAction::Release};
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].action, expected[i]);
    EXPECT_EQ(got[i].row, i < 4 ? 3 : 4);
    EXPECT_EQ(got[i].button, i < 4 ? 0 : 2);
    if (i > 0) {
      EXPECT_GT(got[i].time_ms, got[i - 1].time_ms);
    }
  }
  EXPECT_LT(got[2].time_ms - got[0].time_ms, 100u) << "the two clicks of a double click";
  // The wait is measured from the last release before it to the next press.
  EXPECT_GE(got[4].time_ms - got[3].time_ms, 2000u) << "the pause";
  EXPECT_EQ(t.now_ms(), got[5].time_ms);
}

TEST(HeadlessTerminal, KeepsTheLastFrameAndCountsPresentsAndBells) {
  HeadlessTerminal t;
  Frame f;
  f.grid.fill(Cell{' ', 0x07});
  const char* hello = "Hello";
  for (int i = 0; i < 5; ++i) f.grid.put(2, 10 + i, static_cast<std::uint8_t>(hello[i]), 0x1F);
  t.present(Frame{});
  t.present(f);
  t.bell();
  EXPECT_EQ(t.present_count(), 2);
  EXPECT_EQ(t.bell_count(), 1);
  EXPECT_EQ(t.frame(), f);
  EXPECT_EQ(t.text(2, 9, 7), " Hello ");
  // Two hex digits per cell: column 9 still has the fill 07, columns 10 and 11 have 1F.
  EXPECT_EQ(t.attrs(2, 9, 3), "071F1F");
  EXPECT_EQ(t.region(1, 10, 2, 5), "     \nHello\n");
  // The grid is 80 columns wide, so only columns 78 and 79 are left of the ten asked for.
  EXPECT_EQ(t.text(2, 78, 10), "  ") << "clipped at the right edge";
}

}  // namespace
}  // namespace tk
