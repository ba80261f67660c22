// The keys the program uses, as the terminfo entries of the terminals it meets describe them,
// decoded. The byte strings are kept here; a second test reads them from the system's terminfo
// database (infocmp), so that a wrong entry in the table cannot hide a wrong decoding.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/terminal/event_printing.h"
#include "toolkit/terminal/input_decoder.h"

namespace tk {
namespace {

using testing_support::describe;

// The fields are Shift, Alt and Ctrl, in that order.
constexpr Modifiers kNone{};
constexpr Modifiers kShift{true, false, false};
constexpr Modifiers kAlt{false, true, false};
constexpr Modifiers kCtrl{false, false, true};
constexpr Modifiers kCtrlShift{true, false, true};

// One row of the table: the bytes a terminal sends for a terminfo capability and the events they
// must decode to. In the lists shared between terminals, term is "" until for_term fills it in.
struct TerminfoKey {
  const char* term;
  const char* capability;
  std::string bytes;
  std::vector<Event> expected;  // empty: the key is dropped
};

// The middle field is the character code, which stays 0 for keys that are not characters.
Event key(Key k, Modifiers m = kNone) {
  return KeyEvent{k, 0, m};
}
// The cast is needed because char may be signed, and braces do not allow the narrowing to an
// unsigned byte.
Event ch(char c) {
  return KeyEvent{Key::Char, static_cast<std::uint8_t>(c), {}};
}

// The cursor and editing keys, F1-F12 and Shift+Tab that every entry has, with the bytes of
// the terminal's own dialect where it differs from xterm's.
std::vector<TerminfoKey> common_keys(const char* term,
                                     const std::map<std::string, std::string>& own) {
  // Capability name, then xterm's bytes and the key they stand for. The key holds for every
  // terminal; own can replace the bytes alone.
  const std::vector<std::pair<const char*, std::pair<std::string, Event>>> xterm = {
      {"kcuu1", {"\x1bOA", key(Key::Up)}},         {"kcud1", {"\x1bOB", key(Key::Down)}},
      {"kcub1", {"\x1bOD", key(Key::Left)}},       {"kcuf1", {"\x1bOC", key(Key::Right)}},
      {"khome", {"\x1bOH", key(Key::Home)}},       {"kend", {"\x1bOF", key(Key::End)}},
      {"kpp", {"\x1b[5~", key(Key::PageUp)}},      {"knp", {"\x1b[6~", key(Key::PageDown)}},
      {"kich1", {"\x1b[2~", key(Key::Insert)}},    {"kdch1", {"\x1b[3~", key(Key::Delete)}},
      {"kcbt", {"\x1b[Z", key(Key::Tab, kShift)}}, {"kf1", {"\x1bOP", key(Key::F1)}},
      {"kf2", {"\x1bOQ", key(Key::F2)}},           {"kf3", {"\x1bOR", key(Key::F3)}},
      {"kf4", {"\x1bOS", key(Key::F4)}},           {"kf5", {"\x1b[15~", key(Key::F5)}},
      {"kf6", {"\x1b[17~", key(Key::F6)}},         {"kf7", {"\x1b[18~", key(Key::F7)}},
      {"kf8", {"\x1b[19~", key(Key::F8)}},         {"kf9", {"\x1b[20~", key(Key::F9)}},
      {"kf10", {"\x1b[21~", key(Key::F10)}},       {"kf11", {"\x1b[23~", key(Key::F11)}},
      {"kf12", {"\x1b[24~", key(Key::F12)}},
  };
  std::vector<TerminfoKey> keys;
  for (const auto& [cap, entry] : xterm) {
    const auto mine = own.find(cap);
    // For tmux, khome is in own, so its row gets "\x1b[1~" instead of "\x1bOH" but still expects
    // Home. A name in own that the list above lacks is passed over silently, so a misspelt one
    // leaves xterm's bytes in the row.
    keys.push_back({term, cap, mine == own.end() ? entry.first : mine->second, {entry.second}});
  }
  return keys;
}

// Builds the whole table anew on each call. The rows of one terminal must stay next to each other,
// since the comparison with terminfo relies on that to report a missing entry once.
std::vector<TerminfoKey> all_keys() {
  std::vector<TerminfoKey> keys;
  const auto add = [&keys](std::vector<TerminfoKey> more) {
    keys.insert(keys.end(), more.begin(), more.end());
  };
  // xterm and tmux: modifiers as a parameter; F13-F24 are Shift+F1-F12, F25-F36 Ctrl+, F37-F48
  // Ctrl+Shift+ and F49-F60 Alt+.
  const std::vector<TerminfoKey> xterm_modified = {
      {"", "kf13", "\x1b[1;2P", {key(Key::F1, kShift)}},
      {"", "kf24", "\x1b[24;2~", {key(Key::F12, kShift)}},
      {"", "kf25", "\x1b[1;5P", {key(Key::F1, kCtrl)}},
      {"", "kf28", "\x1b[1;5S", {key(Key::F4, kCtrl)}},
      {"", "kf36", "\x1b[24;5~", {key(Key::F12, kCtrl)}},
      {"", "kf37", "\x1b[1;6P", {key(Key::F1, kCtrlShift)}},
      {"", "kf49", "\x1b[1;3P", {key(Key::F1, kAlt)}},
      {"", "kf60", "\x1b[24;3~", {key(Key::F12, kAlt)}},
      {"", "kUP", "\x1b[1;2A", {key(Key::Up, kShift)}},
      {"", "kDN5", "\x1b[1;5B", {key(Key::Down, kCtrl)}},
      {"", "kLFT3", "\x1b[1;3D", {key(Key::Left, kAlt)}},
      {"", "kRIT6", "\x1b[1;6C", {key(Key::Right, kCtrlShift)}},
      {"", "kHOM5", "\x1b[1;5H", {key(Key::Home, kCtrl)}},
      {"", "kEND", "\x1b[1;2F", {key(Key::End, kShift)}},
      {"", "kPRV5", "\x1b[5;5~", {key(Key::PageUp, kCtrl)}},
      {"", "kNXT", "\x1b[6;2~", {key(Key::PageDown, kShift)}},
      {"", "kIC", "\x1b[2;2~", {key(Key::Insert, kShift)}},
      {"", "kIC5", "\x1b[2;5~", {key(Key::Insert, kCtrl)}},
      {"", "kDC", "\x1b[3;2~", {key(Key::Delete, kShift)}},
      {"", "kDC5", "\x1b[3;5~", {key(Key::Delete, kCtrl)}},
  };
  // The application keypad, where the terminal is put in that mode.
  const std::vector<TerminfoKey> keypad = {
      {"", "ka1", "\x1bOw", {ch('7')}}, {"", "ka3", "\x1bOy", {ch('9')}},
      {"", "kb2", "\x1bOu", {ch('5')}}, {"", "kc1", "\x1bOq", {ch('1')}},
      {"", "kc3", "\x1bOs", {ch('3')}}, {"", "kent", "\x1bOM", {key(Key::Enter)}},
  };
  // Works on its own copy of the list, so the shared lists keep their empty term and can be used
  // again for the next terminal.
  const auto for_term = [](const char* term, std::vector<TerminfoKey> list) {
    for (TerminfoKey& k : list) k.term = term;
    return list;
  };

  add(common_keys("xterm", {}));
  // In these sequences the number after the semicolon is 1, plus 1 for Shift, 2 for Alt and 4 for
  // Ctrl. kf37 has 6 = 1 + 1 + 4, which is Ctrl+Shift+F1.
  add(for_term("xterm", xterm_modified));
  add(for_term("xterm", keypad));

  add(common_keys("tmux", {{"khome", "\x1b[1~"}, {"kend", "\x1b[4~"}}));
  add(for_term("tmux", xterm_modified));

  add(common_keys("screen", {{"khome", "\x1b[1~"}, {"kend", "\x1b[4~"}}));

  // Here the arrows come with "[" instead of "O", and F1 to F4 end in a tilde as the higher
  // function keys do. F5 to F12 keep xterm's bytes.
  add(common_keys("rxvt-unicode", {{"kcuu1", "\x1b[A"},
                                   {"kcud1", "\x1b[B"},
                                   {"kcub1", "\x1b[D"},
                                   {"kcuf1", "\x1b[C"},
                                   {"khome", "\x1b[7~"},
                                   {"kend", "\x1b[8~"},
                                   {"kf1", "\x1b[11~"},
                                   {"kf2", "\x1b[12~"},
                                   {"kf3", "\x1b[13~"},
                                   {"kf4", "\x1b[14~"}}));
  add(for_term("rxvt-unicode", keypad));
  // This dialect has no modifier number. The last byte tells: "$" is Shift, "^" is Ctrl and "@" is
  // both. Arrows use a lower-case letter instead, after "[" for Shift and after "O" for Ctrl.
  add(for_term("rxvt-unicode",
               {
                   // Shift+F1 and Shift+F2 are F11 and F12; Shift+F3-F10 are F13-F20.
                   {"", "kf13", "\x1b[25~", {key(Key::F3, kShift)}},
                   {"", "kf16", "\x1b[29~", {key(Key::F6, kShift)}},
                   {"", "kf20", "\x1b[34~", {key(Key::F10, kShift)}},
                   {"", "kUP", "\x1b[a", {key(Key::Up, kShift)}},
                   {"", "kDN", "\x1b[b", {key(Key::Down, kShift)}},
                   {"", "kLFT", "\x1b[d", {key(Key::Left, kShift)}},
                   {"", "kRIT", "\x1b[c", {key(Key::Right, kShift)}},
                   {"", "kUP5", "\x1bOa", {key(Key::Up, kCtrl)}},
                   {"", "kLFT5", "\x1bOd", {key(Key::Left, kCtrl)}},
                   {"", "kHOM", "\x1b[7$", {key(Key::Home, kShift)}},
                   {"", "kHOM5", "\x1b[7^", {key(Key::Home, kCtrl)}},
                   {"", "kHOM6", "\x1b[7@", {key(Key::Home, kCtrlShift)}},
                   {"", "kEND", "\x1b[8$", {key(Key::End, kShift)}},
                   {"", "kPRV", "\x1b[5$", {key(Key::PageUp, kShift)}},
                   {"", "kNXT5", "\x1b[6^", {key(Key::PageDown, kCtrl)}},
                   {"", "kIC", "\x1b[2$", {key(Key::Insert, kShift)}},
                   {"", "kIC5", "\x1b[2^", {key(Key::Insert, kCtrl)}},
                   {"", "kDC", "\x1b[3$", {key(Key::Delete, kShift)}},
                   {"", "kDC5", "\x1b[3^", {key(Key::Delete, kCtrl)}},
               }));

  // F1 to F5 have a second "[". A decoder that took it for the end of the sequence would report
  // the letter after it as typed text. Shift+Tab is an escape followed by a plain tab, which must
  // not come out as Alt+Tab.
  add(common_keys("linux", {{"kcuu1", "\x1b[A"},
                            {"kcud1", "\x1b[B"},
                            {"kcub1", "\x1b[D"},
                            {"kcuf1", "\x1b[C"},
                            {"khome", "\x1b[1~"},
                            {"kend", "\x1b[4~"},
                            {"kcbt", "\x1b\t"},
                            {"kf1", "\x1b[[A"},
                            {"kf2", "\x1b[[B"},
                            {"kf3", "\x1b[[C"},
                            {"kf4", "\x1b[[D"},
                            {"kf5", "\x1b[[E"}}));
  // The empty expectation for kb2 still tests something: the sequence must be consumed whole,
  // without leaving a stray "G" behind.
  add(for_term("linux", {
                            {"", "kf13", "\x1b[25~", {key(Key::F3, kShift)}},
                            {"", "kf20", "\x1b[34~", {key(Key::F10, kShift)}},
                            // The keypad's middle key without Num Lock: nothing to do.
                            {"", "kb2", "\x1b[G", {}},
                        }));
  return keys;
}

// Decodes the bytes with a fresh decoder, so nothing carries over from one key to the next. The
// first loop takes what is ready at time 0; the second asks again at time 1000, which brings out
// anything the decoder held back to see whether more bytes would follow.
std::vector<Event> decode(std::string_view bytes) {
  InputDecoder d;
  d.feed(bytes, 0);
  std::vector<Event> out;
  while (auto ev = d.next(0)) out.push_back(*ev);
  while (auto ev = d.next(1000)) out.push_back(*ev);
  return out;
}

TEST(TerminfoKeys, EveryKeyOfTheTableDecodesToItsKey) {
  for (const TerminfoKey& k : all_keys()) {
    SCOPED_TRACE(std::string(k.term) + " " + k.capability);
    const auto got = decode(k.bytes);
    // vector equality also catches extra events, such as the tail of a sequence decoded as
    // characters.
    EXPECT_EQ(got, k.expected) << "got " << describe(got) << ", want " << describe(k.expected);
    // Followed by a letter, so that a key that swallows what follows it shows.
    std::vector<Event> then_q = k.expected;
    // For a dropped key the expectation becomes just the "q", so a decoder still waiting inside
    // the sequence fails here.
    then_q.push_back(ch('q'));
    EXPECT_EQ(decode(k.bytes + "q"), then_q);
  }
}

// The string values of an infocmp -1 listing, escapes resolved.
std::optional<std::map<std::string, std::string>> terminfo_strings(const std::string& term) {
  // -1 puts each capability on a line of its own, which the parser below needs. -x adds the
  // extended names, such as kUP5 and kDC5, that are not among the standard ones.
  const std::string command = "infocmp -1 -x " + term + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string listing;
  char buf[4096];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) listing.append(buf, n);
  // popen succeeds even where infocmp is not installed, because it starts a shell; that case, like
  // an unknown terminal, shows only in the exit status. Both give nullopt, which the caller takes
  // as nothing to compare.
  if (pclose(pipe) != 0 || listing.empty()) return std::nullopt;
  std::map<std::string, std::string> caps;
  std::size_t pos = 0;
  while (pos < listing.size()) {
    std::size_t end = listing.find('\n', pos);
    // The last line may lack its newline; pos then ends up past the end of the listing and stops
    // the loop.
    if (end == std::string::npos) end = listing.size();
    std::string line = listing.substr(pos, end - pos);
    pos = end + 1;
    // Capabilities are indented, while the comment and the line of terminal names start in the
    // first column.
    if (line.empty() || (line[0] != '\t' && line[0] != ' ')) continue;
    const std::size_t start = line.find_first_not_of(" \t");
    const std::size_t eq = line.find('=', start);
    // Flags such as "am," and numbers such as "colors#256," have no "=" and are passed over.
    if (eq == std::string::npos || line.back() != ',') continue;
    const std::string name = line.substr(start, eq - start);
    // Drops the closing comma. For a tab followed by "kcuu1=\EOA," the size is 12 and eq is 6, so
    // 12 - 6 - 2 = 4 characters remain: "\EOA".
    const std::string raw = line.substr(eq + 1, line.size() - eq - 2);
    std::string value;
    for (std::size_t i = 0; i < raw.size(); ++i) {
      const char c = raw[i];
      if (c == '^' && i + 1 < raw.size()) {
        // A caret and a letter stand for a control character: "^I" gives 0x49 & 0x1F = 0x09, a
        // tab.
        value += static_cast<char>(raw[++i] & 0x1F);
      } else if (c == '\\' && i + 1 < raw.size()) {
        const char e = raw[++i];
        if (e == 'E' || e == 'e') {
          value += '\x1b';
        } else if (e >= '0' && e <= '7') {
          int code = 0;
          int digits = 0;
          // Reads up to three octal digits, the first being the one already in e: "\177" gives (1
          // * 8 + 7) * 8 + 7 = 127.
          for (; digits < 3 && i < raw.size() && raw[i] >= '0' && raw[i] <= '7'; ++digits, ++i) {
            code = code * 8 + (raw[i] - '0');
          }
          // The loop stops one past the last digit, and the outer loop steps forward again;
          // without this the character after the number would be lost.
          --i;
          // Terminfo strings end at a zero byte, so an escape for zero is kept as 0x80, as
          // terminfo itself does.
          value += static_cast<char>(code == 0 ? 0x80 : code);
        } else if (e == 's') {
          value += ' ';
        } else {
          value += e;  // \^ \\ \, \:
        }
      } else {
        value += c;
      }
    }
    caps[name] = value;
  }
  return caps;
}

// Writes control bytes much as infocmp does, so that a failed comparison can be read and does not
// send escape sequences to the terminal running the test.
std::string printable(std::string_view bytes) {
  std::string s;
  for (const char c : bytes) {
    if (c == '\x1b') {
      s += "\\E";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      s += '^';
      // Adding 0x40 turns a control code into its letter: a tab, 0x09, becomes "^I".
      s += static_cast<char>(c + 0x40);
    } else {
      s += c;
    }
  }
  return s;
}

TEST(TerminfoKeys, TheTableHoldsWhatTheTerminfoEntriesSay) {
  // Keeps the result for each terminal so that infocmp runs once per name. A failure is kept as
  // well, as nullopt, and is not tried again.
  std::map<std::string, std::optional<std::map<std::string, std::string>>> entries;
  std::vector<std::string> missing;
  int compared = 0;
  for (const TerminfoKey& k : all_keys()) {
    auto found = entries.find(k.term);
    if (found == entries.end()) found = entries.emplace(k.term, terminfo_strings(k.term)).first;
    if (!found->second) {
      // Looking at the last name is enough to avoid repeats because all_keys keeps each terminal's
      // rows together.
      if (missing.empty() || missing.back() != k.term) missing.push_back(k.term);
      continue;
    }
    SCOPED_TRACE(std::string(k.term) + " " + k.capability);
    const auto cap = found->second->find(k.capability);
    // Must be an ASSERT: going on would read through the end iterator. It ends the whole test at
    // the first capability an entry lacks.
    ASSERT_NE(cap, found->second->end()) << "the entry has no " << k.capability;
    EXPECT_EQ(printable(cap->second), printable(k.bytes));
    ++compared;
  }
  // Skips only when no row could be compared. If some terminals have entries and others do not,
  // the test counts and the missing ones are merely printed.
  if (compared == 0) GTEST_SKIP() << "infocmp or the terminfo entries are missing";
  for (const std::string& term : missing) std::printf("no terminfo entry for %s\n", term.c_str());
}

}  // namespace
}  // namespace tk
