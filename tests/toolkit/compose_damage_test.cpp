// Drawing only what changed must look exactly like drawing everything: three overlapping
// windows with every kind of control take a seeded random stream of property changes, window
// moves and states, element changes and input, and every frame presented (those of message boxes
// too) equals a frame composed from nothing, and every row the frame leaves out of its touched
// rows is the row presented before (the renderer compares no other). KESTCONV_DAMAGE_SEED sets
// the seed; a failure names it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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
#include "toolkit/forms/window_geometry.h"
#include "toolkit/overlays/overlay_stack.h"
#include "toolkit/testing/application_access.h"
#include "toolkit/testing/frame_checking_terminal.h"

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

// The stream's seed: fixed, so that every run meets the same stream, unless the environment
// names another.
unsigned stream_seed() {
  const char* text = std::getenv("KESTCONV_DAMAGE_SEED");
  if (text == nullptr || *text == '\0') return 20261221;
  return static_cast<unsigned>(std::strtoul(text, nullptr, 0));
}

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
    // Message boxes over the windows: one that a button opens, one that asks before a window
    // closes (and may keep it).
    modules_.back()->binder = [this](Form& f) {
      f.control("Go").on_click = [this] { app().msg_box("Going on?", kMbOk, "Front"); };
    };
    modules_[1]->binder = [this](Form& f) {
      f.on_unload = [this](int& cancel) {
        const int answer = app().msg_box("Close the middle window?", kMbYesNoCancel, "Middle");
        if (answer == kIdCancel) cancel = 1;
      };
    };
    terminal.source = [this] { return in_message_box(); };
    terminal.watch(app_);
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
        // One colour or both: a change of either alone must be drawn.
        Control& c = any_control();
        const unsigned which = rng() % 3;
        if (which != 1) c.set_fore_color(static_cast<int>(rng() % 16));
        if (which != 0) c.set_back_color(static_cast<int>(rng() % 16));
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
        static const char* const names[] = {"Back", "Middle", "Front"};
        Form& f = form(names[rng() % 3]);
        f.set_window_state(static_cast<WindowState>(rng() % 3));
        return "state of " + f.name();
      }
      case 14: {
        // Window code closes a window (the middle one asks first); an icon after its own moves
        // down a slot. It comes back unseen when next used, and shown by a later step.
        const char* name = rng() % 2 ? "Middle" : "Front";
        form(name).unload();
        return std::string("unload of ") + name;
      }
      case 10:
        return element_change();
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

  // Any element of the scheme, as the control panel sets them: each one recolours (or reshapes)
  // only what draws with it, the open menus and lists and the title bars of windows behind among
  // them. Pattern 0 shows a copy of the screen as the desktop.
  std::string element_change() {
    const int index = rng() % 3 == 0
                          ? (rng() % 2 ? ScreenElements::kShadow : ScreenElements::kThreeD)
                          : static_cast<int>(rng() % ScreenElements::kCount);
    static const int patterns[] = {176, 177, 178, 32, 0};
    const int value = index == ScreenElements::kShadow || index == ScreenElements::kThreeD
                          ? static_cast<int>(rng() % 2)
                      : index == ScreenElements::kDesktopPattern ? patterns[rng() % 5]
                                                                 : static_cast<int>(rng() % 16);
    app().elements().set(static_cast<std::int16_t>(index), static_cast<std::int16_t>(value));
    return "element " + std::to_string(index) + " to " + std::to_string(value);
  }

  // A control of a window other than the one on top, changed by window code.
  Control& control_beneath(const std::string& top) {
    static const char* const names[] = {"Back", "Middle", "Front"};
    for (;;) {
      const char* name = names[rng() % 3];
      if (name != top) {
        Form& f = form(name);
        return *f.controls()[rng() % f.controls().size()];
      }
    }
  }

  // What changes under a window on top while it stays there: window code changing a control
  // beneath (its caption, colours, place, visibility, a list, a picture), an element, a window
  // beneath coming to the top, a message box over everything, the terminal drawing the frame
  // again, or any other change or user step.
  std::string change_beneath(const std::string& top) {
    switch (rng() % 10) {
      case 0: {
        Control& c = control_beneath(top);
        c.set_caption(word());
        return "caption of " + c.name();
      }
      case 1: {
        Control& c = control_beneath(top);
        c.set_back_color(static_cast<int>(rng() % 16));
        return "back colour of " + c.name();
      }
      case 2: {
        Control& c = control_beneath(top);
        c.move(c.top() + static_cast<int>(rng() % 3) - 1,
               c.left() + static_cast<int>(rng() % 5) - 2, c.height(), c.width());
        return "move of " + c.name();
      }
      case 3: {
        Control& c = control_beneath(top);
        c.set_visible(!c.visible());
        return "visibility of " + c.name();
      }
      case 4:
        if (top == "Middle") {
          // Steps before may have removed lines: the index stays within those left.
          const int pick = static_cast<int>(rng() % 30);
          const int count = list().list_count();
          list().set_list_index(count > 0 ? pick % count : -1);
          return "list index beneath";
        }
        form("Middle").get<PictureBox>("Picture").print(word());
        return "picture print beneath";
      case 5:
        return element_change();
      case 6:
        form("Back").show();
        return "the back window to the top";
      case 7:
        app().msg_box("Over everything", kMbOk, "Box");
        return "message box";
      case 8:
        terminal.push(RedrawEvent{});
        return "redraw";
      default:
        return rng() % 2 ? change() : pointer();
    }
  }

  // The window on top goes from its place: hidden, unloaded, made an icon, moved or sized.
  std::string leave(Form& top) {
    switch (rng() % 5) {
      case 0:
        top.hide();
        return "hide";
      case 1:
        top.unload();
        return "unload";
      case 2:
        top.set_window_state(WindowState::Minimized);
        return "minimise";
      case 3:
        top.move(top.top() + static_cast<int>(rng() % 5) - 2,
                 top.left() + static_cast<int>(rng() % 9) - 4, top.height(), top.width());
        return "move";
      default:
        top.move(top.top(), top.left(), top.height() + static_cast<int>(rng() % 3) - 1,
                 top.width() + static_cast<int>(rng() % 5) - 2);
        return "size";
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
        // Space also switches a focused check box or option button, with no focus moving.
        terminal.push_text(
            std::string(1, rng() % 4 == 0 ? ' ' : static_cast<char>('a' + rng() % 26)));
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
    user_step_ = true;
    if (keyboard_steps_ > 0) return move_or_size_key();
    // Two presses on one cell make a double click only when asked for: one closes the window.
    terminal.advance(1000);
    static const char* const names[] = {"Back", "Middle", "Front"};
    const Form& f = form(names[rng() % 3]);
    const Rect w{f.top(), f.left(), f.height(), f.width()};
    const Rect c = combo().screen_rect();
    const auto any = [this](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // A press is mostly followed by drags: an outline that follows the pointer, a drop-down
    // list's line that follows it.
    // An open drop-down list is mostly worked with the keys, which move its selection, scroll
    // it and close it (Enter, Esc).
    const bool list_keys = !pressed_ && combo().is_open() && rng() % 2 == 0;
    const unsigned kind = list_keys                    ? 8
                          : pressed_ && rng() % 3 != 0 ? 5 + rng() % 2 * (rng() % 4 == 0)
                                                       : rng() % 20;
    pressed_ =
        kind < 5 || (kind > 8 && kind < 12) || kind == 17 || kind == 18 || (pressed_ && kind == 5);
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
        // Page keys scroll an open drop-down list by its height.
        static const Key keys[] = {Key::Down, Key::Up,  Key::Left,     Key::Right,
                                   Key::Down, Key::Up,  Key::Enter,    Key::Escape,
                                   Key::Home, Key::End, Key::PageDown, Key::PageUp};
        const Key key = keys[rng() % (sizeof keys / sizeof keys[0])];
        terminal.push_key(key, Modifiers{false, key == Key::Down && rng() % 3 == 0, false});
        return "key";
      }
      case 12:
        // The terminal was resized or resumed (and drew the last frame again itself).
        terminal.push(RedrawEvent{});
        return "redraw";
      case 13: {
        // The control-box menu's letters (move, size, minimise, ...) and Ctrl+F4, which closes
        // the active window (the middle one asks first).
        if (rng() % 5 == 0) {
          terminal.push_key(Key::F4, Modifiers{false, false, true});
          return "Ctrl+F4";
        }
        static const char letters[] = "rmsnxcw";
        terminal.push_char(static_cast<std::uint8_t>(letters[rng() % 7]));
        return "menu letter";
      }
      case 14: {
        // An icon is pressed, dragged nowhere and clicked twice to restore its window.
        const Rect icon = icon_rect(any(3));
        press_at_ = {icon.top + any(icon.height), icon.left + any(icon.width)};
        if (rng() % 2 == 0) {
          terminal.double_click(press_at_.first, press_at_.second);
          return "double click on an icon slot";
        }
        terminal.click(press_at_.first, press_at_.second);
        return "click on an icon slot";
      }
      case 15: {
        // The wheel over the combo box and where its drop-down list opens.
        MouseEvent wheel;
        wheel.action = rng() % 2 ? MouseAction::WheelUp : MouseAction::WheelDown;
        wheel.row = c.top + any(8);
        wheel.col = c.left + any(c.width);
        terminal.push_mouse(wheel);
        return "wheel by the combo box";
      }
      case 17:
      case 18: {
        // A control of a window, where a press changes it (an option, a check box, a list's
        // line, a button pressed down) or only takes the focus.
        const Control& target = any_control();
        const Rect r = target.visible_screen_rect();
        if (r.height <= 0 || r.width <= 0) {
          pressed_ = false;
          return "no press on a hidden control";
        }
        press_at_ = {r.top + any(r.height), r.left + any(r.width)};
        if (rng() % 2 == 0) {
          pressed_ = false;
          terminal.click(press_at_.first, press_at_.second);
          return "click on " + target.name();
        }
        break;
      }
      case 19:
        // The active window's control-box menu, then Move or Size: the arrow keys that follow
        // move or size its outline, one frame each, until Enter or Esc.
        terminal.push_char('-', Modifiers{false, true, false});
        terminal.push_char(rng() % 2 ? 'm' : 's');
        keyboard_steps_ = 2 + any(8);
        return "Alt+-, move or size";
      case 16: {
        // The button that opens a message box, wherever its window is.
        const Rect go = form("Front").control("Go").screen_rect();
        terminal.click(go.top + any(go.height), go.left + any(go.width));
        return "click on Go";
      }
      default:
        press_at_ = {any(kScreenRows), any(kScreenCols)};
        break;
    }
    push_mouse(MouseAction::Press, rng() % 4 == 0 ? 2 : 0);
    return "press at " + std::to_string(press_at_.first) + "," + std::to_string(press_at_.second);
  }

  std::string move_or_size_key() {
    if (--keyboard_steps_ == 0) {
      const Key end = rng() % 4 == 0 ? Key::Escape : Key::Enter;
      terminal.push_key(end);
      return end == Key::Enter ? "Enter ends the move or size" : "Esc ends the move or size";
    }
    static const Key arrows[] = {Key::Up, Key::Down, Key::Left, Key::Right};
    terminal.push_key(arrows[rng() % 4]);
    return "arrow";
  }

  // What the user does while a message box waits: drags its title bar, presses its buttons and
  // what lies beside it, opens its control-box menu and walks it, moves between its buttons;
  // after a while Enter answers it.
  std::optional<Event> in_message_box() {
    const Form* box = app().active_form();
    if (box == nullptr) return std::nullopt;
    terminal.advance(1000);
    const auto any = [this](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const Rect w{box->top(), box->left(), box->height(), box->width()};
    MouseEvent m;
    m.action = MouseAction::Press;
    if (++box_events_ > 30) {
      history_.push_back("  in the box: Enter at last");
      return KeyEvent{Key::Enter, 0, {}};
    }
    switch (rng() % 9) {
      case 0:
        press_at_ = {w.top, w.left + 1 + any(std::max(1, w.width - 2))};
        break;
      case 1:
        m.action = MouseAction::Drag;
        press_at_ = {std::clamp(press_at_.first + any(7) - 3, 0, kScreenRows - 1),
                     std::clamp(press_at_.second + any(11) - 5, 0, kScreenCols - 1)};
        break;
      case 2:
        m.action = MouseAction::Release;
        break;
      case 3:
        press_at_ = {w.top + any(w.height), w.left + any(w.width)};
        break;
      case 4:
        press_at_ = {any(kScreenRows), any(kScreenCols)};
        break;
      case 5:
        history_.push_back("  in the box: Alt+-");
        return KeyEvent{Key::Char, '-', Modifiers{false, true, false}};
      default: {
        static const Key keys[] = {Key::Tab,  Key::Left, Key::Right, Key::Up,
                                   Key::Down, Key::Home, Key::Enter, Key::Escape};
        // Enter and Esc come less often, so that the box stays a while.
        const Key key = keys[rng() % (rng() % 3 == 0 ? 8 : 6)];
        history_.push_back("  in the box: key " + std::to_string(static_cast<int>(key)));
        return KeyEvent{key, 0, {}};
      }
    }
    m.row = press_at_.first;
    m.col = press_at_.second;
    history_.push_back("  in the box: mouse " + std::to_string(static_cast<int>(m.action)) +
                       " at " + std::to_string(m.row) + "," + std::to_string(m.col));
    return m;
  }

  void check_steps(int steps, const std::function<std::string()>& step);

  // What the user's steps did to the windows, so that a stream that stops reaching them shows.
  struct Reached {
    int moves = 0, sizes = 0, restacks = 0, states = 0, overlays = 0, boxes = 0;
  };
  struct WindowsSeen {
    std::vector<Rect> rects;
    std::vector<WindowState> states;
    std::vector<Form*> z_order;
  };
  WindowsSeen windows_seen() {
    WindowsSeen seen;
    for (const char* name : {"Back", "Middle", "Front"}) {
      const Form* f = app().find_form(name);
      seen.rects.push_back(f ? Rect{f->top(), f->left(), f->height(), f->width()} : Rect{});
      seen.states.push_back(f ? f->window_state() : WindowState::Normal);
    }
    seen.z_order = app().z_order();
    return seen;
  }
  void note_reached(const WindowsSeen& before) {
    const WindowsSeen after = windows_seen();
    for (std::size_t i = 0; i < after.rects.size(); ++i) {
      const Rect a = before.rects[i], b = after.rects[i];
      if (before.states[i] != after.states[i]) {
        ++reached_.states;
      } else if (a.height != b.height || a.width != b.width) {
        ++reached_.sizes;
      } else if (a.top != b.top || a.left != b.left) {
        ++reached_.moves;
      }
    }
    if (before.z_order != after.z_order) ++reached_.restacks;
    if (!tk::testing::ApplicationAccess::overlays(app()).empty()) ++reached_.overlays;
    if (box_events_ > 0) ++reached_.boxes;
  }
  bool user_step_ = false;
  Reached reached_;

  const unsigned seed_ = stream_seed();
  std::mt19937 rng{seed_};
  std::pair<int, int> press_at_{0, 0};
  bool pressed_ = false;
  int box_events_ = 0;
  int keyboard_steps_ = 0;
  std::vector<std::string> history_;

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
  tk::testing::FrameCheckingTerminal terminal;

 private:
  Application app_{terminal};
};

