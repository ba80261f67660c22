#pragma once
// One step of input decoding: the first key or mouse report at the front of a byte string.
// Pure; the caller keeps the bytes that are not yet complete and the time they arrived.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/terminal/event.h"

namespace tk::term {

// Longest escape sequence accepted; anything longer is dropped as garbage, which keeps the
// decoder's buffer bounded whatever the terminal sends.
inline constexpr std::size_t kMaxSequenceBytes = 40;

struct ParseStep {
  std::size_t consumed = 0;    // bytes used up (0 only when incomplete)
  std::optional<Event> event;  // nothing when the bytes were dropped
  bool incomplete = false;     // the bytes are the start of a longer sequence: wait for more
  bool overlong = false;       // a sequence ran past the limit: drop the rest of its body
  bool paste_begins = false;   // "ESC [ 200 ~": the bytes up to "ESC [ 201 ~" are pasted text
};

// The markers that begin and end a bracketed paste.
inline constexpr std::string_view kPasteBegin = "\x1b[200~";
inline constexpr std::string_view kPasteEnd = "\x1b[201~";

// Pre: bytes is not empty. With at_end, no more bytes will join these: a prefix that could
// still grow is resolved at once (a lone ESC is the Escape key, "ESC [" is Alt+[), never
// reported incomplete. Mouse events carry terminal cells, 0-based, and no time.
// A mouse release whose button the report does not tell (the X10 form) has button -1.
ParseStep parse_input(std::string_view bytes, bool at_end);

// A mouse report in the SGR form as terminals send it: "ESC [ <", three numbers of one to five
// digits separated by ";", then "M" (press, drag, wheel) or "m" (release). Returns the bytes it
// takes, the event the report makes (if any) in ev; 0 when bytes do not begin with one such
// report whole, whatever else they may be. The same event parse_input gives, the short way.
std::size_t parse_plain_sgr_mouse(std::string_view bytes, std::optional<MouseEvent>& ev);

// The key of one byte that starts no sequence and no multi-byte character. Pre: b < 0x80 and b
// is not ESC.
KeyEvent ascii_key(std::uint8_t b);

// The characters of pasted bytes as code-page-437 bytes: UTF-8 (or Latin-1) decoded as typed
// text is, characters the code page lacks left out, control bytes kept as they are.
std::string pasted_text(std::string_view bytes);

}  // namespace tk::term
