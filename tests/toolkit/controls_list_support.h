#pragma once
// A fixture for the list-control tests: an application on a headless terminal, one form to hold
// the controls, and readable text and attribute rows of what a control drew.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "toolkit/application/application.h"
#include "toolkit/draw/painter.h"
#include "toolkit/draw/screen_elements.h"
#include "toolkit/errors.h"
#include "toolkit/forms/form.h"
#include "toolkit/terminal/headless_terminal.h"
#include "toolkit/testing/form_building.h"
#include "toolkit/testing/standalone_services.h"

namespace tk::list_test {

// Attribute legend: each attribute a test cares about is one letter in an attribute row.
using Legend = std::map<std::uint8_t, char>;

class ListControlTest : public ::testing::Test {
 protected:
  // The form stands where the control panel does, so that a drop-down list near its bottom has
  // to open upwards.
  static constexpr int kFormTop = 3, kFormLeft = 10;

  ListControlTest() {
    // Flat borders unless a test asks for the three-dimensional look.
    app_.elements().set(ScreenElements::kThreeD, 0);
    FormBuilding::set(form_, false);
  }

  static ControlDef def(ControlKind kind, int top, int left, int height, int width) {
    ControlDef d;
    d.name = "Ctl";
    d.kind = kind;
    d.top = top;
    d.left = left;
    d.height = height;
    d.width = width;
    d.fore = kFore;
    d.back = kBack;
    return d;
  }

  // Draws the control alone, at the top-left corner of a blank grid.
  void render(const Control& control, bool focused) {
    grid_ = CellGrid{};
    Painter painter(grid_, 0, 0, Rect{0, 0, kScreenRows, kScreenCols});
    control.draw(painter, DrawContext{app_.elements(), focused, true});
  }

  std::string row_text(int row, int col, int width) const {
    std::string text;
    for (int c = col; c < col + width; ++c) text += static_cast<char>(grid_.at(row, c).ch);
    return text;
  }

  // One letter per cell from the legend, '?' for an attribute it does not name.
  std::string row_attrs(int row, int col, int width, const Legend& legend) const {
    std::string letters;
    for (int c = col; c < col + width; ++c) {
      const auto it = legend.find(grid_.at(row, c).attr);
      letters += it == legend.end() ? '?' : it->second;
    }
    return letters;
  }

  // The control's colours: 'n' its fore on back, 'i' the inverse; the scroll bar 's' (14 on 13)
  // and its thumb 't' (13 on 14). With the initial elements these are black on white and white on
  // black, so the control's own colours are chosen apart from them.
  static constexpr int kFore = 1, kBack = 3;
  Legend legend() const {
    const auto& el = app_.elements();
    return Legend{
        {make_attr(kFore, kBack), 'n'},
        {make_attr(kBack, kFore), 'i'},
        {el.attr(ScreenElements::kScrollBarFore, ScreenElements::kScrollBarBack), 's'},
        {el.attr(ScreenElements::kScrollBarBack, ScreenElements::kScrollBarFore), 't'},
        {el.attr(ScreenElements::kDisabledText, ScreenElements::kScrollBarBack), 'd'},
        {make_attr(el.byte(ScreenElements::kDisabledText), kBack), 'g'},
    };
  }

  HeadlessTerminal terminal_;
  Application app_{terminal_};
  FormDef form_def_{.name = "Form1",
                    .caption = "Lists",
                    .top = kFormTop,
                    .left = kFormLeft,
                    .height = 17,
                    .width = 60,
                    .controls = {}};
  testing::StandaloneServices services_{terminal_};
  Form form_{services_.services(), form_def_};
  CellGrid grid_;
};

// Counts the events a control fires.
struct EventCounter {
  int clicks = 0;
  int dbl_clicks = 0;
  void attach(Control& control) {
    control.on_click = [this] { ++clicks; };
    control.on_dbl_click = [this] { ++dbl_clicks; };
  }
};

inline KeyEvent key(Key k, Modifiers mods = {}) {
  return KeyEvent{k, 0, mods};
}
inline KeyEvent character(char ch) {
  return KeyEvent{Key::Char, static_cast<std::uint8_t>(ch), {}};
}
inline KeyEvent alt(Key k) {
  return KeyEvent{k, 0, Modifiers{.shift = false, .alt = true}};
}

inline MouseInput mouse(MouseKind kind, int row, int col) {
  return MouseInput{kind, row, col, 0};
}

// The run-time error code the action raised, or 0.
inline int error_code(const std::function<void()>& action) {
  try {
    action();
  } catch (const RunTimeError& e) {
    return e.code();
  }
  return 0;
}

}  // namespace tk::list_test
