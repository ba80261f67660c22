/*
 * Feeds byte strings with invented arrival times to InputDecoder and compares the events that come
 * out. The table tests go through check_table, which gives each case to decode; that uses a fresh
 * decoder, because bytes, pressed buttons and paste state carry over from one feed to the next.
 * Tests about timing call feed, next, timeout_ms and awaits_time themselves, with times in
 * milliseconds that never run backwards within one decoder. One test runs the same bytes through
 * parse_input as well and demands the same events from both.
 */
#include "toolkit/terminal/input_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/terminal/event_printing.h"
#include "toolkit/terminal/input_parser.h"

namespace tk {
namespace {

using testing_support::describe;

// The flags are shift, alt and ctrl, in this order; swapping two fields of Modifiers would compile
// and quietly change what the tables expect.
constexpr Modifiers kShift{true, false, false};
constexpr Modifiers kAlt{false, true, false};
constexpr Modifiers kCtrl{false, false, true};

// A named key has character 0, and since events are compared whole, the decoder must leave it at 0
// too.
Event key(Key k, Modifiers m = {}) {
  return KeyEvent{k, 0, m};
}
// The character is a code-page byte, not Unicode: a typed e acute is expected as 0x82.
Event ch(std::uint8_t c, Modifiers m = {}) {
  return KeyEvent{Key::Char, c, m};
}
Event paste(std::string text) {
  return PasteEvent{std::move(text)};
}
// Row comes before column and both count from 0, while the reports send the column first and count
// from 1. Buttons are 0 left, 1 middle and 2 right. The last field, the arrival time, is 0 to
// match what decode leaves.
Event mouse(MouseAction a, int button, int row, int col, Modifiers m = {}) {
  return MouseEvent{a, button, row, col, m, 0};
}

// Takes what is ready at the given time. Bytes that still wait for their end stay in the decoder,
// so a later feed or a later time can complete them.
std::vector<Event> drain(InputDecoder& d, std::uint64_t now) {
  std::vector<Event> out;
  while (auto ev = d.next(now)) out.push_back(*ev);
  return out;
}

// Feeds all bytes at time 0, then lets any pending ESC time out. Mouse times are cleared so
// that the table can leave them out.
std::vector<Event> decode(std::string_view bytes) {
  InputDecoder d;
  d.feed(bytes, 0);
  std::vector<Event> out = drain(d, 0);
  // Time 1000 is past the escape timeout and just reaches the paste limit. A lone ESC gives
  // nothing in the first drain and Key::Escape in this one.
  for (const Event& ev : drain(d, 1000)) out.push_back(ev);
  for (Event& ev : out) {
    if (auto* m = std::get_if<MouseEvent>(&ev)) m->time_ms = 0;
  }
  return out;
}

std::string x10(int b, int x, int y) {
  // Each value travels as one byte with 32 added: x10(0, 10, 5) ends in the bytes 32, 42 and 37. x
  // is the column and y the row, both counted from 1.
  return std::string("\x1b[M") + static_cast<char>(32 + b) + static_cast<char>(32 + x) +
         static_cast<char>(32 + y);
}

// An empty expected list is a real demand: the bytes must be swallowed without an event.
struct Case {
  std::string name;
  std::string bytes;
  std::vector<Event> expected;
};

void check_table(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = decode(c.bytes);
    EXPECT_EQ(got, c.expected) << "got " << describe(got) << ", want " << describe(c.expected);
  }
}

// A control byte is its letter with the upper bits removed, so 0x01 is Ctrl+A and 0x1A is Ctrl+Z.
// CR, LF, Tab and BS fall in the same range but must come out as named keys. The NUL case builds
// its string by length, because a literal would end at the NUL.
TEST(InputDecoder, PlainAndControlKeys) {
  check_table({
      {"letter", "a", {ch('a')}},
      {"capital", "A", {ch('A')}},
      {"several", "ab1", {ch('a'), ch('b'), ch('1')}},
      {"CR is Enter", "\r", {key(Key::Enter)}},
      {"LF is Enter", "\n", {key(Key::Enter)}},
      {"Tab", "\t", {key(Key::Tab)}},
      {"Shift+Tab", "\x1b[Z", {key(Key::Tab, kShift)}},
      {"DEL is Backspace", "\x7f", {key(Key::Backspace)}},
      {"BS is Backspace", "\x08", {key(Key::Backspace)}},
      {"Ctrl+A", "\x01", {ch('a', kCtrl)}},
      {"Ctrl+Z", "\x1a", {ch('z', kCtrl)}},
      {"Ctrl+Space", std::string(1, '\0'), {ch(' ', kCtrl)}},
      {"Ctrl+backslash", "\x1c", {ch('\\', kCtrl)}},
      {"lone Esc after the timeout", "\x1b", {key(Key::Escape)}},
  });
}

// Terminals disagree on these keys, and the application must not notice: Home alone arrives in
// four forms here, ending in H after either introducer or sent as 1~ or 7~.
TEST(InputDecoder, CursorAndEditingKeysInEveryDialect) {
  check_table({
      {"CSI up", "\x1b[A", {key(Key::Up)}},
      {"CSI down", "\x1b[B", {key(Key::Down)}},
      {"CSI right", "\x1b[C", {key(Key::Right)}},
      {"CSI left", "\x1b[D", {key(Key::Left)}},
      {"SS3 up", "\x1bOA", {key(Key::Up)}},
      {"SS3 left", "\x1bOD", {key(Key::Left)}},
      {"CSI home", "\x1b[H", {key(Key::Home)}},
      {"CSI end", "\x1b[F", {key(Key::End)}},
      {"SS3 home", "\x1bOH", {key(Key::Home)}},
      {"SS3 end", "\x1bOF", {key(Key::End)}},
      {"VT220 home (tmux, linux)", "\x1b[1~", {key(Key::Home)}},
      {"VT220 end (tmux, linux)", "\x1b[4~", {key(Key::End)}},
      {"rxvt home", "\x1b[7~", {key(Key::Home)}},
      {"rxvt end", "\x1b[8~", {key(Key::End)}},
      {"insert", "\x1b[2~", {key(Key::Insert)}},
      {"delete", "\x1b[3~", {key(Key::Delete)}},
      {"page up", "\x1b[5~", {key(Key::PageUp)}},
      {"page down", "\x1b[6~", {key(Key::PageDown)}},
      {"keypad enter", "\x1bOM", {key(Key::Enter)}},
  });
}

// What the parser reads from bytes that are all there, one step after another.
std::vector<Event> parsed(std::string_view bytes) {
  std::vector<Event> out;
  while (!bytes.empty()) {
    const term::ParseStep step = term::parse_input(bytes, true);
    // A step that consumes nothing would repeat forever on the same bytes.
    if (step.consumed == 0) break;
    // Dropped bytes give a step without an event; they are still removed below, so reading goes on
    // behind them.
    if (step.event) out.push_back(*step.event);
    bytes.remove_prefix(step.consumed);
  }
  return out;
}

// The decoder takes the commonest sequences (three-byte keys, SGR mouse reports) by a shorter way
// than the parser; whatever the bytes, alone or with a key behind them, it must give what the
// parser gives.
TEST(InputDecoder, CommonSequencesDecodeAsTheParserReadsThem) {
  std::vector<std::string> inputs;
  for (const char introducer : {'[', 'O'}) {
    // Goes through the 95 printable characters, known keys or not. Some of them, such as '<' after
    // '[', open a longer sequence, where the short way must not settle too early.
    for (int b = 0x20; b < 0x7F; ++b) {
      inputs.push_back(std::string("\x1b") + introducer + static_cast<char>(b));
    }
  }
  // Well-formed reports stand next to near misses: numbers missing, empty or one too many, leading
  // zeros, five digits against six, a blank or colon inside, and wrong final letters. These are
  // the places where a shortcut could accept or refuse differently from the parser.
  for (const char* report : {
           "<0;10;5M",     "<0;10;5m",     "<35;1;1M",    "<64;80;25M",  "<65;1;1m",
           "<3;4;4M",      "<99999;1;1M",  "<0;99999;1M", "<0;10000;5M", "<0;100000;5M",
           "<0;123456;5M", "<000001;2;3M", "<0;10M",      "<0;10;5;7M",  "<;10;5M",
           "<0;;5M",       "<0;10;M",      "<0:1;10;5M",  "<0;10;5X",    "<0;10;5~",
           "<0;1 0;5M",    "<128;2;2M",    "<0;0;5M",
       }) {
    inputs.push_back(std::string("\x1b[") + report);
  }
  for (const std::string& bytes : inputs) {
    // The added "q" shows where the sequence was taken to end: consuming too much swallows it, and
    // consuming too little puts extra characters before it.
    for (const std::string& input : {bytes, bytes + "q"}) {
      // The raw ESC is replaced by its name, so that the trace does not send a control sequence to
      // the terminal showing the test's output.
      SCOPED_TRACE("ESC " + input.substr(1));
      const std::vector<Event> want = parsed(input);
      const std::vector<Event> got = decode(input);
      EXPECT_EQ(got, want) << "got " << describe(got) << ", want " << describe(want);
    }
  }
}

// The numbers before the tilde have gaps: F5 is 15 but F6 is 17, and F10 is 21 but F11 is 23, so a
// key cannot be computed by one subtraction. F13 and F20 count as Shift with the key ten lower. In
// the linux forms the second '[' is a prefix, and the letter after it names the key.
TEST(InputDecoder, FunctionKeys) {
  check_table({
      {"SS3 F1", "\x1bOP", {key(Key::F1)}},
      {"SS3 F2", "\x1bOQ", {key(Key::F2)}},
      {"SS3 F3", "\x1bOR", {key(Key::F3)}},
      {"SS3 F4", "\x1bOS", {key(Key::F4)}},
      {"VT220 F1", "\x1b[11~", {key(Key::F1)}},
      {"F4", "\x1b[14~", {key(Key::F4)}},
      {"F5", "\x1b[15~", {key(Key::F5)}},
      {"F6", "\x1b[17~", {key(Key::F6)}},
      {"F7", "\x1b[18~", {key(Key::F7)}},
      {"F8", "\x1b[19~", {key(Key::F8)}},
      {"F9", "\x1b[20~", {key(Key::F9)}},
      {"F10", "\x1b[21~", {key(Key::F10)}},
      {"F11", "\x1b[23~", {key(Key::F11)}},
      {"F12", "\x1b[24~", {key(Key::F12)}},
      {"linux F1", "\x1b[[A", {key(Key::F1)}},
      {"linux F2", "\x1b[[B", {key(Key::F2)}},
      {"linux F3", "\x1b[[C", {key(Key::F3)}},
      {"linux F4", "\x1b[[D", {key(Key::F4)}},
      {"linux F5", "\x1b[[E", {key(Key::F5)}},
      {"rxvt and linux Shift+F3 (F13)", "\x1b[25~", {key(Key::F3, kShift)}},
      {"rxvt and linux Shift+F10 (F20)", "\x1b[34~", {key(Key::F10, kShift)}},
  });
}

// The modifier number is 1 plus a sum of 1 for Shift, 2 for Alt, 4 for Ctrl and 8 for Meta: 6 is 1
// + 1 + 4, Ctrl+Shift, and 9 is Meta alone. The rxvt cases carry no such number and show the
// modifier in the final byte. The last two differ in order: 27;5;9 has the key code last, 97;5 has
// it first.
TEST(InputDecoder, ModifierParameters) {
  check_table({
      {"Shift+Up", "\x1b[1;2A", {key(Key::Up, kShift)}},
      {"Alt+Right", "\x1b[1;3C", {key(Key::Right, kAlt)}},
      {"Ctrl+Left", "\x1b[1;5D", {key(Key::Left, kCtrl)}},
      {"Ctrl+Shift+Home", "\x1b[1;6H", {key(Key::Home, Modifiers{true, false, true})}},
      {"Meta counts as Alt", "\x1b[1;9A", {key(Key::Up, kAlt)}},
      {"Ctrl+F1 CSI", "\x1b[1;5P", {key(Key::F1, kCtrl)}},
      {"Ctrl+F4 CSI", "\x1b[1;5S", {key(Key::F4, kCtrl)}},
      {"Ctrl+F4 SS3", "\x1bO5S", {key(Key::F4, kCtrl)}},
      {"Ctrl+F5", "\x1b[15;5~", {key(Key::F5, kCtrl)}},
      {"Shift+F12", "\x1b[24;2~", {key(Key::F12, kShift)}},
      {"Ctrl+Delete", "\x1b[3;5~", {key(Key::Delete, kCtrl)}},
      {"rxvt Shift+Insert", "\x1b[2$", {key(Key::Insert, kShift)}},
      {"rxvt Ctrl+F1", "\x1b[11^", {key(Key::F1, kCtrl)}},
      {"rxvt Shift+Up", "\x1b[a", {key(Key::Up, kShift)}},
      {"rxvt Ctrl+Left", "\x1bOd", {key(Key::Left, kCtrl)}},
      {"modifyOtherKeys Ctrl+Tab", "\x1b[27;5;9~", {key(Key::Tab, kCtrl)}},
      {"CSI u Ctrl+a", "\x1b[97;5u", {ch('a', kCtrl)}},
  });
}

// ESC directly before a key means Alt, with letters lower-cased. '[' and 'O' also open sequences,
// so after ESC they can be told as Alt keys only once the timeout has passed. A second ESC is not
// taken as Alt+Esc: the first becomes a key, and the second may still open a sequence.
TEST(InputDecoder, AltAsEscPrefix) {
  check_table({
      {"Alt+x", "\x1bx", {ch('x', kAlt)}},
      {"Alt+Shift+X is lower-cased", "\x1bX", {ch('x', kAlt)}},
      {"Alt+digit",
       "\x1b"
       "5",
       {ch('5', kAlt)}},
      {"Alt+minus", "\x1b-", {ch('-', kAlt)}},
      {"Alt+Backspace", "\x1b\x7f", {key(Key::Backspace, kAlt)}},
      {"Alt+Enter", "\x1b\r", {key(Key::Enter, kAlt)}},
      {"Alt+[ after the timeout", "\x1b[", {ch('[', kAlt)}},
      {"Alt+O after the timeout", "\x1bO", {ch('o', kAlt)}},
      {"Esc Esc", "\x1b\x1b", {key(Key::Escape), key(Key::Escape)}},
      {"Esc before a sequence", "\x1b\x1b[A", {key(Key::Escape), key(Key::Up)}},
      {"ESC TAB is the linux console's Shift+Tab", "\x1b\t", {key(Key::Tab, kShift)}},
  });
}

// Typed text is turned into code-page bytes, and a character the code page lacks gives no event.
// 0xE9 could open a three-byte UTF-8 character, but the 'x' behind it rules that out, so it is
// read as Latin-1 and gives the same 0x82 as the UTF-8 form.
TEST(InputDecoder, TypedTextBeyondAscii) {
  check_table({
      {"UTF-8 e acute", "\xc3\xa9", {ch(0x82)}},
      {"UTF-8 pound", "\xc2\xa3", {ch(0x9C)}},
      {"UTF-8 degree", "\xc2\xb0", {ch(0xF8)}},
      {"UTF-8 micro as Greek mu", "\xce\xbc", {ch(0xE6)}},
      {"not in the code page",
       "a\xe2\x82\xac"
       "b",
       {ch('a'), ch('b')}},
      {"four-byte character dropped", "\xf0\x9f\x98\x80z", {ch('z')}},
      {"Latin-1 byte", "\xe9x", {ch(0x82), ch('x')}},
      {"stray continuation byte", "\x80q", {ch('q')}},
  });
}

// The keys after the garbage matter as much as its absence: they show that dropping stopped at the
// right byte. A control or high byte inside a sequence ends it and is then decoded in its own
// right, so ESC [ 1 ; 5 followed by 0x03 gives just Ctrl+C.
TEST(InputDecoder, GarbageIsDroppedAndDecodingGoesOn) {
  // 203 bytes that would be a cursor key if their length were ignored; the sequence must be
  // dropped as a whole, without its digits being typed.
  const std::string overlong = "\x1b[" + std::string(200, '1') + "A";
  check_table({
      {"unknown tilde key", "\x1b[99~z", {ch('z')}},
      {"device attributes reply", "\x1b[?1;2cz", {ch('z')}},
      {"unknown final", "\x1b[5yz", {ch('z')}},
      {"unknown final without parameters", "\x1b[yz", {ch('z')}},
      {"unknown SS3", "\x1bOZz", {ch('z')}},
      {"overlong sequence", overlong + "z", {ch('z')}},
      {"overlong sequence cut by a control byte",
       overlong.substr(0, 100) + "\rz",
       {key(Key::Enter), ch('z')}},
      {"control byte inside a sequence", "\x1b[1;5\x03", {ch('c', kCtrl)}},
      {"high byte inside a sequence", "\x1b[1\xc3\xa9", {ch(0x82)}},
      {"linux prefix with a bad letter", "\x1b[[Zq", {ch('Z'), ch('q')}},
      {"SGR mouse with two numbers", "\x1b[<0;1Mz", {ch('z')}},
      {"huge numbers", "\x1b[<0;99999999999;3Mz", {ch('z')}},
  });
}

// Between the markers nothing is a key: control bytes and escape sequences stay in the text as
// they came, and only the character set is converted. An ESC right before the end marker belongs
// to the text, so the search for the marker has to start afresh at the second ESC. An empty paste
// is still an event.
TEST(InputDecoder, BracketedPasteIsOneEvent) {
  check_table({
      {"plain text", "\x1b[200~12.5 km\x1b[201~", {paste("12.5 km")}},
      {"keys around it", "x\x1b[200~y\x1b[201~z", {ch('x'), paste("y"), ch('z')}},
      {"line ends, tabs and Backspace are kept for the receiver",
       "\x1b[200~1\r\n2\t\x7f\x08\x1b[201~",
       {paste("1\r\n2\t\x7f\x08")}},
      {"escape sequences inside are text, not keys",
       "\x1b[200~a\x1b[Ab\x1b\x1b[201~",
       {paste("a\x1b[Ab\x1b")}},
      // Else its digits would be typed: 1, 200 and 2 give 12002.
      {"a start marker inside is dropped whole", "\x1b[200~1\x1b[200~2\x1b[201~", {paste("12")}},
      {"start markers only", "\x1b[200~\x1b[200~\x1b[200~\x1b[201~", {paste("")}},
      {"an almost start marker is text", "\x1b[200~\x1b[200$\x1b[201~", {paste("\x1b[200$")}},
      {"an almost end marker is text", "\x1b[200~\x1b[201$\x1b[201~", {paste("\x1b[201$")}},
      {"UTF-8 becomes the code page; what it lacks is left out",
       "\x1b[200~\xc3\xa9\xe2\x82\xac\xc2\xb0\x1b[201~",
       {paste("\x82\xf8")}},
      {"empty", "\x1b[200~\x1b[201~", {paste("")}},
      {"a stray end marker is dropped", "\x1b[201~q", {ch('q')}},
  });
}

// The limit is a second without a byte of the paste, however long the paste has taken.
TEST(InputDecoder, APasteEndsAfterOneSecondWithoutAByteOfIt) {
  // The times below are built on this limit, so a changed limit stops the test here instead of
  // failing in confusing places.
  ASSERT_EQ(InputDecoder::kPasteTimeoutMs, 1000);
  InputDecoder d;
  d.feed("\x1b[200~ab", 100);
  // Restarts the wait, as the bytes at 1600 do again. Counted from the start at 100, the paste
  // would have ended at 1100; counted from its last byte, it ends at 2600.
  d.feed("c", 900);
  d.feed("\x1b[20", 1600);  // the start of a marker is held back
  EXPECT_EQ(d.next(1600), std::nullopt);
  EXPECT_EQ(d.timeout_ms(1600), 1000);
  // One millisecond before the limit there is still no paste.
  EXPECT_EQ(d.next(2599), std::nullopt);
  // No marker came: the held-back bytes were pasted text too.
  EXPECT_EQ(d.next(2600), std::optional<Event>(paste("abc\x1b[20")));
  // -1 means that nothing is waiting, so the caller may sleep without a limit.
  EXPECT_EQ(d.timeout_ms(2600), -1);
}

// A paste held up on its way past its limit: what comes after the pause up to its end marker is
// pasted as well, so its line end is no Enter; after the marker keys are keys again.
TEST(InputDecoder, TheRestOfAPasteAfterThePauseIsPastedTooAndItsLineEndIsNoEnter) {
  InputDecoder d;
  d.feed("\x1b[200~12", 0);
  // The pause ends the first paste, but the decoder still remembers that no end marker has come.
  EXPECT_EQ(drain(d, 1000), std::vector<Event>{paste("12")});
  d.feed("34\r", 1500);
  // Arrives 700 ms after the bytes before it, within the limit, so both reads join into one paste
  // that the marker closes. The '7' fed next is typed.
  d.feed("56\r\x1b[201~", 2200);
  d.feed("7\r", 2300);
  const auto got = drain(d, 2300);
  EXPECT_EQ(got, (std::vector<Event>{paste("34\r56\r"), ch('7'), key(Key::Enter)}))
      << describe(got);
  // The late end marker alone adds no paste.
  d.feed("\x1b[200~8", 3000);
  EXPECT_EQ(drain(d, 4000), std::vector<Event>{paste("8")});
  // Nothing stands between the pause and the marker, so an empty paste here would be an invented
  // one. The '9' in the same read must already be a key.
  d.feed("\x1b[201~9", 4500);
  EXPECT_EQ(drain(d, 4500), std::vector<Event>{ch('9')});
}

// A terminal that never sends the end marker: the first bytes after the pause are taken as the
// paste's rest, up to the next pause; then keys are keys again.
TEST(InputDecoder, WithoutAnEndMarkerKeysAreKeysAgainAfterTheSecondPause) {
  InputDecoder d;
  d.feed("\x1b[200~12", 0);
  EXPECT_EQ(drain(d, 1000), std::vector<Event>{paste("12")});
  d.feed("3\r", 5000);
  // The late bytes wait a full second of their own, from 5000 to 6000, because an end marker could
  // still follow.
  EXPECT_EQ(drain(d, 5999), std::vector<Event>{});
  EXPECT_EQ(drain(d, 6000), std::vector<Event>{paste("3\r")});
  // The second pause closed the paste for good, so this '\r' is Enter again, at once. Without
  // that, a lost end marker would turn typing into pastes from then on.
  d.feed("4\r", 7000);
  const auto got = drain(d, 7000);
  EXPECT_EQ(got, (std::vector<Event>{ch('4'), key(Key::Enter)})) << describe(got);
}

TEST(InputDecoder, PasteEndsAtOneMegabyteAndItsRestIsDropped) {
  ASSERT_EQ(InputDecoder::kMaxPasteBytes, std::size_t{1} << 20);
  // 10000 bytes over the limit. The surplus must neither be typed as keys nor come as a second
  // paste, and the end marker behind it must still be recognised, or the 'z' would be lost.
  const std::string body(InputDecoder::kMaxPasteBytes + 10000, 'x');
  const std::string bytes = "\x1b[200~" + body + "\x1b[201~z";
  InputDecoder d;
  std::vector<Event> got;
  // In reads of the size the terminal reads, as it arrives.
  for (std::size_t pos = 0; pos < bytes.size(); pos += 4096) {
    d.feed(std::string_view(bytes).substr(pos, 4096), 0);
    for (const Event& ev : drain(d, 0)) got.push_back(ev);
  }
  // Guards the indexing below. The description is cut to 200 characters because the paste in it is
  // a megabyte long.
  ASSERT_EQ(got.size(), 2u) << describe(got).substr(0, 200);
  const auto* p = std::get_if<PasteEvent>(&got[0]);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->text, std::string(InputDecoder::kMaxPasteBytes, 'x'));
  EXPECT_EQ(got[1], ch('z'));
}

