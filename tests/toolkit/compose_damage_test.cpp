// Drawing only what changed must look exactly like drawing everything: three overlapping
// windows with every kind of control take a seeded random stream of property changes, window
// moves and states, element changes and input, and after each step the frame presented equals a
// frame composed from nothing, and every row the frame leaves out of its touched rows is the row
// presented before (the renderer compares no other).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/toolkit/forms_fixture.h"
#include "toolkit/controls/combo_box.h"
#include "toolkit/controls/list_box.h"
#include "toolkit/controls/picture_box.h"
#include "toolkit/controls/text_box.h"
#include "toolkit/draw/screen_elements.h"
#include "toolkit/terminal/headless_terminal.h"
#include "toolkit/testing/application_access.h"

namespace tk::forms_test {
namespace {

constexpr int kSteps = 4000;

ControlDef in_frame(ControlDef d, std::string_view frame) {
  d.container = frame;
  return d;
}

// A text box in a box of its own; below three rows the text row is the border's top row.
ControlDef bordered(ControlDef d, int width, int height = 3) {
  d.border = true;
  d.height = height;
  d.width = width;
  return d;
}

// Every frame presented leaves out of its touched rows only rows that are as in the frame
// presented before it: the renderer compares no other.
class CheckingTerminal : public HeadlessTerminal {
 public:
  void present(const Frame& frame) override {
    if (present_count() > 0) {
      for (int row = 0; row < kScreenRows; ++row) {
        if (frame.touched.contains(row)) continue;
        if (testing::row_text(frame, row) != testing::row_text(this->frame(), row) ||
            testing::attr_row(frame, row) != testing::attr_row(this->frame(), row))
          untouched_changes += "\n  row " + std::to_string(row) + " changed but was not touched";
      }
    }
    HeadlessTerminal::present(frame);
  }
  std::string untouched_changes;
};

class ComposeDamageTest : public ::testing::Test {
 protected:
  void module(std::string_view name, Rect rect, std::vector<ControlDef> controls) {
    modules_.push_back(std::make_unique<TestModule>(name, rect, std::move(controls)));
    app_.add_module(*modules_.back());
  }
  Application& app() { return app_; }
  void run() { tk::testing::ApplicationAccess::run_until_idle(app_); }

  void SetUp() override {
    module("Back", Rect{1, 2, 16, 52},
           {label("Title", 0, 1, "Back window", 0),
            control(ControlKind::ListBox, "List", 1, 1, 7, 24, "", 1), text_box("Input", 9, 1, 2),
            control(ControlKind::Frame, "Box", 1, 27, 8, 20, "Box", 3),
            in_frame(control(ControlKind::CheckBox, "Check", 1, 1, 1, 16, "&Check", 4), "Box"),
            in_frame(label("Inner", 3, 1, "inside", 5), "Box"),
            control(ControlKind::ComboBox, "Combo", 11, 27, 1, 18, "", 6),
            // Drawn after the list and over two of its lines.
            control(ControlKind::Label, "Badge", 2, 20, 2, 4, "new", 0),
            button("Ok", 11, 1, "&Ok", 7)});
    module("Middle", Rect{6, 30, 12, 40},
           {label("Note", 0, 1, "Middle window", 0),
            control(ControlKind::ListBox, "Lines", 1, 1, 6, 20, "", 1),
            control(ControlKind::PictureBox, "Picture", 1, 22, 5, 14, "", 2),
            bordered(text_box("Field", 7, 1, 3), 12)});
    // One window that can be sized, minimised and maximised with the mouse.
    FormDef& middle = modules_.back()->def();
    middle.border = FormBorder::SingleSizable;
    middle.min_button = true;
    middle.max_button = true;
    module("Front", Rect{10, 12, 7, 30},
           {label("Front", 0, 1, "Front window", 0), button("Go", 2, 1, "&Go", 1),
            option("One", 1, 12, "&One", 2, 1), option("Two", 2, 12, "&Two", 3, 0),
            bordered(text_box("Small", 3, 12, 4), 14, 2)});
    tk::testing::ApplicationAccess::start(app(), "Back");
    for (const char* name : {"Middle", "Front"}) app().form(name).show();
    run();
    for (int i = 0; i < 30; ++i) {
      list().add_item("line " + std::to_string(i));
      combo().add_item("item " + std::to_string(i));
    }
    for (int i = 0; i < 12; ++i) lines().add_item("entry " + std::to_string(i));
    run();
  }

  Form& form(const char* name) { return app().form(name); }
  ListBox& list() { return form("Back").get<ListBox>("List"); }
  ListBox& lines() { return form("Middle").get<ListBox>("Lines"); }
  ComboBox& combo() { return form("Back").get<ComboBox>("Combo"); }

