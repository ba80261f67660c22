#pragma once
// Turns the bytes a terminal sends into key and mouse events. Time is passed in, never read,
// so that the Escape-versus-Alt rule can be tested: a lone ESC is the Escape key once no
// further byte has followed it for kEscapeTimeoutMs; ESC followed at once by a key is Alt.
// A bracketed paste ("ESC [ 200 ~" ... "ESC [ 201 ~") is one PasteEvent; a paste whose end
// marker has not come kPasteTimeoutMs after its start, or before kMaxPasteBytes, ends there.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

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
  // How long the caller may sleep before next() must be asked again to resolve a pending ESC
  // or end an unfinished paste; 0 when events are ready or the wait is over; -1 when nothing is
  // pending.
  int timeout_ms(std::uint64_t now_ms) const;

 private:
  bool timed_out(std::uint64_t now_ms) const;
  void decode(bool at_end, std::uint64_t now_ms);
  std::size_t skip_discarded(std::size_t pos);
  void push(Event ev, std::uint64_t now_ms);
  // Pre: inside a paste. Takes the pasted bytes from pos on; returns where decoding goes on.
  std::size_t take_pasted(std::size_t pos);
  bool paste_timed_out(std::uint64_t now_ms) const;
  void end_paste();
  void end_paste_at_timeout();

  std::string pending_;  // an incomplete sequence, never longer than the longest accepted
  std::uint64_t pending_since_ = 0;
  bool discarding_ = false;  // inside the body of an overlong sequence
  std::deque<Event> ready_;
  int last_button_ = 0;  // for releases that do not tell their button

  bool in_paste_ = false;
  // Past the size limit the paste has been delivered; the rest of it, up to its end marker, is
  // dropped rather than typed as keys.
  bool paste_overflowed_ = false;
  std::string pasted_;  // the bytes pasted so far
  std::uint64_t paste_since_ = 0;
};

}  // namespace tk