// The first number is a sum: the button in the low two bits, 4 for Shift, 8 for Alt, 16 for Ctrl,
// 32 for movement and 64 for the wheel. So 80 is 64 + 16, Ctrl with wheel up, and 35 is 32 + 3,
// movement with no button held, which gives no event. Final M is a press and m a release. "10;5"
// is column and row from 1, hence row 4, column 9.
TEST(InputDecoder, SgrMouse) {
  check_table({
      {"left press", "\x1b[<0;10;5M", {mouse(MouseAction::Press, 0, 4, 9)}},
      {"left release", "\x1b[<0;10;5m", {mouse(MouseAction::Release, 0, 4, 9)}},
      {"right press at the corner", "\x1b[<2;1;1M", {mouse(MouseAction::Press, 2, 0, 0)}},
      {"middle press", "\x1b[<1;3;3M", {mouse(MouseAction::Press, 1, 2, 2)}},
      {"drag", "\x1b[<32;11;5M", {mouse(MouseAction::Drag, 0, 4, 10)}},
      {"wheel up", "\x1b[<64;3;4M", {mouse(MouseAction::WheelUp, 0, 3, 2)}},
      {"wheel down", "\x1b[<65;3;4M", {mouse(MouseAction::WheelDown, 0, 3, 2)}},
      {"shift", "\x1b[<4;2;2M", {mouse(MouseAction::Press, 0, 1, 1, kShift)}},
      {"alt", "\x1b[<8;2;2M", {mouse(MouseAction::Press, 0, 1, 1, kAlt)}},
      {"ctrl", "\x1b[<16;2;2M", {mouse(MouseAction::Press, 0, 1, 1, kCtrl)}},
      {"ctrl wheel", "\x1b[<80;2;2M", {mouse(MouseAction::WheelUp, 0, 1, 1, kCtrl)}},
      {"far coordinates", "\x1b[<0;300;200M", {mouse(MouseAction::Press, 0, 199, 299)}},
      {"hover without a button", "\x1b[<35;5;5M", {}},
      {"zero coordinate", "\x1b[<0;0;5M", {}},
      {"horizontal wheel", "\x1b[<66;5;5M", {}},
  });
}

