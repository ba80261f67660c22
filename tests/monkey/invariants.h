#pragma once
// The properties that must hold after every event the monkey sends, and in every frame the
// program presents. Each check returns the first violation it finds, written for a person.

#include <optional>
#include <string>

#include "toolkit/application/application.h"
#include "toolkit/draw/painter.h"
#include "toolkit/terminal/cell_grid.h"

namespace monkey {

using Violation = std::optional<std::string>;

// Where the program stands when a check runs: in the outer loop (every message box has been
// answered) or inside a message box's nested loop.
enum class Level { Outer, Nested };

// The open control-box menu, found on the screen by its last item ("Next Window"): whether the
// menu is open is not part of the toolkit's public state.
std::optional<tk::Rect> control_menu_rect(const tk::Frame& frame);

class Invariants {
 public:
  // Pre: main_window is the loaded start-up window; app outlives this object.
  Invariants(tk::Application& app, const tk::Form& main_window);

  // The main window stays loaded and shown; the window stack holds each shown window once, each
  // with its top-left corner on the screen and its frame where its geometry says; exactly one
  // shown window is active, it lies above every window that is not minimised, and it is the
  // innermost message box while one is open (at the outer level none may be left, nor an unload
  // half done); every shown window's focus is on one of its own usable controls, and the active
  // window has one whenever it has a tab stop; an open drop-down list belongs to the active
  // window and is the only one open.
  Violation windows(Level level) const;

  // Every cell of a window's border and title bar that no later window, icon, open drop-down
  // list or control menu covers shows exactly what the window's frame alone draws there: no
  // control draws outside its window's interior, and the frame shows the window's current
  // caption, state and activation.
  Violation chrome(const tk::Frame& frame) const;

  // The frame the terminal last received equals a composition of the program's state from
  // nothing, cell by cell, text and attributes, and caret: nothing changed on the screen without
  // the change being presented, and drawing only what changed left no stale cell behind.
  Violation presented_is_current(const tk::Frame& presented) const;

 private:
  tk::Application& app_;
  const tk::Form& main_window_;
};

}  // namespace monkey