  std::string word() {
    static const char* const words[] = {"", "a", "changed", "a longer caption than fits", "x y"};
    return words[rng() % 5];
  }

  Control& any_control() {
    static const char* const names[] = {"Back", "Middle", "Front"};
    Form& f = form(names[rng() % 3]);
    return *f.controls()[rng() % f.controls().size()];
  }

  // One change of state, as window code or the user would make it; returns what it did.
  std::string change() {
    switch (rng() % 16) {
      case 0: {
        Control& c = any_control();
        c.set_caption(word());
        return "caption of " + c.name();
      }
      case 1: {
        Control& c = any_control();
        c.set_visible(!c.visible());
        return "visibility of " + c.name();
      }
      case 2: {
        Control& c = any_control();
        c.set_enabled(!c.enabled());
        return "enabled of " + c.name();
      }
      case 3: {
        Control& c = any_control();
        c.set_fore_color(static_cast<int>(rng() % 16));
        c.set_back_color(static_cast<int>(rng() % 16));
        return "colours of " + c.name();
      }
      case 4:
        form("Back").get<TextBox>("Input").set_text(word());
        return "input text";
      case 5: {
        ListBox& l = rng() % 2 ? list() : lines();
        if (rng() % 3 == 0 && l.list_count() > 0) {
          l.remove_item(static_cast<int>(rng() % l.list_count()));
          return "list removal";
        }
        if (rng() % 2 == 0) {
          l.add_item(word());
          return "list addition";
        }
        // Nothing selected is drawn otherwise (the caret's mark), and comes often enough.
        l.set_list_index(rng() % 4 == 0 ? -1 : static_cast<int>(rng() % (l.list_count() + 1)) - 1);
        return "list index";
      }
      case 6:
        form("Middle").get<PictureBox>("Picture").print(word());
        return "picture print";
      case 7: {
        Form& f = form(rng() % 2 ? "Middle" : "Front");
        f.move(static_cast<int>(rng() % 22) - 2, static_cast<int>(rng() % 70) - 5, f.height(),
               f.width());
        return "move of " + f.name();
      }
      case 8: {
        Form& f = form(rng() % 2 ? "Middle" : "Front");
        if (f.visible()) {
          f.hide();
        } else {
          f.show();
        }
        return "show or hide " + f.name();
      }
      case 9: {
        Form& f = form(rng() % 2 ? "Back" : "Middle");
        f.set_window_state(static_cast<WindowState>(rng() % 3));
        return "state of " + f.name();
      }
      case 10: {
        const int index = rng() % 2 ? ScreenElements::kShadow : ScreenElements::kThreeD;
        app().elements().set(static_cast<std::int16_t>(index), rng() % 2 ? 1 : 0);
        return "element switch";
      }
      case 11:
        form(rng() % 2 ? "Back" : "Middle").show();
        return "activation";
      case 13: {
        // Controls come to lie over others, or no longer.
        Control& c = any_control();
        c.move(c.top() + static_cast<int>(rng() % 3) - 1,
               c.left() + static_cast<int>(rng() % 5) - 2, c.height(), c.width());
        return "move of " + c.name();
      }
      case 12: {
        // What a control draws while it has the focus: the caret's mark in a list with nothing
        // selected, the caret in a text box.
        Control& c = any_control();
        c.set_focus();
        return "focus to " + c.name();
      }
      default:
        return input();
    }
  }

  std::string input() {
    static const Key keys[] = {Key::Down,   Key::Up,        Key::Tab,   Key::PageDown,
                               Key::PageUp, Key::Home,      Key::End,   Key::Left,
                               Key::Right,  Key::Backspace, Key::Delete};
    switch (rng() % 5) {
      case 0:
        terminal.push_key(keys[rng() % (sizeof keys / sizeof keys[0])]);
        return "key";
      case 4: {
        // The wheel or a press on the scroll bar scrolls a list without touching its selection.
        const Rect r = (rng() % 2 ? list() : lines()).screen_rect();
        const int row = r.top + static_cast<int>(rng() % static_cast<unsigned>(r.height));
        if (rng() % 2 == 0) {
          terminal.click(row, r.right() - 1);
          return "press on a scroll bar";
        }
        MouseEvent wheel;
        wheel.action = rng() % 2 ? MouseAction::WheelUp : MouseAction::WheelDown;
        wheel.row = row;
        wheel.col = r.left + static_cast<int>(rng() % static_cast<unsigned>(r.width));
        terminal.push_mouse(wheel);
        return "wheel";
      }
      case 1:
        terminal.push_text(std::string(1, static_cast<char>('a' + rng() % 26)));
        return "typing";
      case 2:
        terminal.push_key(KeyEvent{Key::Down, 0, Modifiers{false, true, false}});
        return "Alt+Down";
      default:
        terminal.click(static_cast<int>(rng() % kScreenRows),
                       static_cast<int>(rng() % kScreenCols));
        return "click";
    }
  }