// An X10 release sends button number 3 whichever button went up, so the decoder has to remember
// the last press: after a press of button 2 the release is reported for 2. A coordinate byte below
// 32 voids the report, but all its bytes are still consumed, leaving just the 'z'.
TEST(InputDecoder, X10MouseFallback) {
  check_table({
      {"press", x10(0, 10, 5), {mouse(MouseAction::Press, 0, 4, 9)}},
      {"release takes the pressed button",
       x10(2, 1, 1) + x10(3, 2, 1),
       {mouse(MouseAction::Press, 2, 0, 0), mouse(MouseAction::Release, 2, 0, 1)}},
      {"drag", x10(32, 4, 4), {mouse(MouseAction::Drag, 0, 3, 3)}},
      {"wheel down", x10(65, 4, 4), {mouse(MouseAction::WheelDown, 0, 3, 3)}},
      {"ctrl press", x10(16, 4, 4), {mouse(MouseAction::Press, 0, 3, 3, kCtrl)}},
      {"coordinate byte below the origin", std::string("\x1b[M  \x10") + "z", {ch('z')}},
  });
}

// A read may end in the middle of a sequence, and the decoder must then hold the bytes back
// without guessing. Decoding the input in one piece gives the expected events.
TEST(InputDecoder, SequencesSplitAnywhereGiveTheSameEvents) {
  const std::vector<std::string> inputs = {
      "\x1b[1;5S",
      "\x1bO5S",
      "\x1b[15;5~",
      "\x1b[<64;3;4M",
      "\x1b[<0;10;5mq",
      x10(0, 10, 5),
      "\x1b[[C",
      "\x1bx",
      "\xc3\xa9",
      "a\x1b[Ab",
      "\x1b\t",
      // Both markers split anywhere, and escape bytes in the paste that look like an end marker.
      "a\x1b[200~1\x1b[A\x1b[20\x1b[201\x1b\xc3\xa9\x1b[201~b",
      // A start marker inside a paste, split anywhere too.
      "\x1b[200~1\x1b[200~2\x1b[200\x1b[201~z",
  };
  for (const std::string& input : inputs) {
    const auto whole = decode(input);
    // Without this, an input that decodes to nothing would agree with its split forms and prove
    // nothing.
    ASSERT_FALSE(whole.empty());
    for (std::size_t split = 1; split < input.size(); ++split) {
      SCOPED_TRACE(describe(whole) + " split at " + std::to_string(split));
      InputDecoder d;
      d.feed(input.substr(0, split), 0);
      // Draining between the halves gives the decoder the chance to decide too early. The halves
      // come 2 ms apart, well within the escape timeout, so even a split right after ESC must
      // wait.
      std::vector<Event> got = drain(d, 1);
      d.feed(input.substr(split), 2);
      for (const Event& ev : drain(d, 2)) got.push_back(ev);
      // Mouse events are stamped with their arrival, which differs between the two runs; what is
      // compared is the rest of the event.
      for (Event& ev : got) {
        if (auto* m = std::get_if<MouseEvent>(&ev)) m->time_ms = 0;
      }
      EXPECT_EQ(got, whole) << describe(got);
    }
    SCOPED_TRACE("one byte per read");
    InputDecoder d;
    std::vector<Event> got;
    for (const char c : input) {
      // The bytes share one arrival time and no later drain follows, so nothing may depend on a
      // timeout to come out.
      d.feed(std::string_view(&c, 1), 5);
      for (const Event& ev : drain(d, 5)) got.push_back(ev);
    }
    for (Event& ev : got) {
      if (auto* m = std::get_if<MouseEvent>(&ev)) m->time_ms = 0;
    }
    EXPECT_EQ(got, whole) << describe(got);
  }
}

