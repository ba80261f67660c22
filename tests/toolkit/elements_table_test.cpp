/*
 * Checks a table of 18 screen settings that is read by get, written by set and reports to its
 * owner through two callbacks. The fixture's callbacks append to one event list, so a test can
 * compare both which calls came and their order. Most tests call set, then compare the error code,
 * the whole table and the events, which shows that a refused value leaves no trace. The events
 * must be cleared after any preparing set, or its notification would count as a result.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/draw/screen_elements.h"
#include "toolkit/errors.h"

namespace {

// Indexes 3 and 15 are on/off settings that hold -1 for on, and index 7 is a pattern character,
// which may go up to 255. The rows below rely on these starting values, for example 7 at index 9.
constexpr std::array<std::int16_t, 18> kInitial = {15, 7, 0, -1, 0, 0, 7,  176, 8,
                                                   7,  0, 0, 7,  7, 0, -1, 0,   15};

// Records what the table asks of its owner, in order: "change N" and "copy".
class ElementsTest : public ::testing::Test {
 protected:
  ElementsTest() {
    elements.on_change = [this](int index) { events.push_back("change " + std::to_string(index)); };
    elements.on_take_desktop_copy = [this] { events.push_back("copy"); };
  }

  std::array<std::int16_t, 18> all_values() const {
    std::array<std::int16_t, 18> values{};
    for (int i = 0; i < 18; ++i) values[i] = elements.get(static_cast<std::int16_t>(i));
    return values;
  }

  // The error code that f raised, or 0.
  template <class F>
  static int error_of(F f) {
    // Only RunTimeError becomes a code. Any other exception leaves the helper and fails the test,
    // so it cannot pass for one of the expected errors.
    try {
      f();
    } catch (const tk::RunTimeError& e) {
      return e.code();
    }
    return 0;
  }

  tk::ScreenElements elements;
  std::vector<std::string> events;
};

TEST_F(ElementsTest, StartsWithTheInitialScheme) {
  EXPECT_EQ(all_values(), kInitial);
  // The units list is drawn 10 on 9 and the help text 12 on 11: black on white, white on black.
  EXPECT_EQ(elements.attr(tk::ScreenElements::kMenuText, tk::ScreenElements::kMenuBack), 0x70);
  // The background goes into the high four bits and the text colour into the low four: 7 on 0
  // gives 0 * 16 + 7 = 0x07, while 0 on 7 above gives 7 * 16 + 0 = 0x70.
  EXPECT_EQ(
      elements.attr(tk::ScreenElements::kMenuSelectedText, tk::ScreenElements::kMenuSelectedBack),
      0x07);
  EXPECT_TRUE(elements.shadow());
  EXPECT_TRUE(elements.three_d());
}

// On/off settings turn any non-zero value into -1, and they and colours notify only when the
// stored value changes. The pattern notifies even when it stays the same. A refused value changes
// nothing and sends no event.
TEST_F(ElementsTest, SetValidatesStoresAndNotifies) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::int16_t, std::int16_t>> before;  // applied before recording
    std::int16_t index;
    std::int16_t value;
    int error;
    std::int16_t read_back;
    std::vector<std::string> events;
  };
  const std::vector<Case> cases = {
      {"shadow 5 is on", {{3, 0}}, 3, 5, 0, -1, {"change 3"}},
      {"shadow 256 is on (low byte 0)", {{3, 0}}, 3, 256, 0, -1, {"change 3"}},
      {"3-D -32768 is on", {{15, 0}}, 15, -32768, 0, -1, {"change 15"}},
      {"shadow 0 is off", {}, 3, 0, 0, 0, {"change 3"}},
      {"shadow on again is no change", {}, 3, 1, 0, -1, {}},
      {"colour 16 refused", {}, 9, 16, tk::err::kInvalidPropertyValue, 7, {}},
      {"colour -1 refused", {}, 9, -1, tk::err::kInvalidPropertyValue, 7, {}},
      {"colour 256 refused (low byte 0)", {}, 9, 256, tk::err::kInvalidPropertyValue, 7, {}},
      {"colour 15 stored", {}, 9, 15, 0, 15, {"change 9"}},
      {"colour 0 stored", {}, 17, 0, 0, 0, {"change 17"}},
      {"colour unchanged", {}, 9, 7, 0, 7, {}},
      {"pattern 256 refused", {}, 7, 256, tk::err::kInvalidPropertyValue, 176, {}},
      {"pattern -1 refused", {}, 7, -1, tk::err::kInvalidPropertyValue, 176, {}},
      {"pattern 219", {}, 7, 219, 0, 219, {"change 7"}},
      {"pattern 255 reads unsigned", {}, 7, 255, 0, 255, {"change 7"}},
      {"pattern unchanged is re-applied", {}, 7, 176, 0, 176, {"change 7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tk::ScreenElements fresh;
    // Each row starts from the initial scheme. The fresh table has no callbacks set, so both are
    // installed again after the assignment.
    elements = fresh;
    elements.on_change = [this](int index) { events.push_back("change " + std::to_string(index)); };
    elements.on_take_desktop_copy = [this] { events.push_back("copy"); };
    for (const auto& [index, value] : c.before) elements.set(index, value);
    // Switching shadow off in the preparation already recorded "change 3", which must not be mixed
    // with the events of the set under test.
    events.clear();
    // Taken after the preparation, with one entry replaced, so the comparison also catches a set
    // that disturbs a neighbouring entry.
    std::array<std::int16_t, 18> expected = all_values();
    expected[c.index] = c.read_back;

    EXPECT_EQ(error_of([&] { elements.set(c.index, c.value); }), c.error);
    EXPECT_EQ(all_values(), expected);
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(ElementsTest, IndexOutsideTheTableIsPropertyNotFound) {
  // 18 is the first index past the end; -1 and 32767 catch a check that looks at one side only.
  for (std::int16_t index : {std::int16_t{18}, std::int16_t{-1}, std::int16_t{32767}}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(error_of([&] { elements.get(index); }), tk::err::kPropertyNotFound);
    EXPECT_EQ(error_of([&] { elements.set(index, 0); }), tk::err::kPropertyNotFound);
  }
  EXPECT_EQ(all_values(), kInitial);
  EXPECT_TRUE(events.empty());
}

TEST_F(ElementsTest, PatternZeroTakesTheScreenCopyAfterTheOldOneIsDropped) {
  elements.set(7, 0);
  EXPECT_EQ(elements.get(7), 0);
  // The owner drops its earlier copy on the change; the new copy must come after that.
  EXPECT_EQ(events, (std::vector<std::string>{"change 7", "copy"}));

  // Leaving pattern 0 for a character notifies the owner but takes no new copy.
  events.clear();
  elements.set(7, 178);
  EXPECT_EQ(events, (std::vector<std::string>{"change 7"}));
}

TEST_F(ElementsTest, PatternZeroOnANarrowScreenIsInvalidScreenModeWithTheByteStored) {
  // One column short of 80 is enough for pattern 0 to be refused, but only after the value is
  // stored and the change notified.
  elements.screen_cols = 79;
  EXPECT_EQ(error_of([&] { elements.set(7, 0); }), tk::err::kInvalidScreenMode);
  EXPECT_EQ(elements.get(7), 0);
  // The earlier copy is gone (change notified) and no new one is taken.
  EXPECT_EQ(events, (std::vector<std::string>{"change 7"}));

  // The caller recovers by setting the pattern again.
  elements.set(7, 176);
  EXPECT_EQ(elements.get(7), 176);
}

// Pattern 0 would use both callbacks and a colour the change callback, so set has to skip one that
// is not installed.
TEST(ElementsWithoutOwner, SetWorksWithNoCallbacks) {
  tk::ScreenElements elements;
  elements.set(7, 0);
  elements.set(9, 3);
  EXPECT_EQ(elements.get(7), 0);
  EXPECT_EQ(elements.get(9), 3);
}

}  // namespace
