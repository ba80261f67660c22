// Search as you type, the same in the list box and in the combo box: the letters typed within a
// second of each other make a prefix, a repeated single letter steps through the lines that begin
// with it, and a prefix that matches nothing rings and keeps the selection.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/toolkit/controls_list_kinds.h"

namespace tk::list_test {
namespace {

// Runs the same letter searches against a list box and a combo box and checks the selection,
// clicks and bells that result. Each case makes a fresh list, sets a starting line, sends keys
// through handle_key and moves the headless terminal's clock between them, so no test waits in
// real time. The combo box's list is never opened here, so its search is checked closed.
const std::vector<std::string> kLines = {"mango", "Melon", "millet", "milk", "mint", "apple"};
// Indexes into kLines, so both must change together. "millet" and "milk" share "mil" and part only
// at the fourth letter, which the prefix cases rely on.
constexpr int kMango = 0, kMelon = 1, kMillet = 2, kMilk = 3, kMint = 4;  // "apple" last

template <typename List>
class ControlsListSearch : public ListKindTest<List> {
 protected:
  // Letters as typed; '_' is a pause of pause_ms with no key.
  void type(List& list, const std::string& keys, std::uint64_t pause_ms) {
    for (char c : keys) {
      if (c == '_') {
        // Adds to the step already taken after the previous letter, so the gap between the two
        // keys is kEventStepMs + pause_ms.
        this->terminal_.advance(pause_ms);
        continue;
      }
      // A letter counts as used even when it matches no line and only rings.
      EXPECT_TRUE(list.handle_key(character(c)));
      this->terminal_.advance(HeadlessTerminal::kEventStepMs);
    }
  }
};

// Each test below runs once per type in ListKinds, with TypeParam as the control.
TYPED_TEST_SUITE(ControlsListSearch, ListKinds);

TYPED_TEST(ControlsListSearch, ALetterGoesToTheNextLineBeginningWithIt) {
  struct Case {
    const char* name;
    int before;
    char letter;
    int after;
    int clicks;
    int bells;
  };
  const std::vector<std::string> lines = {"apple", "banana", "avocado", "Berry", "cherry"};
  // The search starts after the selection and comes back to it last: 'b' from "banana" (1) skips
  // to "Berry" (3), and from 3 passes "cherry" and "apple" to reach 1. 'c' from 4 goes all the way
  // round to itself, so there is no change and no click.
  const std::vector<Case> cases = {
      {"from none the first match", -1, 'b', 1, 1, 0},
      {"the next match after the selection", 1, 'b', 3, 1, 0},
      {"letter case ignored", 1, 'B', 3, 1, 0},
      {"wraps round to the first match", 3, 'b', 1, 1, 0},
      {"the only match is the selection itself", 4, 'c', 4, 0, 0},
      {"no match changes nothing and rings", 2, 'z', 2, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TypeParam& list = this->make(lines);
    list.set_list_index(c.before);
    EventCounter events;
    events.attach(list);
    // The terminal is shared by all cases of a test and its count keeps growing, so only the
    // difference belongs to this case.
    const int bells_before = this->terminal_.bell_count();
    EXPECT_TRUE(list.handle_key(character(c.letter)));
    EXPECT_EQ(list.list_index(), c.after);
    EXPECT_EQ(events.clicks, c.clicks);
    EXPECT_EQ(this->terminal_.bell_count() - bells_before, c.bells);
  }
}

TYPED_TEST(ControlsListSearch, LettersTypedTogetherSearchByPrefix) {
  struct Case {
    const char* name;
    int before;
    const char* keys;  // '_' a full second without a letter
    int after;
    int bells;
  };
  // "mil" from milk: "m" steps on to mint, "mi" still matches mint and stays, "mil" does not, so
  // the search wraps to millet. In "milek" the "e" rings and is dropped, leaving "mil" for "k" to
  // complete.
  const std::vector<Case> cases = {
      {"one letter from none", -1, "m", kMango, 0},
      {"a repeated letter steps on", -1, "mmm", kMillet, 0},
      {"a repeated letter wraps round", kMint, "m", kMango, 0},
      {"a second letter moves to the next line that matches", -1, "mi", kMillet, 0},
      {"the selection stays while its line matches", -1, "mil", kMillet, 0},
      {"the prefix grows letter by letter", -1, "milk", kMilk, 0},
      {"letter case ignored in lines and keys", -1, "ME", kMelon, 0},
      {"repeats then another letter extends the one letter", -1, "mmi", kMillet, 0},
      {"a repeated letter in the other case steps on too", -1, "mM", kMelon, 0},
      {"a matching selection stays although an earlier line matches", kMilk, "mi", kMint, 0},
      {"extending searches on from the selection, wrapping", kMilk, "mil", kMillet, 0},
      {"a second letter may match no line", -1, "mx", kMango, 1},
      {"a refused letter leaves the prefix for the right one", -1, "milek", kMilk, 1},
      {"a first letter that matches nothing keeps the selection", kMelon, "z", kMelon, 1},
      {"a pause ends the search", -1, "mi_n", kMillet, 1},
      {"a pause then the same letter searches afresh", -1, "mi_m", kMilk, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TypeParam& list = this->make(kLines);
    list.set_list_index(c.before);
    const int bells_before = this->terminal_.bell_count();
    this->type(list, c.keys, LetterSearch::kPauseMs);
    EXPECT_EQ(list.list_index(), c.after);
    EXPECT_EQ(this->terminal_.bell_count() - bells_before, c.bells);
  }
}

TYPED_TEST(ControlsListSearch, JustUnderASecondStillExtendsThePrefix) {
  TypeParam& list = this->make(kLines);
  // With the step after "i" the gap is kPauseMs - 1, so "n" makes "min" and finds mint. A fresh
  // search for "n" would ring instead.
  this->type(list, "mi_n", LetterSearch::kPauseMs - HeadlessTerminal::kEventStepMs - 1);
  EXPECT_EQ(list.list_index(), kMint);
  EXPECT_EQ(this->terminal_.bell_count(), 0);
}

TYPED_TEST(ControlsListSearch, EachMoveClicksOnceAndAStayDoesNot) {
  TypeParam& list = this->make(kLines);
  EventCounter events;
  events.attach(list);
  this->type(list, "mil", LetterSearch::kPauseMs);  // mango, millet, millet again
  EXPECT_EQ(events.clicks, 2);
}

TYPED_TEST(ControlsListSearch, ClearingTheLinesEndsTheSearch) {
  TypeParam& list = this->make(kLines);
  // Only one event step passes before the "i" below, so it is the clear and not a pause that ends
  // this search.
  this->type(list, "m", LetterSearch::kPauseMs);
  list.clear();
  list.add_item("apple");
  list.add_item("ice");
  // Without the clear, "i" would extend "m" to "mi" and ring.
  this->type(list, "i", LetterSearch::kPauseMs);
  EXPECT_EQ(list.text(), "ice");
  EXPECT_EQ(this->terminal_.bell_count(), 0);
}

}  // namespace
}  // namespace tk::list_test