TEST(InputDecoder, LoneEscWaitsForItsTimeout) {
  // Tests below add small offsets such as 5 or 10 ms to this timeout or take them away, and they
  // need it to stay in this range.
  EXPECT_GE(InputDecoder::kEscapeTimeoutMs, 25);
  EXPECT_LE(InputDecoder::kEscapeTimeoutMs, 50);
  InputDecoder d;
  EXPECT_EQ(d.timeout_ms(0), -1);
  d.feed("\x1b", 100);
  EXPECT_EQ(d.next(100), std::nullopt);
  EXPECT_EQ(d.timeout_ms(100), InputDecoder::kEscapeTimeoutMs);
  // The remaining wait counts from the arrival of the ESC at 100, not from the last question, so
  // ten milliseconds later it is ten shorter.
  EXPECT_EQ(d.timeout_ms(110), InputDecoder::kEscapeTimeoutMs - 10);
  EXPECT_EQ(d.next(100 + InputDecoder::kEscapeTimeoutMs - 1), std::nullopt);
  // The limit itself counts as expired; one millisecond earlier, above, it did not.
  EXPECT_EQ(d.next(100 + InputDecoder::kEscapeTimeoutMs), std::optional<Event>(key(Key::Escape)));
  EXPECT_EQ(d.timeout_ms(1000), -1);
  EXPECT_EQ(d.next(1000), std::nullopt);
}

