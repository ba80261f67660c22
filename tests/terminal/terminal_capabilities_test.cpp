/*
 * Checks what is chosen for a terminal from its locale and environment: UTF-8 output, colour
 * depth, REP, erasing, the clipboard and the message when it cannot show the screen. Cases for
 * render_options_for pass a TerminalTraits filled by hand, so the terminal running the tests has
 * no say in them. The codeset test instead sets LC_ALL, LC_CTYPE and LANG for the whole process
 * and puts them back after each case.
 */
#include "toolkit/terminal/terminal_capabilities.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace tk::term {
namespace {

TerminalTraits traits(std::string_view codeset, std::string_view term) {
  TerminalTraits t;
  t.codeset = codeset;
  t.term = term;
  return t;
}

// The codeset as loading the environment's LC_CTYPE locale gives it, "" when it cannot load.
std::string loaded_codeset() {
  // The empty name makes newlocale take the first of LC_ALL, LC_CTYPE and LANG that is set and not
  // empty; the process's own locale stays as it is.
  locale_t loc = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  if (loc == static_cast<locale_t>(nullptr)) return "";
  // Copied into a string before freelocale, since the text belongs to the locale object.
  std::string codeset = nl_langinfo_l(CODESET, loc);
  freelocale(loc);
  return codeset;
}

TEST(TerminalCapabilities, TheCLocaleInUtf8IsUtf8WithoutLoadingIt) {
  // Known by name or loaded, the codeset comes out the same: UTF-8 where the locale is installed,
  // and by its name where it is not; other names are loaded or read as before.
  struct Case {
    // A null pointer leaves the variable unset and "" sets it empty: the lookup must pass over
    // both.
    const char *all, *ctype, *lang;
    std::string_view expected;
  };
  // The rows also pin the precedence: LC_ALL=C beats LANG=C.UTF-8 and gives ASCII under its glibc
  // name, while LC_CTYPE=C.UTF-8 beats LANG=C. The xx_YY row names a locale not expected to load,
  // so its codeset has to come from the part after the dot.
  const std::vector<Case> cases = {
      {"C.UTF-8", nullptr, nullptr, "UTF-8"},
      {"C.utf8", nullptr, nullptr, "UTF-8"},
      {"", "", "C.UTF-8", "UTF-8"},
      {"", "C.UTF-8", "C", "UTF-8"},
      {"C", nullptr, "C.UTF-8", "ANSI_X3.4-1968"},
      {nullptr, "POSIX", "C.UTF-8", "ANSI_X3.4-1968"},
      {"xx_YY.UTF-8", nullptr, nullptr, "UTF-8"},
  };
  // Returns the old value as a copy, because setenv may invalidate what getenv pointed to; nullopt
  // records that the variable was unset, which is not the same as empty.
  auto scoped = [](const char* name, const char* value) {
    std::optional<std::string> old;
    if (const char* v = std::getenv(name)) old = v;
    value != nullptr ? setenv(name, value, 1) : unsetenv(name);
    return old;
  };
  auto restore = [](const char* name, const std::optional<std::string>& old) {
    old ? setenv(name, old->c_str(), 1) : unsetenv(name);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.all ? c.all : "-") + " " + (c.ctype ? c.ctype : "-") + " " +
                 (c.lang ? c.lang : "-"));
    const auto all = scoped("LC_ALL", c.all);
    const auto ctype = scoped("LC_CTYPE", c.ctype);
    const auto lang = scoped("LANG", c.lang);
    const std::string codeset = user_codeset();
    const std::string loaded = loaded_codeset();
    if (!loaded.empty()) {
      // EXPECT and not ASSERT, here and below: a failed check must still reach the restores, or
      // the next case would save this case's values as the old ones.
      EXPECT_EQ(codeset, loaded);
    }
    EXPECT_EQ(codeset, c.expected);
    restore("LANG", lang);
    restore("LC_CTYPE", ctype);
    restore("LC_ALL", all);
  }
}

