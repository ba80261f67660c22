/*
 * Runs the program inside one process under a seeded stream of random events and stops at the
 * first broken rule. The outer loop in run takes an event from produce, dispatches it and checks
 * the result; while a message box is open, its own loop pulls events through the terminal's source
 * hook into the same produce. Frames presented along the way go through check_present. Both paths
 * share the event count, the history and the coverage. A violation found inside a dispatch is
 * recorded by fail, then StopStream unwinds the nested loops back to step. The result carries the
 * report and the coverage.
 */
#include "tests/monkey/monkey_run.h"

#include <cstdint>
#include <cstdio>
#include <deque>
#include <exception>
#include <optional>
#include <stdexcept>

#include "app/windows.h"
#include "forms/names.h"
#include "tests/monkey/event_generator.h"
#include "tests/monkey/event_text.h"
#include "tests/monkey/invariants.h"
#include "tests/monkey/monkey_terminal.h"
#include "tests/monkey/program_invariants.h"
#include "tests/monkey/program_view.h"
#include "tests/monkey/terminal_replay.h"
#include "tests/monkey/window_snapshot.h"
#include "toolkit/errors.h"
#include "toolkit/testing/application_access.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace monkey {

namespace {

constexpr std::size_t kHistoryLength = 30;
// A stream that ends inside a message box sends answers until the box closes; this many tries
// without success is a box that cannot be closed.
constexpr long kWindDownLimit = 20000;

// Unwinds the program's loops once a violation has been recorded.
struct StopStream {};

// Box-drawing characters as ASCII, so that a failure report reads in any terminal.
char readable(std::uint8_t ch) {
  switch (ch) {
    case 179:
    case 186:
    case 180:
    case 195:
      return '|';
    case 196:
    case 205:
      return '-';
    case 218:
    case 191:
    case 192:
    case 217:
    case 201:
    case 187:
    case 200:
    case 188:
      return '+';
    default:
      // Control bytes, 127 and other codes above it become a dot, so each cell stays one column
      // wide and the dump keeps its alignment.
      return ch >= 32 && ch < 127 ? static_cast<char>(ch) : '.';
  }
}

std::string screen_dump(const tk::Frame& frame) {
  std::string s;
  for (int row = 0; row < tk::kScreenRows; ++row) {
    s += "  |";
    for (int col = 0; col < tk::kScreenCols; ++col) s += readable(frame.grid.at(row, col).ch);
    s += "|\n";
  }
  return s;
}

// Declared ahead of the class because the pointer below needs the name, and run in turn needs the
// death callback, whose body calls a member of Stream.
class Stream;
// The stream that runs now, for the sanitizer's death callback.
const Stream* running_stream = nullptr;
#if defined(__SANITIZE_ADDRESS__)
void report_sanitizer_death();
#endif

class Stream {
 public:
  explicit Stream(const StreamOptions& options)
      : options_(options),
        generator_(app_, terminal_, options.seed),
        replay_(static_cast<unsigned>(options.seed)) {
    // Built in the body rather than the initialiser list: windows_ is declared before app_ but
    // needs app_ already constructed.
    windows_.emplace(app_, options.separators);
  }

  StreamResult run() {
    StreamResult result;
    running_stream = this;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(report_sanitizer_death);
#endif
    try {
      tk::testing::ApplicationAccess::start(app_, app::kStartupForm);
      // The hooks are not installed yet, so this first frame reaches neither check_present nor the
      // replay; check_outer below compares it with the program's state.
      terminal_.present(tk::testing::ApplicationAccess::compose(app_));
    } catch (const std::exception& e) {
      fail(std::string("the program did not start: ") + e.what());
    }
    if (!failure_) {
      main_window_ = app_.find_form("Form1");
      if (main_window_ == nullptr) fail("the start-up window Form1 is not loaded");
    }
    if (!failure_) {
      // Dereferences main_window_, so it must stay behind the null check above.
      invariants_.emplace(app_, *main_window_);
      observe();
      terminal_.source = [this] { return produce(Level::Nested); };
      terminal_.on_present = [this](const tk::Frame& frame) { check_present(frame); };
      check_outer();
      while (!failure_ && sent_ < options_.events) step();
      // Without a source the terminal falls back to its script, and frames presented from here on
      // are no longer checked.
      terminal_.source = nullptr;
      terminal_.on_present = nullptr;
    }
    // The Stream is a local of run_stream while the death callback stays registered, so the
    // pointer must be cleared before the object goes away.
    running_stream = nullptr;
    result.events_sent = sent_;
    result.failure = failure_.value_or("");
    result.coverage = coverage_;
    return result;
  }