TEST(InputDecoder, AltKeyVersusEscThenKey) {
  {
    SCOPED_TRACE("x follows within the timeout");
    InputDecoder d;
    d.feed("\x1b", 0);
    d.feed("x", InputDecoder::kEscapeTimeoutMs - 5);
    // The ESC was still waiting when 'x' came, so the two make one key.
    EXPECT_EQ(drain(d, InputDecoder::kEscapeTimeoutMs - 5), std::vector<Event>{ch('x', kAlt)});
  }
  {
    SCOPED_TRACE("x follows after the timeout, without next() in between");
    InputDecoder d;
    d.feed("\x1b", 0);
    // The age of the ESC is judged by the arrival times, not by when next() is called. A busy
    // caller that feeds both bytes before asking must still get two keys.
    d.feed("x", InputDecoder::kEscapeTimeoutMs + 5);
    const auto got = drain(d, InputDecoder::kEscapeTimeoutMs + 5);
    EXPECT_EQ(got, (std::vector<Event>{key(Key::Escape), ch('x')})) << describe(got);
  }
  {
    SCOPED_TRACE("an arrow key split after its ESC, arriving late");
    InputDecoder d;
    d.feed("\x1b", 0);
    // Taking the event settles the ESC for good; a later '[' cannot call it back to form an arrow
    // key.
    EXPECT_EQ(d.next(InputDecoder::kEscapeTimeoutMs), std::optional<Event>(key(Key::Escape)));
    d.feed("[A", 200);
    // The rest of the sequence is plain text by now.
    EXPECT_EQ(drain(d, 200), (std::vector<Event>{ch('['), ch('A')}));
  }
}

