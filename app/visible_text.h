#pragma once
// Text typed by the user, made safe to echo in a message on a terminal.

#include <string>
#include <string_view>

namespace app {

// The text with every control character written as a visible escape "\xNN", one for each byte:
// C0 (below 0x20), DEL, C1 (U+0080 to U+009F, which UTF-8 writes as 0xC2 0x80 to 0xC2 0x9F) and
// any byte that is no part of a well-formed UTF-8 character (a lone 0x9B is CSI on a terminal
// that reads 8-bit controls). Everything else, "°C" included, stays as it is.
std::string visible_text(std::string_view text);

}  // namespace app
