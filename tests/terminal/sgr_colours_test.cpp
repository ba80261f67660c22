// The renderer weighs the order of rows by what their first colour change costs: the cost must
// be what the change sends, and the change must leave the terminal's colours as the cell's.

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
        }
      }
    }
  }
}

}  // namespace
}  // namespace tk::term
