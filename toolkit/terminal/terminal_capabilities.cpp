#include "toolkit/terminal/terminal_capabilities.h"

#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <cstdlib>
#include <string>

namespace tk::term {
namespace {

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // tolower is defined only for unsigned char values and EOF, hence the casts where char is
    // signed.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// Unset and empty variables look the same to callers. The view points into the environment itself,
// so it must not be kept across a change to that variable.
std::string_view env(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr ? std::string_view(v) : std::string_view();
}

// A locale name like "de_DE.UTF-8", for when the locale itself cannot be loaded.
bool name_says_utf8(std::string_view name) {
  std::string lower;
  for (const char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("utf-8") != std::string::npos || lower.find("utf8") != std::string::npos;
}

// The name newlocale(LC_CTYPE_MASK, "") goes by: the first of LC_ALL, LC_CTYPE and LANG that is
// set and not empty.
std::string_view ctype_locale_name() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const std::string_view v = env(name);
    if (!v.empty()) return v;
  }
  return {};
}

bool names_c_locale_in_utf8(std::string_view name) {
  if (!name.starts_with("C.")) return false;
  const std::string_view codeset = name.substr(2);
  return equals_ignoring_case(codeset, "UTF-8") || equals_ignoring_case(codeset, "utf8");
}

}  // namespace

std::string user_codeset() {
  const std::string_view name = ctype_locale_name();
  // The C locale in UTF-8 is UTF-8 whether it is installed or not (the name decides then), and
  // loading it would cost reading the whole alias table, as glibc keeps it in no archive. A
  // LOCPATH may hold a locale of that name in another codeset.
  if (names_c_locale_in_utf8(name) && env("LOCPATH").empty()) return "UTF-8";
  locale_t loc = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  if (loc != static_cast<locale_t>(nullptr)) {
    std::string codeset = nl_langinfo_l(CODESET, loc);
    freelocale(loc);
    return codeset;
  }
  if (!name.empty()) return name_says_utf8(name) ? "UTF-8" : "";
  return "";
}

namespace {}  // namespace

RenderOptions render_options_for(const TerminalTraits& traits) {
  RenderOptions o;
  o.utf8 =
      equals_ignoring_case(traits.codeset, "UTF-8") || equals_ignoring_case(traits.codeset, "utf8");
  o.truecolor = traits.colorterm == "truecolor" || traits.colorterm == "24bit";
  // GNU screen erases with its own background, not the current one, so ECH would leave blanks
  // in the wrong colour there; plain TERM=screen outside tmux is taken to be GNU screen too.
  o.erase = !traits.inside_screen && !(traits.term.starts_with("screen") && !traits.inside_tmux);
  // The multiplexers are tested first because variables of the outer terminal can be inherited
  // inside them: with both TMUX and XTERM_VERSION set, the result is Ascii, not Any.
  if (traits.inside_screen) {
    o.repeat = Repeat::Off;
  } else if (traits.inside_tmux || traits.term.starts_with("tmux")) {
    o.repeat = Repeat::Ascii;
  } else if (traits.xterm || traits.vte_version >= 6000 || traits.kitty ||
             traits.term == "xterm-kitty" || traits.windows_terminal ||
             traits.term_program == "iTerm.app" || traits.term_program == "WezTerm" ||
             traits.term_program == "vscode") {
    o.repeat = Repeat::Any;
  } else {
    o.repeat = Repeat::Off;
  }
  return o;
}

bool has_clipboard(std::string_view term) {
  return term != "linux" && !term.starts_with("linux-");
}

bool detect_clipboard() {
  return has_clipboard(env("TERM"));
}

std::optional<std::string> why_no_screen(const char* term) {
  // A string_view must not be built from a null pointer, so an unset TERM becomes an empty name.
  const std::string_view name = term == nullptr ? std::string_view() : std::string_view(term);
  if (name.empty()) return "the terminal (TERM unset) cannot show the screen";
  if (name == "dumb") return "the terminal (TERM=dumb) cannot show the screen";
  return std::nullopt;
}

RenderOptions detect_render_options() {
  // The traits hold only views, so this string has to live until render_options_for returns.
  const std::string codeset = user_codeset();
  TerminalTraits t;
  t.codeset = codeset;
  t.colorterm = env("COLORTERM");
  t.term = env("TERM");
  t.term_program = env("TERM_PROGRAM");
  t.inside_tmux = !env("TMUX").empty();
  t.inside_screen = !env("STY").empty();
  t.xterm = !env("XTERM_VERSION").empty();
  // atoi gives 0 for an unset or non-numeric version, which falls below the 6000 needed for REP.
  t.vte_version = std::atoi(std::string(env("VTE_VERSION")).c_str());
  t.kitty = !env("KITTY_WINDOW_ID").empty();
  t.windows_terminal = !env("WT_SESSION").empty();
  return render_options_for(t);
}

}  // namespace tk::term
