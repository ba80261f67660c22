#pragma once
// The monkey's random input: a seeded stream of keys and mouse gestures, aimed mostly at the
// windows on the screen and their controls so that the stream reaches into every window.
// The stream never answers Yes to the exit question: while "Goodbye?" is open, every event that
// could choose Yes is dropped before it is sent.

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <string_view>

#include "toolkit/application/application.h"
#include "toolkit/terminal/headless_terminal.h"

namespace monkey {

inline constexpr std::string_view kExitTitle = "Goodbye?";

class EventGenerator {
 public:
  // Pre: app and terminal outlive this object.
  EventGenerator(tk::Application& app, tk::HeadlessTerminal& terminal, std::uint64_t seed);

  // The next event, with the clock moved on and mouse events stamped with its time.
  tk::Event next();
  // From now on only events that answer the open message box (used to finish a stream that
  // ends inside a nested loop).
  void wind_down() { winding_down_ = true; }

 private:
  // Fills the queue with the events of one gesture (a key, a click, a drag, ...).
  void plan();
  void plan_key();
  void plan_mouse();
  void plan_answer(const tk::Form& box);
  void push_key(tk::Key key, tk::Modifiers mods = {});
  void push_char(std::uint8_t ch, tk::Modifiers mods = {});
  void push_mouse(tk::MouseAction action, int row, int col, int button = 0);
  void click(int row, int col, int button = 0);
  // An access-key letter of a shown window, mostly of the active one.
  char access_letter();
  // A screen cell, mostly on a shown window's controls and chrome.
  std::pair<int, int> pick_cell();
  std::pair<int, int> cell_in(const tk::Rect& r);
  std::pair<int, int> chrome_cell(const tk::Form& form);
  // Whether the event is safe to send now (never Yes to the exit question).
  bool allowed(const tk::Event& event) const;

  int below(int n);
  bool chance(int percent) { return below(100) < percent; }

  tk::Application& app_;
  tk::HeadlessTerminal& terminal_;
  std::mt19937_64 rng_;
  std::deque<tk::Event> gesture_;
  std::string letters_seen_;
  bool winding_down_ = false;
};

}  // namespace monkey
