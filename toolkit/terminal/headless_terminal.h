#pragma once
// A terminal for tests: events come from a script, frames are kept for inspection, and the
// clock is a number the script moves.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <variant>

#include "toolkit/terminal/terminal.h"

namespace tk {

class HeadlessTerminal : public Terminal {
 public:
  // The fake clock moves this much as each event is handed out, so that a click's press and
  // release, and the two clicks of a double click, are close together.
  static constexpr std::uint64_t kEventStepMs = 10;

  // Script
  void push(Event ev);
  void push_key(KeyEvent key);
  void push_key(Key key, Modifiers mods = {});
  // A printable character as typed (code page 437).
  void push_char(std::uint8_t ch, Modifiers mods = {});
  // One character key per byte; '\r' and '\n' as Enter, '\t' as Tab.
  void push_text(std::string_view text);
  void push_alt(char letter);
  // The time_ms of a scripted mouse event is set when it is handed out.
  void push_mouse(MouseEvent ev);
  // Press and release of a button on a screen cell.
  void click(int row, int col, int button = 0, Modifiers mods = {});
  // Two clicks in quick succession.
  void double_click(int row, int col, int button = 0);
  // A pause in the script: the clock moves by ms when it is reached.
  void wait(std::uint64_t ms);

  // Clock
  void set_now(std::uint64_t ms) { now_ = ms; }
  void advance(std::uint64_t ms) { now_ += ms; }

  // What the program sent
  const Frame& frame() const { return frame_; }
  const CellGrid& grid() const { return frame_.grid; }
  int present_count() const { return present_count_; }
  int bell_count() const { return bell_count_; }
  int refresh_count() const { return refresh_count_; }
  // The clipboard bytes sent so far, as the real terminal would send them (UTF-8 glyphs).
  const std::string& clipboard_bytes() const { return clipboard_bytes_; }
  // A terminal without a clipboard, as the linux console.
  void set_can_copy(bool can) { can_copy_ = can; }
  // Characters of a row of the last frame, as code-page-437 bytes; col and width are clipped.
  std::string text(int row, int col = 0, int width = kScreenCols) const;
  // Attributes of a row as hexadecimal pairs ("1F1F70..."), for comparing colours as text.
  std::string attrs(int row, int col = 0, int width = kScreenCols) const;
  // Several rows of text, one per line, for readable failure messages.
  std::string region(int top, int left, int height, int width) const;
  std::size_t pending_events() const;

  // Terminal
  void present(const Frame& frame) override;
  std::optional<Event> next_event(int timeout_ms) override;
  void bell() override { ++bell_count_; }
  void refresh() override { ++refresh_count_; }
  bool can_copy() const override { return can_copy_; }
  void copy_to_clipboard(std::string_view text) override;
  std::uint64_t now_ms() override { return now_; }
  bool exhausted() const override;

 private:
  struct Pause {
    std::uint64_t ms;
  };
  std::deque<std::variant<Event, Pause>> script_;
  Frame frame_;
  std::uint64_t now_ = 1000;
  int present_count_ = 0;
  int bell_count_ = 0;
  int refresh_count_ = 0;
  std::string clipboard_bytes_;
  bool can_copy_ = true;
};

}  // namespace tk
