// The renderer weighs the order of rows by what their first colour change costs: the cost must
// be what the change sends, the change must leave the terminal's colours as the cell's, and the
// renderer's ready-made changes, and the one it picks inline, must be the ones written out.

#include "toolkit/terminal/sgr_colours.h"

#include <gtest/gtest.h>

#include <string>

namespace tk::term {
namespace {

TEST(SgrColours, EveryChangeCostsWhatItSendsAndLeavesTheCellsColours) {
  for (const bool truecolor : {false, true}) {
    for (int fore = -1; fore < 16; ++fore) {
      for (int back = -1; back < 16; ++back) {
        for (int attr = 0; attr < 256; ++attr) {
          const ColourState before{fore, back};
          ColourState after = before;
          std::string out;
          append_colours(out, after, static_cast<std::uint8_t>(attr), truecolor);
          const auto where = [&] {
            return testing::Message() << "from " << fore << "/" << back << " to attr " << attr
                                      << (truecolor ? " truecolour" : "");
          };
          ASSERT_EQ(colours_cost(before, static_cast<std::uint8_t>(attr), truecolor), out.size())
              << where();
          ASSERT_LE(out.size(), kMaxColoursBytes) << where();
          ASSERT_EQ(after.fore, attr & 15) << where();
          ASSERT_EQ(after.back, attr >> 4) << where();
          ASSERT_EQ(out.empty(), fore == (attr & 15) && back == (attr >> 4)) << where();
          // The renderer's copies of the changes are the changes written out.
          char buf[kMaxColoursBytes + 16];
          ColourState copied = before;
          ASSERT_EQ(std::string(
                        buf, put_colours(buf, copied, static_cast<std::uint8_t>(attr), truecolor)),
                    out)
              << where();
          ASSERT_EQ(copied.fore, after.fore) << where();
          ASSERT_EQ(copied.back, after.back) << where();
          // The renderer's inline pick of a change, from colours both known or both not.
          if (!truecolor && !out.empty() && (fore < 0) == (back < 0)) {
            const ColourChange& change = ansi_colour_change(fore < 0 ? -1 : back << 4 | fore,
                                                            static_cast<std::uint8_t>(attr));
            ASSERT_EQ(std::string(change.bytes, change.size), out) << where();
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace tk::term
