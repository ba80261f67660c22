#pragma once
// The whole program with the help, about and licence windows on a headless terminal.

#include <gtest/gtest.h>

#include <string>

#include "forms/names.h"
#include "info/help_form.h"
#include "tests/mainwin/program_fixture.h"
#include "toolkit/controls/picture_box.h"

namespace info::testing {

class InfoWindowsTest : public mainwin::testing::ProgramTest {
 protected:
  tk::Form* help() { return app_.find_form(forms::kHelp); }
  HelpControls help_controls() { return HelpControls(*help()); }
  // The text of a row of a picture box's interior.
  static std::string box_row(const tk::PictureBox& box, int row) {
    std::string text;
    for (int col = 0; col < box.interior().width; ++col) {
      text.push_back(static_cast<char>(box.cell_char(row, col)));
    }
    return text;
  }
};

}  // namespace info::testing
