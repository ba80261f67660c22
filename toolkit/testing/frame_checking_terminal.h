#pragma once
// A headless terminal that holds every frame the application presents to what drawing only what
// changed promises: the frame equals one composed from nothing, and every row it leaves out of
// its touched rows is as presented before (the renderer compares no other rows). Frames
// presented inside a nested loop (a message box) are checked as well; such a loop that finds
// the script empty is fed from source, one event per frame, so that each of its steps is seen.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "toolkit/application/application.h"
#include "toolkit/terminal/headless_terminal.h"
#include "toolkit/testing/application_access.h"
#include "toolkit/testing/screen_text.h"

namespace tk::testing {

// The rows (text and attributes) and the caret where shown differs from expected; empty when
// they agree.
inline std::string frame_difference(const Frame& shown, const Frame& expected) {
  std::string out;
  for (int row = 0; row < kScreenRows; ++row) {
    if (row_text(shown, row) == row_text(expected, row) &&
        attr_row(shown, row) == attr_row(expected, row))
      continue;
    out += "\n  row " + std::to_string(row) + " shown: " + row_text(shown, row);
    out += "\n  row " + std::to_string(row) + " fresh: " + row_text(expected, row);
    out += "\n    attrs shown " + attr_row(shown, row);
    out += "\n    attrs fresh " + attr_row(expected, row);
  }
  if (shown.cursor_visible != expected.cursor_visible || shown.cursor_row != expected.cursor_row ||
      shown.cursor_col != expected.cursor_col)
    out += "\n  the caret differs: shown " + std::string(shown.cursor_visible ? "on" : "off") +
           " at " + std::to_string(shown.cursor_row) + "," + std::to_string(shown.cursor_col) +
           ", fresh " + (expected.cursor_visible ? "on" : "off") + " at " +
           std::to_string(expected.cursor_row) + "," + std::to_string(expected.cursor_col);
  return out;
}

class FrameCheckingTerminal : public HeadlessTerminal {
 public:
  // Pre: app draws on this terminal and outlives every frame presented after this call.
  void watch(const Application& app) { app_ = &app; }

  // Asked for the next event by a nested loop once the script is empty; nullopt lets the
  // script run out (the loop then throws ScriptExhausted).
  std::function<std::optional<Event>()> source;

  // What the first faulty frame showed, and the frames presented before it; empty while every
  // frame has been right.
  const std::string& fault() const { return fault_; }
  // The same, and the checks start again with the next frame.
  std::string take_fault() { return std::exchange(fault_, std::string()); }

  void present(const Frame& frame) override {
    if (fault_.empty()) check(frame);
    HeadlessTerminal::present(frame);
  }
  // A loop's own wait (a timeout other than 0) takes the source's event; the main loop and the
  // batches of a nested one ask with 0 and find nothing, so that a frame follows each event.
  std::optional<Event> next_event(int timeout_ms) override {
    if (pending_events() > 0 || timeout_ms == 0 || !source) {
      return HeadlessTerminal::next_event(timeout_ms);
    }
    std::optional<Event> ev = source();
    source_dry_ = !ev;
    if (ev) push(*ev);
    return HeadlessTerminal::next_event(timeout_ms);
  }
  bool exhausted() const override {
    return HeadlessTerminal::exhausted() && (!source || source_dry_);
  }

 private:
  void check(const Frame& frame) {
    std::string wrong;
    if (present_count() > 0) {
      for (int row = 0; row < kScreenRows; ++row) {
        if (frame.touched.contains(row)) continue;
        if (row_text(frame, row) != row_text(this->frame(), row) ||
            attr_row(frame, row) != attr_row(this->frame(), row))
          wrong += "\n  row " + std::to_string(row) + " changed but was not touched";
      }
    }
    if (app_ != nullptr)
      wrong += frame_difference(frame, ApplicationAccess::compose_from_scratch(*app_));
    if (!wrong.empty())
      fault_ = "frame " + std::to_string(present_count() + 1) + " presented:" + wrong;
  }

  const Application* app_ = nullptr;
  bool source_dry_ = false;
  std::string fault_;
};

}  // namespace tk::testing