// Runs steps changes, each followed by a frame, and checks every frame; step() makes one change
// and says what it did.
void ComposeDamageTest::check_steps(int steps, const std::function<std::string()>& step) {
  for (int i = 0; i < steps; ++i) {
    box_events_ = 0;
    user_step_ = false;
    const WindowsSeen before = windows_seen();
    std::string wrong;
    try {
      history_.push_back(step());
      run();
    } catch (const ScriptExhausted&) {
      wrong = "a message box was left waiting";
    }
    if (user_step_) note_reached(before);
    // The frame that stays shown when a step draws nothing must be right as well.
    if (wrong.empty()) wrong = terminal.fault();
    if (wrong.empty())
      wrong = tk::testing::frame_difference(
          terminal.frame(), tk::testing::ApplicationAccess::compose_from_scratch(app()));
    if (history_.size() > 12) history_.erase(history_.begin(), history_.end() - 12);
    if (!wrong.empty()) {
      std::string last;
      for (const std::string& h_line : history_) last += "\n  " + h_line;
      ADD_FAILURE() << "seed " << seed_ << " (KESTCONV_DAMAGE_SEED), step " << i << ": " << wrong
                    << "\nlast steps:" << last;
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
  // Each of these comes several times in every stream (of two hundred seeds tried, the fewest
  // were 56 moves, 24 sizes, 36 restacks, 8 changes of state, 537 steps with something open
  // above the windows and 5 message boxes).
  EXPECT_GT(reached_.moves, 10);
  EXPECT_GT(reached_.sizes, 2);
  EXPECT_GT(reached_.restacks, 10);
  EXPECT_GT(reached_.states, 2);
  EXPECT_GT(reached_.overlays, 50);
  EXPECT_GT(reached_.boxes, 2);
}

// A window that comes to the top over the others, stays there while things change beneath it
// (or above it) and goes: what it leaves shows what lies beneath it now, however little of that
// was drawn while it was there.
TEST_F(ComposeDamageTest, WhatChangedBeneathAWindowShowsWhenItGoes) {
  check_steps(kSteps / 4, [this] {
    const std::string name = rng() % 2 ? "Front" : "Middle";
    Form& top = form(name.c_str());
    std::string did = name + " comes to the top";
    if (top.visible()) top.hide();
    run();
    top.set_window_state(WindowState::Normal);
    top.show();
    run();
    for (unsigned n = rng() % 4; n-- > 0;) {
      did += ", " + change_beneath(name);
      run();
    }
    // A step may have unloaded it: then it has left already, and another form may have its name.
    if (app().find_form(name) == &top) did += ", " + leave(top);
    return did;
  });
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

// A control that fills its rectangle may be drawn from itself alone when nothing lies above the
// part it marked: a window's shadow and an icon are above it too, though neither is the window's
// rectangle. The picture box of the middle window changes under each of them.
TEST_F(ComposeDamageTest, AControlDrawnAloneStaysUnderShadowsAndIcons) {
  Form& middle = form("Middle");
  Form& front = form("Front");
  PictureBox& picture = middle.get<PictureBox>("Picture");
  app().elements().set(ScreenElements::kShadow, 1);
  const struct {
    const char* what;
    std::function<void()> lay_out;
  } cases[] = {
      {"the shadow below a window above",
       [&] {
         const Rect p = picture.screen_rect();
         front.move(p.top - front.height(), p.left - 10, front.height(), front.width());
       }},
      {"the shadow beside a window above",
       [&] {
         const Rect p = picture.screen_rect();
         front.move(p.top, p.left - front.width(), front.height(), front.width());
       }},
      {"the icon of a window above",
       [&] {
         front.set_window_state(WindowState::Minimized);
         run();
         const Rect p = picture.screen_rect();
         const Rect icon = icon_rect(0);
         middle.move(middle.top() + icon.top - 1 - p.top, middle.left() + icon.left + 3 - p.left,
                     middle.height(), middle.width());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    front.set_window_state(WindowState::Normal);
    middle.move(6, 30, middle.height(), middle.width());
    middle.show();
    front.show();
    c.lay_out();
    run();
    for (int k = 0; k < 4; ++k) {
      if (k % 2 == 0) {
        picture.print(k == 0 ? "drawn alone" : "again");
      } else {
        picture.set_back_color(k);
      }
      run();
      EXPECT_EQ(terminal.take_fault(), "");
      EXPECT_EQ(tk::testing::frame_difference(
                    terminal.frame(), tk::testing::ApplicationAccess::compose_from_scratch(app())),
                "");
    }
  }
}

// A control inside a frame is drawn from itself alone too, unless something drawn after it lies
// over it: a later control in the same frame, or a later control on the form over the frame.
// The check box in the back window's frame changes its colours and its access key's element
// under each of them.
TEST_F(ComposeDamageTest, AControlInAFrameStaysUnderWhatIsDrawnAfterIt) {
  Form& back = form("Back");
  Control& check = back.control("Check");
  Control& inner = back.control("Inner");
  Control& combo_box = back.control("Combo");
  const Rect check_at = check.client_rect();
  const Rect inner_home{inner.top(), inner.left(), inner.height(), inner.width()};
  const Rect combo_home{combo_box.top(), combo_box.left(), combo_box.height(), combo_box.width()};
  const auto place = [](Control& c, const Rect& r) { c.move(r.top, r.left, r.height, r.width); };
  const struct {
    const char* what;
    std::function<void()> lay_out;
  } cases[] = {
      {"a later control in the frame",
       [&] {
         place(inner, Rect{check.top(), check.left() + 4, inner_home.height, inner_home.width});
         place(combo_box, combo_home);
       }},
      {"a later control on the form over the frame",
       [&] {
         place(inner, inner_home);
         place(combo_box,
               Rect{check_at.top, check_at.left + 6, combo_home.height, combo_home.width});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    back.show();
    c.lay_out();
    run();
    for (int k = 0; k < 4; ++k) {
      if (k % 2 == 0) {
        check.set_back_color(k + 1);
      } else {
        app().elements().set(ScreenElements::kAccessKey, static_cast<std::int16_t>(k + 8));
      }
      run();
      EXPECT_EQ(terminal.take_fault(), "");
      EXPECT_EQ(tk::testing::frame_difference(
                    terminal.frame(), tk::testing::ApplicationAccess::compose_from_scratch(app())),
                "");
    }
  }
}

// A control that has the focus marks less than the screen for most keys: the two lines a
// selection moves between, the lines and the bar of a list that scrolls, the text from the first
// column that changed, a check box switched or an option chosen (and the one no longer chosen)
// while the focus stays. The steps here keep one of them focused and meet the states that change
// what else it shows: nothing selected (the caret's mark in the border), a text longer than its
// box (scrolled sideways), a list scrolled by window code.
TEST_F(ComposeDamageTest, KeysInsideAFocusedControl) {
  struct Focusable {
    const char* form;
    const char* control;
  };
  static const Focusable focusable[] = {{"Back", "List"},    {"Middle", "Lines"}, {"Back", "Input"},
                                        {"Middle", "Field"}, {"Front", "Small"},  {"Back", "Check"},
                                        {"Front", "One"},    {"Front", "Two"}};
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
        // Space switches a focused check box and chooses a focused option button (the focus
        // stays where it is).
        terminal.push_text(" ");
        return std::string("space");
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
