// The control panel recolours the whole program one element at a time, and each change must be
// drawn as if everything were drawn again: over the real main window, the real panel takes a
// seeded random stream of clicks, double clicks, drags, wheel turns, keys and redraws, most of
// them on its element list, colour grids, check boxes and wallpaper list, and every frame
// presented (its question's too) must equal a frame composed from nothing, with every row left
// out of the frame's touched rows as presented before. The frames go through the renderer to a
// model terminal as well, which must show each of them: recolouring changes colours all over the
// screen. KESTCONV_DAMAGE_SEED sets the seed (and the renderer's options); a failure names it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "forms/names.h"
#include "mainwin/form1.h"
#include "screen/control_panel_module.h"
#include "screen/scheme.h"
#include "tests/support/temp_dir.h"
#include "tests/support/vt_screen.h"
#include "toolkit/application/application.h"
#include "toolkit/overlays/overlay_stack.h"
#include "toolkit/terminal/renderer.h"
#include "toolkit/testing/application_access.h"
#include "toolkit/testing/frame_checking_terminal.h"

namespace screen::testing {
namespace {

using tk::Key;
using tk::MouseAction;
using tk::Rect;
using Access = tk::testing::ApplicationAccess;

constexpr int kSteps = 3000;

unsigned stream_seed() {
  const char* text = std::getenv("KESTCONV_DAMAGE_SEED");
  if (text == nullptr || *text == '\0') return 20270103;
  return static_cast<unsigned>(std::strtoul(text, nullptr, 0));
}

// Every frame is also rendered as the real terminal would send it, to a model terminal that must
// show it; a resize or resume makes the terminal draw the last frame anew over whatever it showed.
class RenderingTerminal : public tk::testing::FrameCheckingTerminal {
 public:
  explicit RenderingTerminal(unsigned seed)
      : renderer_(tk::RenderOptions{true, seed % 2 == 1, static_cast<tk::Repeat>(seed / 2 % 3),
                                    seed / 6 % 2 == 0}),
        vt_(tk::kScreenRows, tk::kScreenCols, seed / 2 % 3 == 1) {}

  void present(const tk::Frame& frame) override {
    FrameCheckingTerminal::present(frame);
    show(renderer_.render(frame));
  }
  void resized() {
    // What the terminal showed is unknown now: something else stands at the top left.
    if (!vt_.apply("\x1b[H\x1b[44mstray")) shown_fault_ = "the model terminal: " + vt_.error();
    renderer_.invalidate();
    show(renderer_.render(this->frame()));
  }
  // What the model terminal got wrong first; empty while it showed every frame.
  const std::string& shown_fault() const { return shown_fault_; }

 private:
  void show(const std::string& bytes) {
    if (!shown_fault_.empty()) return;
    if (!vt_.apply(bytes)) {
      shown_fault_ = "the model terminal took no bytes: " + vt_.error();
    } else if (const std::string d = vt_.compare(this->frame(), 0, 0); !d.empty()) {
      shown_fault_ = "the model terminal shows another frame: " + d;
    }
  }

  tk::Renderer renderer_;
  tk::testing_support::VtScreen vt_;
  std::string shown_fault_;
};

// A cell of the main window beside the panel, where a click only brings the main window up.
constexpr int kBesideRow = 10, kBesideCol = 70;

class ControlPanelDamageTest : public ::testing::Test {
 protected:
  ControlPanelDamageTest() : panel_module(app, dir.path()) {
    app.add_module(form1);
    app.add_module(panel_module);
    term.watch(app);
    term.source = [this] { return in_question(); };
    Access::start(app, forms::kForm1);
    Access::run_until_idle(app);
  }

  tk::Form* panel() const { return app.find_form(forms::kFrmControlPanel); }
  int any(int n) { return static_cast<int>(rng() % static_cast<unsigned>(std::max(n, 1))); }

  void mouse(MouseAction action, int row, int col, int button = 0) {
    tk::MouseEvent m;
    m.action = action;
    m.button = button;
    m.row = std::clamp(row, 0, tk::kScreenRows - 1);
    m.col = std::clamp(col, 0, tk::kScreenCols - 1);
    at_ = {m.row, m.col};
    term.push_mouse(m);
  }
  void press(int row, int col) {
    mouse(MouseAction::Press, row, col);
    pressed_ = true;
  }

  // A cell of a control of the panel chosen at random, hidden ones too (a click there lands on
  // what lies beneath), kept inside the panel.
  std::pair<int, int> on_a_control(const tk::Form& p) {
    const tk::Control& c =
        *p.controls()[static_cast<std::size_t>(any(static_cast<int>(p.controls().size())))];
    const Rect r = c.screen_rect();
    return {std::clamp(r.top + any(r.height), p.top(), p.top() + p.height() - 1),
            std::clamp(r.left + any(r.width), p.left(), p.left() + p.width() - 1)};
  }