TEST(TerminalCapabilities, LocaleAndEnvironmentChooseGlyphsAndColours) {
  struct Case {
    const char* name;
    std::string_view codeset, colorterm, term_program;
    bool utf8, truecolor;
  };
  const std::vector<Case> cases = {
      {"UTF-8 locale", "UTF-8", "", "", true, false},
      {"lower-case codeset", "utf8", "", "", true, false},
      {"C locale", "ANSI_X3.4-1968", "", "", false, false},
      {"Latin-1 locale", "ISO-8859-1", "", "", false, false},
      {"truecolor", "UTF-8", "truecolor", "", true, true},
      {"24bit", "UTF-8", "24bit", "", true, true},
      {"COLORTERM without 24-bit", "UTF-8", "yes", "", true, false},
      // A terminal known for REP gets 24-bit colour only where COLORTERM says so.
      {"VS Code without COLORTERM", "UTF-8", "", "vscode", true, false},
      {"VS Code with COLORTERM", "UTF-8", "truecolor", "vscode", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // TERM is the same in each case, so a differing result can come only from the codeset,
    // COLORTERM or the terminal program.
    TerminalTraits t = traits(c.codeset, "xterm-256color");
    t.colorterm = c.colorterm;
    t.term_program = c.term_program;
    const RenderOptions o = render_options_for(t);
    EXPECT_EQ(o.utf8, c.utf8);
    EXPECT_EQ(o.truecolor, c.truecolor);
  }
}

TEST(TerminalCapabilities, RepeatOnlyWhereTheTerminalIsKnownToRepeat) {
  struct Case {
    const char* name;
    TerminalTraits traits;
    Repeat repeat;
  };
  // Takes the traits by value, so each change is made to a copy and xterm_like stays plain for the
  // next case.
  auto with = [](TerminalTraits t, auto change) {
    change(t);
    return t;
  };
  const TerminalTraits xterm_like = traits("UTF-8", "xterm-256color");
  // TERM=xterm-256color alone proves nothing, as many terminals claim it; some further sign must
  // turn REP on. The VTE rows place the least version accepted above 4200 and no higher than 6800,
  // without fixing it.
  const std::vector<Case> cases = {
      {"unknown xterm-alike (PuTTY, Terminal.app, over ssh)", xterm_like, Repeat::Off},
      {"xterm itself", with(xterm_like, [](auto& t) { t.xterm = true; }), Repeat::Any},
      {"recent VTE", with(xterm_like, [](auto& t) { t.vte_version = 6800; }), Repeat::Any},
      {"old VTE", with(xterm_like, [](auto& t) { t.vte_version = 4200; }), Repeat::Off},
      {"kitty", traits("UTF-8", "xterm-kitty"), Repeat::Any},
      {"Windows Terminal", with(xterm_like, [](auto& t) { t.windows_terminal = true; }),
       Repeat::Any},
      {"iTerm2", with(xterm_like, [](auto& t) { t.term_program = "iTerm.app"; }), Repeat::Any},
      {"VS Code", with(xterm_like, [](auto& t) { t.term_program = "vscode"; }), Repeat::Any},
      {"tmux in VS Code",
       with(xterm_like,
            [](auto& t) {
              // Both signs are set: tmux stands between the program and the outer terminal, so its
              // limit to ASCII must win over what VS Code can do.
              t.term_program = "vscode";
              t.inside_tmux = true;
            }),
       Repeat::Ascii},
      {"tmux repeats ASCII only",
       with(traits("UTF-8", "screen"), [](auto& t) { t.inside_tmux = true; }), Repeat::Ascii},
      {"tmux under a known xterm",
       with(xterm_like,
            [](auto& t) {
              t.xterm = true;
              t.inside_tmux = true;
              t.term = "tmux-256color";
            }),
       Repeat::Ascii},
      {"GNU screen", with(traits("UTF-8", "screen"), [](auto& t) { t.inside_screen = true; }),
       Repeat::Off},
      {"linux console", traits("UTF-8", "linux"), Repeat::Off},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(render_options_for(c.traits).repeat, c.repeat);
  }
}

TEST(TerminalCapabilities, BlankRunsAreErasedExceptUnderGnuScreen) {
  // tmux and GNU screen can both run under TERM=screen, so here the inside_ flags alone tell them
  // apart.
  TerminalTraits in_tmux = traits("UTF-8", "screen");
  in_tmux.inside_tmux = true;
  TerminalTraits in_screen = traits("UTF-8", "screen");
  in_screen.inside_screen = true;
  EXPECT_TRUE(render_options_for(traits("UTF-8", "xterm-256color")).erase);
  EXPECT_TRUE(render_options_for(traits("UTF-8", "linux")).erase);
  EXPECT_TRUE(render_options_for(in_tmux).erase);
  EXPECT_FALSE(render_options_for(in_screen).erase);
  // No flag is set here: the "screen." at the start of TERM must be enough to turn erasing off.
  EXPECT_FALSE(render_options_for(traits("UTF-8", "screen.xterm-256color")).erase);
}

TEST(TerminalCapabilities, OnlyTheLinuxConsoleHasNoClipboard) {
  EXPECT_FALSE(has_clipboard("linux"));
  EXPECT_FALSE(has_clipboard("linux-16color"));
  EXPECT_TRUE(has_clipboard("xterm-256color"));
  EXPECT_TRUE(has_clipboard("tmux-256color"));
  // Guards against a bare prefix match: "linux" counts when it is the whole name or a dash follows
  // it.
  EXPECT_TRUE(has_clipboard("linuxish"));
}

TEST(TerminalCapabilities, TerminalsThatCannotShowTheScreenAreNamed) {
  EXPECT_EQ(why_no_screen("dumb"), "the terminal (TERM=dumb) cannot show the screen");
  EXPECT_EQ(why_no_screen(nullptr), "the terminal (TERM unset) cannot show the screen");
  EXPECT_EQ(why_no_screen(""), "the terminal (TERM unset) cannot show the screen");
  // "dumber" shows that TERM is compared whole; nullopt means there is no objection to the
  // terminal.
  for (const char* term : {"xterm", "linux", "screen", "dumber", "vt100"}) {
    SCOPED_TRACE(term);
    EXPECT_EQ(why_no_screen(term), std::nullopt);
  }
}

}  // namespace
}  // namespace tk::term