 private:
  // Sends one outer event. If it opens a message box, dispatch returns only after the box's loop
  // has ended, so a single step may raise sent_ by more than one.
  void step() {
    const tk::Event event = produce(Level::Outer);
    try {
      tk::testing::ApplicationAccess::dispatch(app_, event);
    } catch (const StopStream&) {
      // The violation is already recorded and the dispatch was cut off halfway, so the outer
      // checks are skipped. StopStream does not derive from std::exception, so handlers for that
      // type let it pass.
      return;
    } catch (const tk::EndProgram&) {
      fail("the program ended (the exit question was answered Yes, or End ran)");
      return;
    } catch (const tk::ScriptExhausted&) {
      fail("a nested loop found no input although the stream never runs dry");
      return;
    } catch (const tk::RunTimeError& e) {
      fail("run-time error " + std::to_string(e.code()) + " \"" + e.what() +
           "\" escaped to the event loop (it would end the program)");
      return;
    } catch (const std::exception& e) {
      fail(std::string("exception escaped to the event loop: ") + e.what());
      return;
    } catch (...) {
      fail("an unknown exception escaped to the event loop");
      return;
    }
    check_outer();
  }

  // Called by step for the outer loop and by the terminal's source inside a box. A nested call
  // first checks what the previous event left behind, because step cannot check anything until the
  // whole dispatch returns.
  tk::Event produce(Level level) {
    if (level == Level::Nested) {
      ++coverage_.nested_events;
      // The box's loop has just presented whatever changed.
      if (!failure_) check(invariants_->presented_is_current(terminal_.frame()));
      if (!failure_) check(invariants_->windows(Level::Nested));
      // With 1000 events asked for and a box still open, answers begin at event #1000; if the box
      // is still reading when sent_ reaches 21000, the stream fails.
      if (sent_ >= options_.events) generator_.wind_down();
      if (sent_ >= options_.events + kWindDownLimit)
        fail("a message box did not close although only answers were sent");
      if (!failure_) check_deaf_behind_box();
      // Leaves through the box's own loop, up to the handler in step.
      if (failure_) throw StopStream{};
      observe();
    } else {
      // Between boxes the windows may change freely, so the next box must start from a new
      // snapshot.
      behind_box_.reset();
    }
    // Box and active window are read before the event is dispatched, since the history line
    // describes the state the event met.
    const tk::Form* box = open_message_box(app_);
    const tk::Form* active = app_.active_form();
    const tk::Event event = generator_.next();
    // The real terminal resends everything after a resize or a resume.
    if (std::holds_alternative<tk::RedrawEvent>(event)) replay_.lose_contents();
    ++coverage_.events_to[box != nullptr ? "message box" : form_label(app_, active)];
    std::string line =
        "#" + std::to_string(sent_) + (box ? " [in box \"" + box->caption() + "\"] " : " ");
    line += event_text(event);
    line += "   (active " + form_label(app_, active) + ", focus " +
            control_label(active != nullptr ? active->active_control() : nullptr) + ")";
    // Stored before the event is dispatched, so a report written during the dispatch, even by the
    // sanitizer, ends with the event that was being handled.
    history_.push_back(std::move(line));
    if (history_.size() > kHistoryLength) history_.pop_front();
    ++sent_;
    return event;
  }

