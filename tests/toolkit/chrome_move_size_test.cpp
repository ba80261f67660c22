/*
 * Checks the mode that moves or sizes a form by arrow keys or by dragging. begin_keyboard or
 * begin_drag starts it on a form, and events then change the form's rectangle at once. The
 * handlers return true when the event ends the mode and false otherwise, including for events they
 * ignore. Enter or a mouse release keeps the result, while Escape or cancel() restores the
 * rectangle the form had when the mode began.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/toolkit/chrome_form_fixture.h"
#include "toolkit/overlays/move_size.h"

namespace tk {
namespace {

using Kind = MoveSizeMode::Kind;

// Field order is top, left, height, width, the same as the arguments of Form::move.
Rect rect_of(const Form& form) {
  return Rect{form.top(), form.left(), form.height(), form.width()};
}

using chrome_test::mouse;

FormDef sizable_def() {
  FormDef def;
  def.name = "Sizable";
  def.caption = "Sizable";
  def.top = 5;
  def.left = 10;
  def.height = 8;
  def.width = 30;
  def.border = FormBorder::SingleSizable;
  return def;
}

class ChromeMoveSize : public chrome_test::ChromeFormFixture {
 protected:
  // The base fixture is built first, so the application already exists when load() runs. The
  // definition may be a temporary because DefModule stores its own copy. The form is only a
  // reference and is not owned here.
  ChromeMoveSize() : form(load(sizable_def())) {}
  Form& form;
  MoveSizeMode mode;
};

TEST_F(ChromeMoveSize, ArrowKeysMoveOrSizeByOneCellWithinTheLimits) {
  struct Case {
    const char* name;
    Kind kind;
    Rect start;
    std::vector<Key> keys;
    Rect expected;
  };
  // Moving limits only the top left corner, to rows 0 to 24 and columns 0 to 79, so the rest may
  // hang off the screen. Sizing stops at 3 rows, 12 columns and the screen edges: 20 + 5 = 25 rows
  // leaves no room for Down. In the last case Up must leave height 2 alone, neither shrinking it
  // nor raising it to 3, so that Down then gives 3; width 5 stays.
  const std::vector<Case> cases = {
      {"move", Kind::Move, {5, 10, 8, 30}, {Key::Right, Key::Right, Key::Down}, {6, 12, 8, 30}},
      {"move up and left", Kind::Move, {5, 10, 8, 30}, {Key::Up, Key::Left}, {4, 9, 8, 30}},
      {"top stays on the screen", Kind::Move, {0, 10, 8, 30}, {Key::Up}, {0, 10, 8, 30}},
      {"left stays on the screen", Kind::Move, {5, 0, 8, 30}, {Key::Left}, {5, 0, 8, 30}},
      {"bottom row is the lowest top", Kind::Move, {24, 10, 8, 30}, {Key::Down}, {24, 10, 8, 30}},
      {"last column is the rightmost left",
       Kind::Move,
       {5, 79, 8, 30},
       {Key::Right},
       {5, 79, 8, 30}},
      {"size", Kind::Size, {5, 10, 8, 30}, {Key::Right, Key::Down, Key::Down}, {5, 10, 10, 31}},
      {"minimum height", Kind::Size, {5, 10, 4, 30}, {Key::Up, Key::Up}, {5, 10, 3, 30}},
      {"minimum width", Kind::Size, {5, 10, 8, 13}, {Key::Left, Key::Left}, {5, 10, 8, 12}},
      {"bottom edge of the screen", Kind::Size, {20, 10, 5, 30}, {Key::Down}, {20, 10, 5, 30}},
      {"right edge of the screen", Kind::Size, {5, 50, 8, 30}, {Key::Right}, {5, 50, 8, 30}},
      {"a small window may grow", Kind::Size, {5, 10, 2, 5}, {Key::Up, Key::Down}, {5, 10, 3, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form.move(c.start.top, c.start.left, c.start.height, c.start.width);
    mode.begin_keyboard(form, c.kind);
    for (Key k : c.keys) EXPECT_FALSE(mode.handle_key(KeyEvent{k, 0, {}}));
    EXPECT_EQ(rect_of(form), c.expected);
    EXPECT_TRUE(mode.active());
    EXPECT_TRUE(mode.handle_key(KeyEvent{Key::Enter, 0, {}}));
    EXPECT_FALSE(mode.active());
    EXPECT_EQ(rect_of(form), c.expected) << "Enter keeps the new place and size";
  }
}

TEST_F(ChromeMoveSize, EscapePutsTheWindowBack) {
  // The second pass relies on the first having put the form back, since neither sets a starting
  // rectangle.
  for (const Kind kind : {Kind::Move, Kind::Size}) {
    SCOPED_TRACE(kind == Kind::Move ? "move" : "size");
    mode.begin_keyboard(form, kind);
    for (Key k : {Key::Down, Key::Down, Key::Right}) mode.handle_key(KeyEvent{k, 0, {}});
    EXPECT_NE(rect_of(form), (Rect{5, 10, 8, 30}));
    EXPECT_TRUE(mode.handle_key(KeyEvent{Key::Escape, 0, {}}));
    EXPECT_FALSE(mode.active());
    EXPECT_EQ(rect_of(form), (Rect{5, 10, 8, 30}));
  }
}

TEST_F(ChromeMoveSize, OtherKeysAndTheMouseLeaveTheKeyboardModeAlone) {
  mode.begin_keyboard(form, Kind::Move);
  EXPECT_FALSE(mode.handle_key(KeyEvent{Key::Tab, 0, {}}));
  EXPECT_FALSE(mode.handle_key(KeyEvent{Key::Char, 'a', {}}));
  EXPECT_FALSE(mode.handle_mouse(mouse(MouseAction::Drag, 12, 40)));
  // A release ends a drag, but it must not end a mode that was started from the keyboard.
  EXPECT_FALSE(mode.handle_mouse(mouse(MouseAction::Release, 12, 40)));
  EXPECT_TRUE(mode.active());
  EXPECT_EQ(mode.form(), &form);
  EXPECT_EQ(rect_of(form), (Rect{5, 10, 8, 30}));
}

TEST_F(ChromeMoveSize, DraggingTheTitleBarMovesTheWindowWithThePointer) {
  mode.begin_drag(form, Kind::Move, 5, 20);
  EXPECT_FALSE(mode.handle_mouse(mouse(MouseAction::Drag, 8, 25)));
  EXPECT_EQ(rect_of(form), (Rect{8, 15, 8, 30}));
  // Offsets count from the point where the drag began, not from the last event: (7, 18) is 2 down
  // and 2 left of (5, 20), which turns (5, 10) into (7, 8). Being held at the screen edge
  // therefore leaves no error in later positions.
  EXPECT_FALSE(mode.handle_mouse(mouse(MouseAction::Drag, 7, 18)));
  EXPECT_EQ(rect_of(form), (Rect{7, 8, 8, 30}));
  EXPECT_FALSE(mode.handle_mouse(mouse(MouseAction::Drag, 0, 0)));
  EXPECT_EQ(rect_of(form), (Rect{0, 0, 8, 30})) << "held on the screen";
  EXPECT_TRUE(mode.handle_mouse(mouse(MouseAction::Release, 6, 22)));
  EXPECT_FALSE(mode.active());
  EXPECT_EQ(rect_of(form), (Rect{6, 12, 8, 30})) << "the release point decides";
}

TEST_F(ChromeMoveSize, DraggingTheSizeCornerSizesTheWindow) {
  // The drag starts on the window's last cell, 5 + 8 - 1 = 12 and 10 + 30 - 1 = 39.
  mode.begin_drag(form, Kind::Size, 12, 39);
  EXPECT_FALSE(mode.handle_mouse(mouse(MouseAction::Drag, 14, 45)));
  EXPECT_EQ(rect_of(form), (Rect{5, 10, 10, 36}));
  // Six rows up and 24 columns left would give 2 by 6, which is raised to the minimum of 3 by 12.
  EXPECT_FALSE(mode.handle_mouse(mouse(MouseAction::Drag, 6, 15)));
  EXPECT_EQ(rect_of(form), (Rect{5, 10, 3, 12})) << "not below the minimum";
  EXPECT_TRUE(mode.handle_mouse(mouse(MouseAction::Release, 24, 79)));
  EXPECT_EQ(rect_of(form), (Rect{5, 10, 20, 70})) << "to the screen's edges";
  EXPECT_FALSE(mode.active());
}

TEST_F(ChromeMoveSize, EscapeOrCancelDuringADragUndoesIt) {
  mode.begin_drag(form, Kind::Move, 5, 20);
  mode.handle_mouse(mouse(MouseAction::Drag, 9, 30));
  EXPECT_TRUE(mode.handle_key(KeyEvent{Key::Escape, 0, {}}));
  EXPECT_EQ(rect_of(form), (Rect{5, 10, 8, 30}));
  // The button is still down when Escape ends the drag, so its release arrives later and must not
  // move the form again.
  EXPECT_FALSE(mode.handle_mouse(mouse(MouseAction::Release, 9, 30))) << "the mode is over";
  EXPECT_EQ(rect_of(form), (Rect{5, 10, 8, 30}));

  mode.begin_drag(form, Kind::Size, 12, 39);
  mode.handle_mouse(mouse(MouseAction::Drag, 15, 50));
  mode.cancel();
  EXPECT_FALSE(mode.active());
  EXPECT_EQ(rect_of(form), (Rect{5, 10, 8, 30}));
}

}  // namespace
}  // namespace tk
