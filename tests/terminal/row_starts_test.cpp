// RowStarts weighs the starts of up to eight rows at once in sixteen-bit lanes; it must pick what
// weighing each row on its own with term::move_cost and term::colours_cost picks, ties to the
// lowest lane, also where the counts gain a digit and at the far corner of the largest terminal,
// which the renderer's sessions on an 80 x 25 screen never reach.

#include "toolkit/terminal/row_starts.h"

#include <gtest/gtest.h>

#include <random>

namespace tk {
namespace {

// Rows and columns where a count gains a digit, and the largest a terminal has.
constexpr int kEdges[] = {0,   1,   2,    8,    9,    10,   11,    98,    99,    100,  101,
                          998, 999, 1000, 1001, 9998, 9999, 10000, 10001, 65534, 65535};

int place(std::mt19937& rng, int near) {
  switch (rng() % 3) {
    case 0:
      return kEdges[rng() % (sizeof kEdges / sizeof kEdges[0])];
    case 1:  // close to the cursor: LF, backspaces, short relative moves
      return std::clamp(near + static_cast<int>(rng() % 9) - 4, 0, 65535);
    default:
      return static_cast<int>(rng() % 200);
  }
}

TEST(RowStarts, PicksTheRowThatWeighingEachAloneWouldPick) {
  std::mt19937 rng(7);
  for (int trial = 0; trial < 20000; ++trial) {
    term::CursorState cursor;
    cursor.known = rng() % 8 != 0;
    cursor.wrap_pending = rng() % 4 == 0;
    cursor.row = place(rng, 0);
    cursor.col = place(rng, 0);
    term::ColourState colours;
    colours.fore = rng() % 5 == 0 ? -1 : static_cast<int>(rng() % 16);
    colours.back = rng() % 5 == 0 ? -1 : static_cast<int>(rng() % 16);
    const bool truecolor = rng() % 2 == 0;

    RowStarts starts;
    term::MoveTarget targets[RowStarts::kLanes];
    std::uint8_t attrs[RowStarts::kLanes];
    const int lanes = 2 + static_cast<int>(rng() % (RowStarts::kLanes - 1));
    for (int k = 0; k < lanes; ++k) {
      // Often alike, as the lines of a list are, so that ties are common.
      targets[k] = k > 0 && rng() % 3 == 0
                       ? term::move_target(targets[k - 1].row + 1, targets[k - 1].col)
                       : term::move_target(place(rng, cursor.row), place(rng, cursor.col));
      if (targets[k].row > 65535) targets[k] = term::move_target(65535, targets[k].col);
      attrs[k] = rng() % 2 == 0 ? std::uint8_t{0x70} : static_cast<std::uint8_t>(rng() % 256);
      starts.set(k, targets[k], attrs[k], truecolor);
    }
    std::uint32_t rest = static_cast<std::uint32_t>(rng()) & ((1u << lanes) - 1);
    if (rest == 0) rest = 1u << (rng() % static_cast<unsigned>(lanes));

    int expected = -1;
    std::size_t least = ~std::size_t{0};
    for (int k = 0; k < lanes; ++k) {
      if ((rest >> k & 1) == 0) continue;
      const std::size_t cost =
          term::colours_cost(colours, attrs[k], truecolor) + term::move_cost(cursor, targets[k]);
      if (cost < least) {
        least = cost;
        expected = k;
      }
    }
    ASSERT_EQ(starts.cheapest(cursor, colours, rest), expected)
        << "trial " << trial << ": cursor " << cursor.row << "," << cursor.col
        << (cursor.known ? "" : " unknown") << (cursor.wrap_pending ? " wrap pending" : "");
  }
}

}  // namespace
}  // namespace tk
