#pragma once
// The main window with the help, about and licence windows on a headless terminal.

#include <gtest/gtest.h>

#include "info/about_form.h"
#include "info/help_form.h"
#include "mainwin/form1.h"
#include "toolkit/application.h"
#include "toolkit/controls/picture_box.h"
#include "toolkit/terminal/headless_terminal.h"

namespace info::testing {

class InfoWindowsTest : public ::testing::Test {
 protected:
  InfoWindowsTest() : app_(term_), form1_(app_, {}), help_(app_), about_(app_), license_(app_) {
    app_.add_module(form1_);
    app_.add_module(help_);
    app_.add_module(about_);
    app_.add_module(license_);
    app_.start("Form1");
    app_.run_until_idle();
  }

  void alt(char letter) {
    term_.push_alt(letter);
    app_.run_until_idle();
  }
  void press(tk::Key key, tk::Modifiers mods = {}) {
    term_.push_key(key, mods);
    app_.run_until_idle();
  }
  tk::Form* help() { return app_.find_form("Help"); }
  // The text of a row of a picture box's interior.
  static std::string box_row(const tk::PictureBox& box, int row) {
    std::string text;
    for (int col = 0; col < box.interior().width; ++col) {
      text.push_back(static_cast<char>(box.cell_char(row, col)));
    }
    return text;
  }

  tk::HeadlessTerminal term_;
  tk::Application app_;
  mainwin::Form1Module form1_;
  HelpModule help_;
  AboutModule about_;
  LicenseModule license_;
};

}  // namespace info::testing