  // One step of the user's; says what it did.
  std::string step() {
    term.advance(1000);
    tk::Form* p = panel();
    // The panel closed or below the main window (which may cover it whole): the
    // Screen button (Alt+S in the main window) shows it on top again. The main window's other
    // buttons open windows that are not here, or end the program.
    if (p != nullptr && p->visible() && p->window_state() == tk::WindowState::Minimized &&
        app.active_form() == p) {
      // Its control-box menu restores an icon that has the activation.
      term.push_alt('-');
      term.push_char('r');
      return "Restore";
    }
    if (p == nullptr || !p->visible() || app.active_form() != p) {
      term.click(kBesideRow, kBesideCol);
      term.push_alt('s');
      return "Screen";
    }
    const Rect w{p->top(), p->left(), p->height(), p->width()};
    if (!pressed_ && !Access::overlays(app).empty() && rng() % 6 == 0) {
      // The control-box menu, a keyboard move or size, an open list: Enter or Esc ends them.
      const Key key = rng() % 2 ? Key::Enter : Key::Escape;
      term.push_key(key);
      return key == Key::Enter ? "Enter" : "Esc";
    }
    if (!pressed_ && Access::overlays(app).empty() && (w.top > 12 || w.left < -30 || w.left > 50)) {
      // Moved mostly off the screen, where its controls cannot be reached (nor, at the right
      // edge, its title bar beside the control box): the user moves it back with the keys of
      // the control-box menu's Move.
      term.push_alt('-');
      term.push_char('m');
      for (int row = w.top; row != 3; row += row < 3 ? 1 : -1)
        term.push_key(row < 3 ? Key::Down : Key::Up);
      for (int col = w.left; col != 15; col += col < 15 ? 1 : -1)
        term.push_key(col < 15 ? Key::Right : Key::Left);
      term.push_key(Key::Enter);
      return "the panel moved back";
    }
    // A press is mostly followed by drags and a release: the outline of a window on the move,
    // a drop-down list's line that follows the pointer.
    if (pressed_ && rng() % 4 != 0) {
      if (rng() % 3 == 0) {
        pressed_ = false;
        mouse(MouseAction::Release, at_.first, at_.second);
        return "release";
      }
      mouse(MouseAction::Drag, at_.first + any(5) - 2, at_.second + any(9) - 4);
      return "drag to " + std::to_string(at_.first) + "," + std::to_string(at_.second);
    }
    pressed_ = false;
    switch (rng() % 14) {
      case 0:
      case 1:
      case 2: {
        if (rng() % 6 == 0) {
          // Only where two clicks stay in the panel: a first click on OK or Cancel closes it,
          // and the second would land on the main window's buttons.
          const tk::Control& c = rng() % 2 ? static_cast<tk::Control&>(panel_module.element_list())
                                 : rng() % 2 ? panel_module.fore_box(any(16))
                                             : panel_module.back_box(any(16));
          const Rect r = c.visible_screen_rect();
          if (r.height > 0 && r.width > 0) {
            const int row = r.top + any(r.height), col = r.left + any(r.width);
            term.double_click(row, col);
            return "double click at " + std::to_string(row) + "," + std::to_string(col);
          }
        }
        const auto [row, col] = on_a_control(*p);
        press(row, col);
        return "press at " + std::to_string(row) + "," + std::to_string(col);
      }
      case 3:
        // The title bar, to move the panel; its right end holds the control box's buttons.
        press(w.top, w.left + any(w.width));
        return "press on the title bar";
      case 4: {
        press(w.top + any(w.height), w.left + any(w.width));
        return "press in the panel";
      }
      case 5: {
        // The wheel over the element list, or over the wallpaper list's drop-down.
        const tk::Control& list = rng() % 2 ? static_cast<tk::Control&>(panel_module.element_list())
                                            : panel_module.wallpaper_list();
        const Rect r = list.screen_rect();
        tk::MouseEvent m;
        m.action = rng() % 2 ? MouseAction::WheelUp : MouseAction::WheelDown;
        m.row = std::min(r.top + any(6), tk::kScreenRows - 1);
        m.col = r.left + any(r.width);
        term.push_mouse(m);
        return "wheel";
      }
      case 6:
        // A resize or resume: the terminal draws everything again itself.
        term.resized();
        term.push(tk::RedrawEvent{});
        return "redraw";
      case 7:
        term.click(kBesideRow, kBesideCol);
        return "click on the main window";
      case 8:
        // Closing the panel asks whether to save what changed.
        term.push_key(Key::F4, tk::Modifiers{false, rng() % 2 == 0, rng() % 2 == 0});
        return "F4 with Alt or Ctrl";
      default:
        break;
    }
    if (rng() % 4 == 0) {
      // The panel's access keys, and its control-box menu.
      static const char letters[] = "efbtswocd-";
      const char letter = letters[rng() % 10];
      term.push_alt(letter);
      return std::string("Alt+") + letter;
    }
    static const Key keys[] = {Key::Tab,  Key::Tab,      Key::Up,     Key::Down,
                               Key::Left, Key::Right,    Key::Home,   Key::End,
                               Key::Down, Key::PageDown, Key::PageUp, Key::Char};
    const Key key = keys[rng() % (sizeof keys / sizeof keys[0])];
    const bool shift = key == Key::Tab && rng() % 2 == 0;
    const bool alt = key == Key::Down && rng() % 4 == 0;  // opens the wallpaper list
    if (key == Key::Char) {
      term.push_char(' ');
      return "space";
    }
    term.push_key(key, tk::Modifiers{shift, alt, false});
    return "key " + std::to_string(static_cast<int>(key));
  }

