#pragma once
// Turns the bytes a terminal sends into key and mouse events. Time is passed in, never read,
// so that the Escape-versus-Alt rule can be tested: a lone ESC is the Escape key once no
// further byte has followed it for kEscapeTimeoutMs; ESC followed at once by a key is Alt.
// A bracketed paste ("ESC [ 200 ~" ... "ESC [ 201 ~") is one PasteEvent; a start marker inside
// it is dropped whole. A paste that kPasteTimeoutMs pass without a byte of, or that reaches
// kMaxPasteBytes, ends there. Its end marker is then still owed: the next bytes to come, up to
// that marker or the next such pause, are pasted text as well (a second PasteEvent), so that a
// paste held up on its way never turns into keys whose line end would be Enter.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/terminal/event.h"

namespace tk {

class InputDecoder {
 public:
  static constexpr int kEscapeTimeoutMs = 40;
  static constexpr int kPasteTimeoutMs = 1000;
  static constexpr std::size_t kMaxPasteBytes = std::size_t{1} << 20;

  // Takes bytes as read, split anywhere. An incomplete sequence left from earlier that has
  // already timed out is resolved before these bytes join.
  void feed(std::string_view bytes, std::uint64_t now_ms);
  // The next decoded event, resolving an incomplete sequence that has waited long enough.
  // Mouse events are in terminal cells, 0-based, stamped with the time their bytes arrived.
  std::optional<Event> next(std::uint64_t now_ms);
  // The event next() would give, left in place until pop() (so that a caller moves it only
  // where it goes), or nullptr.
  Event* front(std::uint64_t now_ms);
  // Pre: front() gave an event. Drops it.
  void pop();
  // How long the caller may sleep before next() must be asked again to resolve a pending ESC
  // or end an unfinished paste; 0 when events are ready or the wait is over; -1 when nothing is
  // pending.
  int timeout_ms(std::uint64_t now_ms) const;
  // Bytes wait for their end (a lone ESC, a paste): only then do next() and timeout_ms() read
  // the time they are given, so that a caller may leave the clock alone otherwise.
  bool awaits_time() const { return in_paste_ || !pending_.empty(); }
  // Nothing is decoded and nothing waits: next() has nothing to give, whatever the time.
  bool idle() const { return ready_.empty() && !awaits_time(); }

 private:
  bool timed_out(std::uint64_t now_ms) const;
  // Decodes pending_ and keeps what is left of it.
  void decode(bool at_end, std::uint64_t now_ms);
  // Decodes bytes from their start; returns how many were used up.
  std::size_t decode_bytes(std::string_view bytes, bool at_end, std::uint64_t now_ms);
  // The commonest sequences (the unmodified cursor and function keys, the SGR mouse reports)
  // at the start of rest, taken without the general parse: the bytes used, 0 for any other.
  std::size_t decode_common_sequence(std::string_view rest, std::uint64_t now_ms);
  // The bytes at the start of rest that belong to an overlong sequence being dropped.
  std::size_t skip_discarded(std::string_view rest);
  void push(Event&& ev, std::uint64_t now_ms);
  // Stamped with the time its bytes arrived; a release that does not tell its button gets the
  // last one pressed.
  void push_mouse(MouseEvent mouse, std::uint64_t now_ms);
  // Pre: inside a paste. Takes the pasted bytes at the start of rest; returns how many it used.
  std::size_t take_pasted(std::string_view rest);
  // Adds text to the paste, as much as its size limit leaves room for.
  void append_pasted(std::string_view text);
  bool paste_timed_out(std::uint64_t now_ms) const;
  void begin_paste(std::uint64_t now_ms);
  void end_paste();
  void end_paste_at_timeout();

  std::string pending_;  // an incomplete sequence, never longer than the longest accepted
  std::uint64_t pending_since_ = 0;
  bool discarding_ = false;  // inside the body of an overlong sequence
  // Decoded events from ready_head_ on; the vector is emptied (keeping its room) once all are
  // taken, so that a key costs no allocation.
  std::vector<Event> ready_;
  std::size_t ready_head_ = 0;
  int last_button_ = 0;  // for releases that do not tell their button

  bool in_paste_ = false;
  // Past the size limit the paste has been delivered; the rest of it, up to its end marker, is
  // dropped rather than typed as keys.
  bool paste_overflowed_ = false;
  std::string pasted_;                 // the bytes pasted so far
  std::uint64_t paste_last_byte_ = 0;  // when the last byte of the paste came
  // A paste ended by its time limit: its end marker may still come, after more of its text.
  bool end_marker_owed_ = false;
  bool owed_past_limit_ = false;  // and had reached its size limit
  // The paste is that text: at its own time limit the marker is no longer waited for.
  bool late_part_ = false;
};

}  // namespace tk
