#pragma once
// The settings the renderer's reference tests go through: each screen offset with each way of
// repeating, of showing PC glyphs, of writing colours and of erasing. For each set the test gets a
// renderer and a reference renderer set up alike, and a random source seeded for that set alone.

#include <gtest/gtest.h>

#include <random>
#include <span>

#include "tests/terminal/reference_renderer.h"
#include "toolkit/terminal/renderer.h"

namespace tk::testing_support {

enum class TrueColourSets {
  Every,  // every set with 24-bit colour and without
  // 24-bit colour, which has its own writer, with one set of the four (UTF-8 glyphs and erasing)
  OneOfFour,
};

template <class Run>
void for_each_option_set(std::span<const ScreenOffset> offsets, TrueColourSets true_colour,
                         Run&& run) {
  unsigned seed = 0;
  for (const ScreenOffset offset : offsets) {
    for (const Repeat repeat : {Repeat::Any, Repeat::Ascii, Repeat::Off}) {
      for (const bool utf8 : {true, false}) {
        for (const bool truecolor : {false, true}) {
          for (const bool erase : {true, false}) {
            if (true_colour == TrueColourSets::OneOfFour && truecolor != (utf8 && erase)) continue;
            const RenderOptions options{utf8, truecolor, repeat, erase};
            SCOPED_TRACE(testing::Message()
                         << "offset " << offset.row << "," << offset.col << " in "
                         << offset.terminal_cols << " columns, repeat " << static_cast<int>(repeat)
                         << (utf8 ? ", UTF-8" : ", ASCII") << (truecolor ? ", truecolour" : "")
                         << (erase ? ", ECH" : ""));
            std::mt19937 rng(++seed);
            Renderer renderer(options);
            ReferenceRenderer reference(options);
            renderer.set_offset(offset);
            reference.set_offset(offset);
            run(renderer, reference, rng);
            if (::testing::Test::HasFatalFailure()) return;
          }
        }
      }
    }
  }
}

}  // namespace tk::testing_support
