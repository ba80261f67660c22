#pragma once
// The bytes that put text on the clipboard of the terminal's user: OSC 52 for the clipboard
// selection, "ESC ] 52 ; c ; <base64> BEL".

#include <string>
#include <string_view>

namespace tk::term {

// text is code-page-437 bytes; they are sent as UTF-8 glyphs, or as the ASCII stand-ins where
// the terminal shows no UTF-8.
std::string clipboard_bytes(std::string_view text, bool utf8);

// Standard base64 with padding.
std::string base64(std::string_view bytes);

}  // namespace tk::term