  // Between two events read by the same message box, only the box may have changed: the windows
  // behind it do not hear the input.
  void check_deaf_behind_box() {
    // The first event a box reads only stores a snapshot; from the second on, the windows are
    // compared with the previous one. A different identity means another box, so nothing is
    // compared. The snapshot is renewed each time, so a reported change belongs to the last event
    // alone.
    const tk::Form* box = open_message_box(app_);
    const std::string identity = box == nullptr ? "" : box_identity(*box);
    WindowSnapshot now = WindowSnapshot::take(app_);
    if (behind_box_ && behind_box_->first == identity) {
      const std::string change = now.difference_from(behind_box_->second);
      if (!change.empty()) fail("a window behind the open message box changed:\n  " + change);
    }
    behind_box_.emplace(identity, std::move(now));
  }

  // Each box is a new window; the same address may come again for the next box.
  static std::string box_identity(const tk::Form& box) {
    const tk::Control* first_line = box.find_control("Text", 0);
    return std::to_string(reinterpret_cast<std::uintptr_t>(&box)) + " \"" + box.caption() +
           "\": " + (first_line ? first_line->caption() : "");
  }

  // Each check runs only while the earlier ones have passed.
  void check_outer() {
    check(invariants_->windows(Level::Outer));
    if (!failure_) check(invariants_->presented_is_current(terminal_.frame()));
    if (!failure_) check(program_contracts(app_, *windows_, Level::Outer, options_.separators));
    observe();
  }

  void check_present(const tk::Frame& frame) {
    // Frames may still be presented while StopStream unwinds; returning here avoids throwing a
    // second time.
    if (failure_) return;
    // A frame can be drawn in the middle of a dispatch, with a box open or an unload half done, so
    // the stricter outer level would reject legitimate states.
    check(invariants_->windows(Level::Nested));
    if (!failure_) check(invariants_->chrome(frame));
    if (!failure_) check(program_contracts(app_, *windows_, Level::Nested, options_.separators));
    if (!failure_) {
      const std::string replayed = replay_.present(frame);
      if (!replayed.empty()) fail(replayed + " (" + replay_.describe() + ")");
    }
    if (failure_) throw StopStream{};
    if (control_menu_rect(frame)) ++coverage_.milestones["control-box menu shown"];
  }

  void check(const Violation& violation) {
    if (violation) fail(*violation);
  }

  // Counts windows that open and close, and message boxes as they appear.
  void observe() {
    // Compares each window with its state at the previous call, so one that opens and closes
    // between two calls is not counted. Hiding a window does not count as closing it; only
    // unloading does.
    for (const char* name : kWindowNames) {
      const tk::Form* f = app_.find_form(name);
      const bool loaded = f != nullptr;
      const bool visible = loaded && f->visible();
      WindowSeen& seen = seen_[name];
      if (visible && !seen.visible) ++coverage_.shown[name];
      if (!loaded && seen.loaded) ++coverage_.closed[name];
      seen.loaded = loaded;
      seen.visible = visible;
    }
    // Unlike the openings above, these are counted again at each call for as long as the state
    // lasts.
    for (const tk::Form* f : app_.z_order()) {
      if (f->window_state() == tk::WindowState::Minimized)
        ++coverage_.milestones["window minimised"];
      if (f->window_state() == tk::WindowState::Maximized)
        ++coverage_.milestones["window maximised"];
    }
    if (open_drop_down(app_) != nullptr) ++coverage_.milestones["drop-down list open"];
    if (app_.find_form(forms::kForm1) != nullptr &&
        !windows_->main_window().result().caption().empty())
      ++coverage_.milestones["conversion result shown"];
    const tk::Form* box = open_message_box(app_);
    std::string title;
    if (box != nullptr) {
      const tk::Control* first_line = box->find_control("Text", 0);
      title = "\"" + box->caption() + "\": " + (first_line ? first_line->caption() : "");
    }
    // A box that stays open over many events counts once. A new box at the same address still
    // counts if its text differs, and a call with no box open resets the memory. The title is the
    // key the test looks up, such as "Goodbye?": Are you sure?
    if (box != nullptr && (box != last_box_ || title != last_box_title_)) ++coverage_.boxes[title];
    last_box_ = box;
    last_box_title_ = title;
  }

  // Keeps the first violation only. The report is composed at once, while the windows, the screen
  // and the history still show the moment of failure.
  void fail(const std::string& what) {
    if (failure_) return;
    const tk::Form* box = open_message_box(app_);
    failure_ = report(
        box != nullptr ? "message box \"" + box->caption() + "\" open" : "no box open", what);
  }