  // The mouse as the user moves it: presses, drags and releases, most of them on a window's
  // title bar, control box, buttons and size corner or on the drop-down list's rows, and the keys
  // that answer the control-box menu, moving or sizing and an open drop-down list.
  std::string pointer() {
    // Two presses on one cell make a double click only when asked for: one closes the window.
    terminal.advance(1000);
    static const char* const names[] = {"Back", "Middle", "Front"};
    const Form& f = form(names[rng() % 3]);
    const Rect w{f.top(), f.left(), f.height(), f.width()};
    const Rect c = combo().screen_rect();
    const auto any = [this](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // A press is mostly followed by drags: an outline that follows the pointer, a drop-down
    // list's line that follows it.
    const unsigned kind =
        pressed_ && rng() % 3 != 0 ? 5 + rng() % 2 * (rng() % 4 == 0) : rng() % 12;
    pressed_ = kind < 5 || kind > 8 || (pressed_ && kind == 5);
    switch (kind) {
      case 0:
        press_at_ = {w.top, w.left + 1 + any(std::max(1, w.width - 2))};
        break;
      case 1:
        press_at_ = {w.top, w.left + 1};
        break;
      case 2:
        press_at_ = {w.top, w.right() - 1 - any(3)};
        break;
      case 3:
        press_at_ = {w.bottom() - 1, w.right() - 1};
        break;
      case 4:
        press_at_ = {c.top + any(8), c.left + any(c.width)};
        break;
      case 5: {
        press_at_ = {std::clamp(press_at_.first + any(7) - 3, 0, kScreenRows - 1),
                     std::clamp(press_at_.second + any(11) - 5, 0, kScreenCols - 1)};
        push_mouse(MouseAction::Drag);
        return "drag";
      }
      case 6:
        push_mouse(MouseAction::Release);
        return "release";
      case 7:
        terminal.push_char('-', Modifiers{false, true, false});
        return "Alt+-";
      case 8: {
        static const Key keys[] = {Key::Down,  Key::Up,     Key::Left, Key::Right,
                                   Key::Enter, Key::Escape, Key::Home, Key::End};
        const Key key = keys[rng() % (sizeof keys / sizeof keys[0])];
        terminal.push_key(key, Modifiers{false, key == Key::Down && rng() % 3 == 0, false});
        return "key";
      }
      default:
        press_at_ = {any(kScreenRows), any(kScreenCols)};
        break;
    }
    push_mouse(MouseAction::Press, rng() % 4 == 0 ? 2 : 0);
    return "press at " + std::to_string(press_at_.first) + "," + std::to_string(press_at_.second);
  }

  void check_steps(int steps, const std::function<std::string()>& step);

  std::mt19937 rng{20261221};
  std::pair<int, int> press_at_{0, 0};
  bool pressed_ = false;

 private:
  void push_mouse(MouseAction action, int button = 0) {
    MouseEvent m;
    m.action = action;
    m.button = button;
    m.row = press_at_.first;
    m.col = press_at_.second;
    terminal.push_mouse(m);
  }

 protected:
 private:
  // The modules outlive the application's forms, and the terminal the application.
  std::vector<std::unique_ptr<TestModule>> modules_;

 protected:
  CheckingTerminal terminal;

 private:
  Application app_{terminal};
};

std::string difference(const Frame& presented, const Frame& fresh) {
  std::string out;
  for (int row = 0; row < kScreenRows; ++row) {
    if (testing::row_text(presented, row) == testing::row_text(fresh, row) &&
        testing::attr_row(presented, row) == testing::attr_row(fresh, row))
      continue;
    out += "\n  row " + std::to_string(row) + " shown: " + testing::row_text(presented, row);
    out += "\n  row " + std::to_string(row) + " fresh: " + testing::row_text(fresh, row);
    out += "\n    attrs shown " + testing::attr_row(presented, row);
    out += "\n    attrs fresh " + testing::attr_row(fresh, row);
  }
  if (presented.cursor_visible != fresh.cursor_visible ||
      presented.cursor_row != fresh.cursor_row || presented.cursor_col != fresh.cursor_col)
    out += "\n  the caret differs";
  return out;
}

// Runs steps changes, each followed by a frame, and checks every frame; step() makes one change
// and says what it did.
void ComposeDamageTest::check_steps(int steps, const std::function<std::string()>& step) {
  std::vector<std::string> history;
  for (int i = 0; i < steps; ++i) {
    try {
      history.push_back(step());
      run();
    } catch (const ScriptExhausted&) {
      ADD_FAILURE() << "a message box opened";
      return;
    }
    if (history.size() > 8) history.erase(history.begin());
    const std::string wrong =
        terminal.untouched_changes +
        difference(terminal.frame(), tk::testing::ApplicationAccess::compose_from_scratch(app()));
    if (!wrong.empty()) {
      std::string last;
      for (const std::string& h_line : history) last += "\n  " + h_line;
      ADD_FAILURE() << "step " << i << ":" << wrong << "\nlast steps:" << last;
      return;
    }
  }
}

TEST_F(ComposeDamageTest, EveryStepLooksAsIfEverythingWereDrawnAgain) {
  check_steps(kSteps, [this] { return change(); });
}

// The mouse opens, moves and closes what lies above the windows (the control-box menu, the
// outline of a window being moved or sized, the drop-down list) and restacks, moves, sizes,
// minimises and maximises the windows themselves; window code changes them meanwhile.
TEST_F(ComposeDamageTest, PointerStepsLookAsIfEverythingWereDrawnAgain) {
  check_steps(kSteps, [this] { return rng() % 10 == 0 ? change() : pointer(); });
}

// Window code sets properties to what they already are all the time (clearing an empty field,
// recolouring on every load): none of that may cost a frame.
TEST_F(ComposeDamageTest, ASettingThatChangesNothingAsksForNoFrame) {
  TextBox& input = form("Back").get<TextBox>("Input");
  input.set_text("typed");
  list().set_list_index(12);
  run();
  Control& title = form("Back").control("Title");
  const struct {
    const char* what;
    std::function<void()> set;
  } same[] = {
      {"caption", [&] { title.set_caption(title.caption()); }},
      {"fore colour", [&] { title.set_fore_color(title.fore_color()); }},
      {"back colour", [&] { title.set_back_color(title.back_color()); }},
      {"visibility", [&] { title.set_visible(true); }},
      {"enabled", [&] { title.set_enabled(true); }},
      {"text box text", [&] { input.set_text("typed"); }},
      {"list index", [&] { list().set_list_index(12); }},
      {"top index", [&] { list().set_top_index(list().top_index()); }},
  };
  for (const auto& s : same) {
    s.set();
    EXPECT_FALSE(tk::testing::ApplicationAccess::needs_frame(app())) << s.what;
    run();
  }
}

// A list or a text box that has the focus marks less than its whole rectangle for most keys:
// the two lines a selection moves between, the lines and the bar of a list that scrolls, the
// text from the first column that changed. The steps here keep one of them focused and meet the
// states that change what else it shows: nothing selected (the caret's mark in the border), a
// text longer than its box (scrolled sideways), a list scrolled by window code.
TEST_F(ComposeDamageTest, KeysInsideAFocusedListOrTextBox) {
  struct Focusable {
    const char* form;
    const char* control;
  };
  static const Focusable focusable[] = {{"Back", "List"},
                                        {"Middle", "Lines"},
                                        {"Back", "Input"},
                                        {"Middle", "Field"},
                                        {"Front", "Small"}};
  check_steps(kSteps, [this] {
    switch (rng() % 10) {
      case 0: {
        const Focusable& f = focusable[rng() % (sizeof focusable / sizeof focusable[0])];
        form(f.form).show();
        form(f.form).control(f.control).set_focus();
        return std::string("focus to ") + f.control;
      }
      case 1: {
        ListBox& l = rng() % 2 ? list() : lines();
        l.set_list_index(-1);
        return "nothing selected in " + l.name();
      }
      case 2: {
        ListBox& l = rng() % 2 ? list() : lines();
        l.set_top_index(static_cast<int>(rng() % static_cast<unsigned>(l.list_count() + 1)));
        return "top index of " + l.name();
      }
      case 3:
      case 4:
        terminal.push_text(std::string(1 + rng() % 3, static_cast<char>('0' + rng() % 10)));
        return std::string("typing");
      default: {
        static const Key keys[] = {Key::Down,      Key::Up,    Key::PageDown, Key::PageUp,
                                   Key::Home,      Key::End,   Key::Left,     Key::Right,
                                   Key::Backspace, Key::Delete};
        terminal.push_key(keys[rng() % (sizeof keys / sizeof keys[0])]);
        return std::string("key");
      }
    }
  });
}

}  // namespace
}  // namespace tk::forms_test