TEST(InputDecoder, ReadyEventsNeedNoWaitAndMouseIsStampedWithArrival) {
  InputDecoder d;
  // A whole mouse report followed by a lone ESC: one event is ready while other bytes still wait.
  d.feed("\x1b[<0;2;3M\x1b", 77);
  // The ready event goes before the ESC's wait: 0 tells the caller not to sleep. Once it is taken,
  // the timeout is that of the ESC.
  EXPECT_EQ(d.timeout_ms(77), 0);
  const auto first = d.next(77);
  ASSERT_TRUE(first.has_value());
  const auto* m = std::get_if<MouseEvent>(&*first);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->time_ms, 77u);
  EXPECT_GT(d.timeout_ms(77), 0);
}

// A caller leaves the clock alone while awaits_time() is false, so it must hold whenever the
// next answer depends on the time.
TEST(InputDecoder, AwaitsTimeExactlyWhileBytesWaitForTheirEnd) {
  // Events that are complete but not yet taken do not count as waiting, because their answer is
  // the same at any time. Half a UTF-8 character does count, like an unfinished sequence.
  const struct {
    std::string name;
    std::string bytes;
    bool awaits;
  } cases[] = {
      {"nothing fed", "", false},
      {"whole keys, not yet taken", "ab\x1b[A", false},
      {"lone ESC", "\x1b", true},
      {"half a CSI sequence", "a\x1b[1;", true},
      {"half a UTF-8 character", "\xc3", true},
      {"paste without its end marker", "\x1b[200~text", true},
      {"whole paste", "\x1b[200~text\x1b[201~", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InputDecoder d;
    // Leaves the first case's decoder untouched, so it shows the state before any feed rather than
    // after an empty one.
    if (!c.bytes.empty()) d.feed(c.bytes, 10);
    EXPECT_EQ(d.awaits_time(), c.awaits);
  }
  // The flag must also fall when a timeout, and not further bytes, settles what was waiting;
  // otherwise the caller would go on reading the clock for nothing.
  InputDecoder d;
  d.feed("\x1b", 0);
  ASSERT_EQ(d.next(InputDecoder::kEscapeTimeoutMs), std::optional<Event>(key(Key::Escape)));
  EXPECT_FALSE(d.awaits_time()) << "the ESC resolved by its timeout";
}

TEST(InputDecoder, EventsArrivingWhileOthersWaitKeepTheirOrder) {
  InputDecoder d;
  d.feed("ab", 0);
  EXPECT_EQ(d.next(0), std::optional<Event>(ch('a')));
  // Fed while 'b' is still queued, so the new events must line up behind it.
  d.feed("c\x1b[B", 1);
  EXPECT_EQ(d.next(1), std::optional<Event>(ch('b')));
  d.feed("d", 2);
  const auto rest = drain(d, 2);
  EXPECT_EQ(rest, (std::vector<Event>{ch('c'), key(Key::Down), ch('d')})) << describe(rest);
  // The queue was emptied just before, so this checks that it starts over cleanly, without
  // repeating or skipping an event.
  d.feed("e", 3);
  EXPECT_EQ(drain(d, 3), std::vector<Event>{ch('e')}) << "after the queue ran empty";
}

TEST(InputDecoder, GarbageStreamKeepsTheBufferBounded) {
  // An endless CSI without a final byte must neither hang nor grow the decoder.
  InputDecoder d;
  d.feed("\x1b[", 0);
  // 2000 bytes, one millisecond apart and without a next() in between, so no timeout steps in to
  // end the sequence.
  for (int i = 0; i < 1000; ++i) d.feed("1;", static_cast<std::uint64_t>(i));
  // The new ESC cuts off the endless sequence and starts one of its own.
  d.feed("\x1b[A", 1000);
  std::vector<Event> got = drain(d, 5000);
  ASSERT_FALSE(got.empty());
  // Exactly one event: none of the digits and semicolons may come out as typed text.
  EXPECT_EQ(got, std::vector<Event>{key(Key::Up)}) << describe(got);
}

}  // namespace
}  // namespace tk
