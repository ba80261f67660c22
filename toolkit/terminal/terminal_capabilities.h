#pragma once
// What the terminal can show, from the locale and the environment.

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/terminal/renderer.h"

namespace tk::term {

struct TerminalTraits {
  std::string_view codeset;       // nl_langinfo(CODESET) of the user's LC_CTYPE
  std::string_view colorterm;     // $COLORTERM
  std::string_view term;          // $TERM
  std::string_view term_program;  // $TERM_PROGRAM
  bool inside_tmux = false;       // $TMUX is set
  bool inside_screen = false;     // $STY is set (GNU screen)
  bool xterm = false;             // $XTERM_VERSION is set
  int vte_version = 0;            // $VTE_VERSION (5402 = 0.54.2)
  bool kitty = false;             // $KITTY_WINDOW_ID is set
  bool windows_terminal = false;  // $WT_SESSION is set
};

// UTF-8 glyphs in a UTF-8 locale; 24-bit colour when COLORTERM says truecolor or 24bit. REP
// only where the terminal is known to repeat: a terminal that ignores it would leave holes in
// the screen, so an unknown one gets none. tmux repeats ASCII characters only. VS Code's terminal
// repeats any character, but only straight after it: the renderer never puts a sequence between
// a character and its REP.
RenderOptions render_options_for(const TerminalTraits& traits);

// The same for this process, read without changing the program's own locale.
RenderOptions detect_render_options();
// The codeset of the environment's LC_CTYPE locale ("UTF-8", "ANSI_X3.4-1968", ...); when the
// locale cannot be loaded, "UTF-8" if its name says so, else "".
std::string user_codeset();

// Whether the terminal takes text for the clipboard (OSC 52); the linux console does not.
bool has_clipboard(std::string_view term);
// The same for this process's $TERM.
bool detect_clipboard();

// Why a terminal of this $TERM (nullptr: unset) cannot show the full screen, as the message
// the program prints; nothing when it can.
std::optional<std::string> why_no_screen(const char* term);

}  // namespace tk::term
