/*
 * Turns a seed into an unending stream of random key, mouse, paste and redraw events for the
 * program. next() hands out one event at a time from a queue; when that is empty, plan() looks at
 * the open windows and queues a whole gesture, such as a drag or an answer to a message box. Each
 * event is checked again as it leaves the queue, because an earlier event of the gesture may have
 * opened the exit question, which must not be answered with Yes. Choices depend on the program's
 * state as well as the seed, so a run repeats only if the program behaves the same.
 */
#include "tests/monkey/event_generator.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <tuple>
#include <vector>

#include "tests/monkey/program_view.h"
#include "toolkit/windows/window_chrome.h"
#include "toolkit/windows/window_frame.h"

namespace monkey {

namespace {

// Long enough that the next press never counts as the second click of a double click.
constexpr std::uint64_t kPauseMs = 600;

// Moves a cell outside the screen to the nearest edge: row -3 becomes 0, column kScreenCols
// becomes kScreenCols - 1.
std::pair<int, int> on_screen(int row, int col) {
  return {std::clamp(row, 0, tk::kScreenRows - 1), std::clamp(col, 0, tk::kScreenCols - 1)};
}

// The caption is compared with its access-key mark, so "Yes" alone would not match. The pointer
// belongs to the box; null means there is no such button.
const tk::Control* yes_button(const tk::Form& box) {
  for (const auto& c : box.controls()) {
    if (c->kind() == tk::ControlKind::CommandButton && c->caption() == "&Yes") return c.get();
  }
  return nullptr;
}

}  // namespace

EventGenerator::EventGenerator(tk::Application& app, tk::HeadlessTerminal& terminal,
                               std::uint64_t seed)
    : app_(app), terminal_(terminal), rng_(seed) {}

// Gives 0 to n - 1. For n of 1 or less it returns 0 without drawing a number, which also keeps the
// remainder from dividing by zero.
int EventGenerator::below(int n) {
  return n <= 1 ? 0 : static_cast<int>(rng_() % static_cast<std::uint64_t>(n));
}

tk::Event EventGenerator::next() {
  for (;;) {
    // plan() has to queue at least one event on each of its paths, as front() is read straight
    // after it.
    if (gesture_.empty()) plan();
    tk::Event event = gesture_.front();
    gesture_.pop_front();
    if (!allowed(event)) {
      // The rest of the gesture was planned for the screen before the question opened, so it is
      // dropped and a new one planned with the box in view.
      gesture_.clear();
      continue;
    }
    terminal_.advance(tk::HeadlessTerminal::kEventStepMs);
    // Mouse events are queued with time 0 and stamped here, after the clock has moved on, so that
    // the two presses of a double click carry their real distance in time.
    if (auto* mouse = std::get_if<tk::MouseEvent>(&event)) mouse->time_ms = terminal_.now_ms();
    return event;
  }
}

bool EventGenerator::allowed(const tk::Event& event) const {
  const tk::Form* box = open_message_box(app_);
  if (box == nullptr || box->caption() != kExitTitle) return true;
  if (const auto* key = std::get_if<tk::KeyEvent>(&event)) {
    // Enter clicks the default Yes (or the focused button), Space the focused one, and the
    // letter y answers Yes with or without Alt.
    if (key->key == tk::Key::Enter) return false;
    if (key->key == tk::Key::Char && (key->ch == ' ' || std::tolower(key->ch) == 'y')) return false;
    return true;
  }
  if (const auto* mouse = std::get_if<tk::MouseEvent>(&event)) {
    const tk::Control* yes = yes_button(*box);
    // Any mouse action over Yes is refused, not just a press, since a release there could complete
    // a click.
    return yes == nullptr || !yes->screen_rect().contains(mouse->row, mouse->col);
  }
  return true;
}

void EventGenerator::push_key(tk::Key key, tk::Modifiers mods) {
  gesture_.push_back(tk::Event{tk::KeyEvent{key, 0, mods}});
}

void EventGenerator::push_char(std::uint8_t ch, tk::Modifiers mods) {
  gesture_.push_back(tk::Event{tk::KeyEvent{tk::Key::Char, ch, mods}});
}

void EventGenerator::push_mouse(tk::MouseAction action, int row, int col, int button) {
  gesture_.push_back(tk::Event{tk::MouseEvent{action, button, row, col, {}, 0}});
}

void EventGenerator::click(int row, int col, int button) {
  push_mouse(tk::MouseAction::Press, row, col, button);
  push_mouse(tk::MouseAction::Release, row, col, button);
}

// While winding down, only Escape and answers to boxes are planned, so that windows get closed.
// Otherwise an open box is answered now and then and mostly meets the same random input as any
// window.
void EventGenerator::plan() {
  const tk::Form* box = open_message_box(app_);
  if (winding_down_) {
    if (box != nullptr) {
      plan_answer(*box);
    } else {
      push_key(tk::Key::Escape);
    }
    return;
  }
  if (box != nullptr && chance(20)) {
    plan_answer(*box);
    return;
  }
  // Moves the clock on by 600 to 1599 ms without an event, so the next click stands apart from the
  // last one.
  if (chance(10)) terminal_.advance(kPauseMs + static_cast<std::uint64_t>(below(1000)));
  if (chance(55)) {
    plan_key();
  } else {
    plan_mouse();
  }
}

void EventGenerator::plan_key() {
  using tk::Key;
  const tk::Modifiers alt{false, true, false};
  // The calculator's key trap answers to a few characters only; aim at them while it is active
  // so that the stream reaches the engine's messages.
  if (const tk::Form* active = app_.active_form();
      active != nullptr && active->name() == "frmCalc" && chance(40)) {
    // 0 and / each appear three times among the 22 characters, which makes a division by zero, and
    // so its message, more likely.
    static constexpr std::string_view kCalculatorKeys = "0123456789.,+-*/=%00//";
    push_char(static_cast<std::uint8_t>(kCalculatorKeys[static_cast<std::size_t>(
        below(static_cast<int>(kCalculatorKeys.size())))]));
    return;
  }
  // One draw from 0 to 99 picks the kind of key, and each bound is the running total: r < 14 gives
  // 14 in 100, r < 24 the next 10. Changing one share shifts all the bounds after it.
  const int r = below(100);
  if (r < 14) {
    push_char(static_cast<std::uint8_t>(32 + below(95)));
  } else if (r < 24) {
    push_char(static_cast<std::uint8_t>('0' + below(10)));
  } else if (r < 27) {
    // What the input box and the calculator's key trap answer to.
    push_char(static_cast<std::uint8_t>("-.,+*/=%"[below(8)]));
  } else if (r < 32) {
    push_key(Key::Enter);
  } else if (r < 38) {
    push_key(Key::Tab);
  } else if (r < 41) {
    push_key(Key::Tab, tk::Modifiers{true, false, false});
  } else if (r < 45) {
    push_key(Key::Escape);
  } else if (r < 56) {
    static constexpr Key kArrows[] = {Key::Up, Key::Down, Key::Left, Key::Right};
    push_key(kArrows[below(4)], tk::Modifiers{chance(15), false, chance(5)});
  } else if (r < 61) {
    static constexpr Key kPaging[] = {Key::Home, Key::End, Key::PageUp, Key::PageDown};
    push_key(kPaging[below(4)]);
  } else if (r < 65) {
    push_key(Key::Backspace);
  } else if (r < 67) {
    push_key(Key::Delete);
  } else if (r < 69) {
    push_key(Key::F4);
  } else if (r < 71) {
    push_key(Key::F4, tk::Modifiers{false, false, true});
  } else if (r < 83) {
    push_char(static_cast<std::uint8_t>(access_letter()), alt);
  } else if (r < 85) {
    push_char(static_cast<std::uint8_t>('a' + below(26)), alt);
  } else if (r < 88) {
    push_char('-', alt);
  } else if (r < 90) {
    push_key(chance(80) ? Key::Down : Key::Up, alt);
  } else if (r < 94) {
    push_char(' ');
  } else if (r < 95) {
    push_char(static_cast<std::uint8_t>(128 + below(128)));
  } else if (r < 96) {
    push_char(static_cast<std::uint8_t>('a' + below(26)), tk::Modifiers{false, false, true});
  } else if (r < 97) {
    const int what = below(3);
    if (what == 0) {
      push_key(Key::Insert);
    } else if (what == 1) {
      gesture_.push_back(tk::Event{tk::RedrawEvent{}});
    } else {
      // A paste: digits, operators and now and then a letter, blank or control character.
      static constexpr char kPasted[] = "0123456789.-+*/=%,k m\r\n\t\x1b\x08\x7f";
      std::string text;
      // Counts down to 0 inclusive, so the text has 1 to 12 characters. The - 1 leaves out the
      // string's closing null.
      for (int i = below(12); i >= 0; --i) text += kPasted[below(sizeof kPasted - 1)];
      gesture_.push_back(tk::Event{tk::PasteEvent{text}});
    }
  } else if (r < 98) {
    // Relies on F1 to F12 being consecutive values of Key.
    push_key(static_cast<Key>(static_cast<int>(Key::F1) + below(12)));
  } else {
    push_char(static_cast<std::uint8_t>('A' + below(26)), tk::Modifiers{true, false, false});
  }
}

void EventGenerator::plan_mouse() {
  using tk::MouseAction;
  const int r = below(100);
  auto [row, col] = pick_cell();
  if (r < 42) {
    click(row, col);
  } else if (r < 54) {
    click(row, col);
    click(row, col);
  } else if (r < 58) {
    click(row, col);
    click(row, col);
    click(row, col);
  } else if (r < 78) {
    // A drag to another cell of interest, or (from a title bar or a size corner) a short move.
    if (r >= 70) {
      const tk::Form* active = app_.active_form();
      if (active != nullptr && active->window_state() != tk::WindowState::Minimized) {
        const tk::Rect w = tk::window_rect(*active);
        std::tie(row, col) = chance(60)
                                 ? on_screen(w.top, w.left + 1 + below(std::max(1, w.width - 2)))
                                 : on_screen(w.bottom() - 1, w.right() - 1);
      }
    }
    // The short move goes up to 8 rows and 20 columns either way from the starting cell, which may
    // just have been replaced above, and is then held to the screen.
    const auto [to_row, to_col] =
        r < 70 ? pick_cell() : on_screen(row + below(17) - 8, col + below(41) - 20);
    push_mouse(MouseAction::Press, row, col);
    const int steps = 1 + below(6);
    // Integer steps along a straight line, ending exactly on the target: from row 4 to row 10 in 4
    // steps the rows are 5, 7, 8 and 10.
    for (int i = 1; i <= steps; ++i) {
      push_mouse(MouseAction::Drag, row + (to_row - row) * i / steps,
                 col + (to_col - col) * i / steps);
    }
    push_mouse(MouseAction::Release, to_row, to_col);
  } else if (r < 88) {
    const MouseAction wheel = chance(50) ? MouseAction::WheelUp : MouseAction::WheelDown;
    for (int i = below(3); i >= 0; --i) push_mouse(wheel, row, col);
  } else if (r < 93) {
    click(row, col, chance(70) ? 2 : 1);
  } else if (r < 96) {
    // Presses, releases and drags without their counterparts, in an order no whole gesture gives.
    push_mouse(MouseAction::Press, row, col);
  } else {
    push_mouse(chance(50) ? MouseAction::Release : MouseAction::Drag, row, col);
  }
}

void EventGenerator::plan_answer(const tk::Form& box) {
  const bool exit_question = box.caption() == kExitTitle;
  std::vector<const tk::Control*> buttons;
  for (const auto& c : box.controls()) {
    if (c->kind() != tk::ControlKind::CommandButton) continue;
    // Leaving Yes out here saves planning clicks that allowed() would refuse; Tab stands in for
    // Enter below for the same reason.
    if (exit_question && c->caption() == "&Yes") continue;
    buttons.push_back(c.get());
  }
  switch (below(6)) {
    case 0:
      push_key(tk::Key::Escape);
      break;
    case 1:
      push_char(chance(50) ? 'n' : 'N');
      break;
    case 2:
      push_char('n', tk::Modifiers{false, true, false});
      break;
    case 3:
      if (!buttons.empty()) {
        const tk::Rect r =
            buttons[static_cast<std::size_t>(below(static_cast<int>(buttons.size())))]
                ->screen_rect();
        const auto [row, col] = cell_in(r);
        click(row, col);
      } else {
        push_key(tk::Key::Escape);
      }
      break;
    case 4:
      push_key(exit_question ? tk::Key::Tab : tk::Key::Enter);
      break;
    default:
      push_char(exit_question ? 'n' : static_cast<std::uint8_t>("ync"[below(3)]));
      break;
  }
}

// Picks mostly from the active window, sometimes from all windows, and otherwise from letters seen
// earlier, whose controls may be gone or disabled by now. A letter used by several controls is in
// the list several times and comes up more often.
char EventGenerator::access_letter() {
  std::string letters;
  const auto collect = [&](const tk::Form& form) {
    for (const auto& c : form.controls()) {
      const char letter = c->access_key();
      if (letter == 0 || !usable(*c)) continue;
      letters += letter;
      if (letters_seen_.find(letter) == std::string::npos) letters_seen_ += letter;
    }
  };
  const int r = below(100);
  if (r < 75) {
    if (const tk::Form* active = app_.active_form()) collect(*active);
  } else if (r < 90) {
    for (const tk::Form* f : app_.z_order()) collect(*f);
  } else {
    letters = letters_seen_;
  }
  if (letters.empty()) return static_cast<char>('a' + below(26));
  return letters[static_cast<std::size_t>(below(static_cast<int>(letters.size())))];
}

std::pair<int, int> EventGenerator::cell_in(const tk::Rect& r) {
  if (r.empty()) return on_screen(r.top, r.left);
  return on_screen(r.top + below(r.height), r.left + below(r.width));
}

// Aims at the parts of a window's frame. A negative column in the layout means the window lacks
// that part; the choice then falls through to the caption at the end.
std::pair<int, int> EventGenerator::chrome_cell(const tk::Form& form) {
  const tk::Rect r = tk::window_rect(form);
  const tk::TitleLayout layout = tk::title_layout(tk::frame_of(form));
  switch (below(6)) {
    case 0:
      if (layout.control_box_left >= 0) return on_screen(r.top, layout.control_box_left + below(3));
      break;
    case 1:
      if (layout.min_col >= 0) return on_screen(r.top, layout.min_col);
      break;
    case 2:
      if (layout.max_col >= 0) return on_screen(r.top, layout.max_col);
      break;
    case 3:
      return on_screen(r.bottom() - 1, r.right() - 1);
    case 4:
      break;
    default:
      switch (below(4)) {
        case 0:
          return on_screen(r.top, r.left + below(r.width));
        case 1:
          return on_screen(r.bottom() - 1, r.left + below(r.width));
        case 2:
          return on_screen(r.top + below(r.height), r.left);
        default:
          return on_screen(r.top + below(r.height), r.right() - 1);
      }
  }
  const int width = std::max(1, layout.caption_right - layout.caption_left);
  return on_screen(r.top, layout.caption_left + below(width));
}

std::pair<int, int> EventGenerator::pick_cell() {
  if (const tk::ComboBox* combo = open_drop_down(app_); combo != nullptr && chance(40))
    return cell_in(combo->drop_down_screen_rect());
  const std::vector<tk::Form*> z = app_.z_order();
  // Without a window there is nothing to aim at, and z.back() below needs at least one.
  if (z.empty() || chance(8)) return on_screen(below(tk::kScreenRows), below(tk::kScreenCols));

  const tk::Form* form = nullptr;
  if (tk::Form* box = open_message_box(app_); box != nullptr && chance(75)) {
    form = box;
  } else if (chance(50)) {
    form = z.back();
  } else {
    form = z[static_cast<std::size_t>(below(static_cast<int>(z.size())))];
  }
  if (form->window_state() == tk::WindowState::Minimized || chance(4)) {
    // Icons are laid out from the first slot; the slot of a given window is not public.
    return cell_in(tk::icon_rect(below(3)));
  }
  if (chance(65)) {
    // Only controls with some part in view are targets. If there are none, the pick goes on to the
    // frame or to any cell of the window.
    std::vector<tk::Rect> targets;
    for (const auto& c : form->controls()) {
      if (!c->effectively_visible()) continue;
      const tk::Rect r = c->visible_screen_rect();
      if (!r.empty()) targets.push_back(r);
    }
    if (!targets.empty())
      return cell_in(targets[static_cast<std::size_t>(below(static_cast<int>(targets.size())))]);
  }
  if (chance(60)) return chrome_cell(*form);
  return cell_in(tk::window_rect(*form));
}

}  // namespace monkey