 public:
  // What a sanitizer that stops the process prints beside its own report.
  std::string report_of_death() const {
    return report("dispatching", "the sanitizer stopped");
  }

 private:
  std::string report(const std::string& where, const std::string& what) const {
    // sent_ is already past the last event: after five events, #0 to #4, the report names #4 and
    // says 5 sent.
    const std::string when = sent_ == 0 ? std::string("at start")
                                        : "after event #" + std::to_string(sent_ - 1) + " (" +
                                              std::to_string(sent_) + " sent, " + where + ")";
    std::string s = "monkey stream with seed " + std::to_string(options_.seed) + ", " + when +
                    ":\n  " + what + "\n";
    s += "reproduce with KESTCONV_MONKEY_SEED=" + std::to_string(options_.seed) +
         " KESTCONV_MONKEY_EVENTS=" + std::to_string(sent_) + "\n";
    s += "last " + std::to_string(history_.size()) + " events (state before each):\n";
    for (const std::string& line : history_) s += "  " + line + "\n";
    s += "windows bottom to top:";
    for (const tk::Form* f : app_.z_order()) {
      s += " " + form_label(app_, f);
      // The star marks the active window.
      if (f == app_.active_form()) s += "*";
    }
    s += "\nlast presented screen:\n" + screen_dump(terminal_.frame());
    return s;
  }

  struct WindowSeen {
    bool loaded = false;
    bool visible = false;
  };

  StreamOptions options_;
  // Declared as the program's start declares them: the terminal first, then the window modules,
  // so that they outlive the forms that the application makes from them.
  MonkeyTerminal terminal_;
  // Optional so that it can be declared before app_, and thus be destroyed after it, yet be
  // constructed later.
  std::optional<app::Windows> windows_;
  tk::Application app_{terminal_};
  EventGenerator generator_;
  TerminalReplay replay_;
  // Empty until the program has started and its main window is found; the hooks that use it are
  // installed only after that.
  std::optional<Invariants> invariants_;
  const tk::Form* main_window_ = nullptr;
  // Events produced so far at both levels, and also the index of the next one.
  long sent_ = 0;
  std::deque<std::string> history_;
  std::optional<std::string> failure_;
  Coverage coverage_;
  std::map<std::string, WindowSeen> seen_;
  // The open box and the windows behind it, as the last event read by a box found them.
  std::optional<std::pair<std::string, WindowSnapshot>> behind_box_;
  // Only compared, never dereferenced: the box may be gone by the next call.
  const tk::Form* last_box_ = nullptr;
  std::string last_box_title_;
};

#if defined(__SANITIZE_ADDRESS__)
void report_sanitizer_death() {
  if (running_stream != nullptr) std::fputs(running_stream->report_of_death().c_str(), stderr);
}
#endif

}  // namespace

std::string Coverage::summary() const {
  std::string s = "windows shown/closed:";
  for (const char* name : kWindowNames) {
    // Looks up with find because the maps are const here and a window that was never shown has no
    // entry; it then reads as 0, as in "Help 0/0".
    const auto count = [](const std::map<std::string, long>& m, const char* key) {
      const auto it = m.find(key);
      return it == m.end() ? 0L : it->second;
    };
    s += " " + std::string(name) + " " + std::to_string(count(shown, name)) + "/" +
         std::to_string(count(closed, name));
  }
  s += "; message boxes:";
  for (const auto& [title, n] : boxes) s += " [" + title + "] " + std::to_string(n);
  s += "; events in states:";
  for (const auto& [what, n] : milestones) s += " " + what + " " + std::to_string(n);
  s += "; events by active window:";
  for (const auto& [name, n] : events_to) s += " " + name + " " + std::to_string(n);
  s += "; events read inside message boxes: " + std::to_string(nested_events);
  return s;
}

// Each call builds a new Stream, so the terminal, application, generator and counters start afresh
// for every seed.
StreamResult run_stream(const StreamOptions& options) {
  Stream stream(options);
  return stream.run();
}

}  // namespace monkey