  // The questions the panel asks (save the settings?) are moved about and walked with keys a
  // while, then answered.
  std::optional<tk::Event> in_question() {
    const tk::Form* box = app.active_form();
    if (box == nullptr) return std::nullopt;
    term.advance(1000);
    ++question_events_;
    tk::MouseEvent m;
    if (question_events_ > 12) {
      history_.push_back("  in the question: Enter at last");
      return tk::KeyEvent{Key::Enter, 0, {}};
    }
    switch (rng() % 5) {
      case 0:
        m.action = MouseAction::Press;
        m.row = box->top();
        m.col = box->left() + 1 + any(box->width() - 2);
        break;
      case 1:
        m.action = MouseAction::Drag;
        m.row = std::clamp(at_.first + any(5) - 2, 0, tk::kScreenRows - 1);
        m.col = std::clamp(at_.second + any(9) - 4, 0, tk::kScreenCols - 1);
        break;
      case 2:
        m.action = MouseAction::Release;
        m.row = at_.first;
        m.col = at_.second;
        break;
      default: {
        static const Key keys[] = {Key::Tab, Key::Left, Key::Right, Key::Escape};
        const Key key = keys[rng() % (rng() % 3 == 0 ? 4 : 3)];
        history_.push_back("  in the question: key " + std::to_string(static_cast<int>(key)));
        return tk::KeyEvent{key, 0, {}};
      }
    }
    at_ = {m.row, m.col};
    history_.push_back("  in the question: mouse " + std::to_string(static_cast<int>(m.action)) +
                       " at " + std::to_string(m.row) + "," + std::to_string(m.col));
    return m;
  }

  // Declared in this order: the application goes before the terminal it draws on.
  test_support::TempDir dir{"kc-panel-damage-"};
  const unsigned seed_ = stream_seed();
  RenderingTerminal term{seed_};
  tk::Application app{term};
  mainwin::Form1Module form1{app, core::Separators{}};
  ControlPanelModule panel_module;

  std::mt19937 rng{seed_};
  std::pair<int, int> at_{0, 0};
  bool pressed_ = false;
  int question_events_ = 0;
  std::vector<std::string> history_;
};

TEST_F(ControlPanelDamageTest, EveryFrameLooksAsIfEverythingWereDrawnAgain) {
  // What the stream did, so that one that stops reaching the panel's changes shows.
  int recolourings = 0, lists_open = 0, questions = 0, moves = 0;
  for (int i = 0; i < kSteps && !app.ended(); ++i) {
    question_events_ = 0;
    const SchemeCopy scheme_before = copy_scheme(app.elements());
    const tk::Form* p = panel();
    const Rect place_before = p ? Rect{p->top(), p->left(), 0, 0} : Rect{};
    std::string wrong;
    try {
      history_.push_back(step());
      Access::run_until_idle(app);
    } catch (const tk::ScriptExhausted&) {
      wrong = "a question was left waiting";
    }
    if (wrong.empty()) wrong = term.fault();
    if (wrong.empty()) wrong = term.shown_fault();
    if (wrong.empty())
      wrong = tk::testing::frame_difference(term.frame(), Access::compose_from_scratch(app));
    if (history_.size() > 12) history_.erase(history_.begin(), history_.end() - 12);
    if (!wrong.empty()) {
      std::string last;
      for (const std::string& line : history_) last += "\n  " + line;
      FAIL() << "seed " << seed_ << " (KESTCONV_DAMAGE_SEED), step " << i << ": " << wrong
             << "\nlast steps:" << last;
    }
    if (copy_scheme(app.elements()) != scheme_before) ++recolourings;
    if (!Access::overlays(app).empty()) ++lists_open;
    if (question_events_ > 0) ++questions;
    p = panel();
    if (p != nullptr && (p->top() != place_before.top || p->left() != place_before.left)) ++moves;
  }
  // Of two hundred seeds tried, the fewest were 288 steps that recoloured, 379 with something
  // open above the windows, 30 questions and 236 moves of the panel.
  EXPECT_FALSE(app.ended());
  EXPECT_GT(recolourings, 100);
  EXPECT_GT(lists_open, 100);
  EXPECT_GT(questions, 10);
  EXPECT_GT(moves, 100);
}

}  // namespace
}  // namespace screen::testing
