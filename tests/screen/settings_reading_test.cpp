// What the settings file does to the scheme when the panel loads at program start.

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/screen/control_panel_session.h"
#include "toolkit/testing/screen_text.h"

namespace screen::testing {
namespace {

// The scheme and wallpaper are what the program should hold after starting with these bytes as its
// settings file.
struct ReadCase {
  const char* name;
  std::string bytes;
  SchemeCopy scheme;
  int wallpaper;
};

// Every value differs from the one at the same place in kInitialScheme, so an element that was not
// taken from the file shows up in the comparison. Element 7 is 177, which matches wallpaper 1 on
// the last line of the file.
constexpr SchemeCopy kCustom = {14, 1, 15, 0, 3, 1, 9, 177, 7, 3, 14, 4, 15, 2, 11, 0, 5, 14};
const std::string kCustomFile =
    number_lines({14, 1, 15, 0, 3, 1, 9, 177, 7, 3, 14, 4, 15, 2, 11, 0, 5, 14, 1});

// The initial scheme with element e replaced.
SchemeCopy initial_with(int e, std::int16_t v) {
  SchemeCopy s = kInitialScheme;
  s[static_cast<std::size_t>(e)] = v;
  return s;
}

struct LineText {
  int line;  // 1-based
  std::string text;
};

// The file with some of its lines replaced.
std::string file_with(const std::string& base, const std::vector<LineText>& replaced) {
  std::string out;
  std::size_t pos = 0;
  for (int line = 1; pos < base.size(); ++line) {
    // Every line of base must end in CR LF, the last one included, because the end of a line is
    // taken as two bytes past the place found.
    const std::size_t end = base.find("\r\n", pos) + 2;
    std::string text = base.substr(pos, end - pos);
    for (const LineText& r : replaced) {
      // The replacement is given without its line end, so an empty text yields an empty line and
      // the line count stays the same.
      if (r.line == line) text = r.text + "\r\n";
    }
    out += text;
    pos = end;
  }
  return out;
}

std::string initial_file_with_line(int n, const std::string& text) {
  return file_with(kInitialFile, {{n, text}});
}

SchemeCopy custom_with(int e, std::int16_t v) {
  SchemeCopy s = kCustom;
  s[static_cast<std::size_t>(e)] = v;
  return s;
}

// Each check builds its own directory and session, so no scheme or open file carries over from one
// case to the next.
class ScreenSettingsReadingTest : public ::testing::Test {
 protected:
  // A fresh program start on a directory holding the file (or nothing, for a null bytes).
  void check(const ReadCase& c) {
    SCOPED_TRACE(c.name);
    // The directory is declared before the session and so outlives it. The file has to be there
    // before start(), which reads it.
    TempDir dir;
    write_bytes(dir.path() / "kestconv.ini", c.bytes);
    Session s(dir.path());
    s.start();
    // A failure here leaves only check(), so the remaining cases of the calling test still run.
    ASSERT_NE(s.panel(), nullptr);
    EXPECT_FALSE(s.panel()->visible());
    EXPECT_EQ(s.scheme(), c.scheme);
    EXPECT_EQ(s.wallpaper().list_index(), c.wallpaper);
    const SettingsState& state = s.panel_module.state();
    // The default copy stays at the initial scheme whatever the file holds, while the cancel copy
    // and the saved wallpaper follow what was loaded.
    EXPECT_EQ(state.default_copy, kInitialScheme);
    EXPECT_EQ(state.cancel_copy, c.scheme);
    EXPECT_EQ(state.saved_wallpaper, c.wallpaper);
    EXPECT_EQ(state.changed, 0);
    // The file number is given back whether the reading ended well or in the fallback.
    EXPECT_EQ(s.app.files().free_file(), 1);
  }
};

TEST_F(ScreenSettingsReadingTest, AppliesWhatTheFileHolds) {
  std::string all_on_one_line;
  for (int v : {14, 1, 15, 0, 3, 1, 9, 177, 7, 3, 14, 4, 15, 2, 11, 0, 5, 14, 1}) {
    all_on_one_line += std::to_string(v) + ",";
  }
  // The last comma gives way to the CR of the line end, so exactly nineteen items remain.
  all_on_one_line.back() = '\r';
  all_on_one_line += "\n";
  SchemeCopy pattern_zero = kInitialScheme;
  pattern_zero[7] = 0;
  const std::vector<ReadCase> cases = {
      {"the file as written", kCustomFile, kCustom, 1},
      {"all nineteen on one line with commas", all_on_one_line, kCustom, 1},
      {"bare numbers, LF line ends, trailing items ignored",
       "14\n1\n15\n0\n3\n1\n9\n177\n7\n3\n14\n4\n15\n2\n11\n0\n5\n14\n1\n99\nxyz\n", kCustom, 1},
      {"blank-separated items on a line",
       "14 1 15 0\r\n3 1 9 177 7\r\n3 14 4 15 2 11 0 5 14\r\n1\r\n", kCustom, 1},
      {"line 19 overrides line 8", file_with(kInitialFile, {{8, " 219 "}, {19, " 3 "}}),
       initial_with(7, 2), 3},
      {"line 19 = -1 keeps line 8", file_with(kInitialFile, {{8, " 219 "}, {19, "-1 "}}),
       initial_with(7, 219), -1},
      {"line 8 = 0 with line 19 = -1 shows the screen copy",
       file_with(kInitialFile, {{8, " 0 "}, {19, "-1 "}}), pattern_zero, -1},
      {"a shadow value of 5 is on", file_with(kCustomFile, {{4, " 5 "}}), custom_with(3, -1), 1},
      {"a three-dimensional value of 0 is off", initial_file_with_line(16, " 0 "),
       initial_with(15, 0), 0},
      {"letters read as 0", initial_file_with_line(1, "abc"), initial_with(0, 0), 0},
      {"an empty line reads as 0", initial_file_with_line(18, ""), initial_with(17, 0), 0},
      {"a fraction rounds half to even", initial_file_with_line(1, " 2.5 "), initial_with(0, 2), 0},
      {"3.5 rounds up", initial_file_with_line(1, "3.5"), initial_with(0, 4), 0},
  };
  for (const ReadCase& c : cases) check(c);
}

TEST_F(ScreenSettingsReadingTest, LettersEverywhereGiveColourZeroAndTheDefaultWallpaper) {
  std::string letters;
  for (int i = 0; i < 19; ++i) letters += "x\r\n";
  // Letters read as 0, which is within range for every line, so this file is accepted and does not
  // fall back.
  SchemeCopy zeros{};
  zeros[7] = 176;  // line 19 = 0 selects "Default" over line 8's screen copy
  check({"letters on every line", letters, zeros, 0});
}

// Every one of these falls back silently: the scheme as it was before the load (here the
// initial one), with the "Default" wallpaper.
TEST_F(ScreenSettingsReadingTest, FallsBackSilentlyOnBadFiles) {
  std::string eighteen = kCustomFile.substr(0, kCustomFile.rfind(" 1 \r\n"));
  std::string binary;
  // A fixed formula gives the same bytes in every run. As 37 is odd, 512 steps produce each byte
  // value exactly twice.
  for (int i = 0; i < 512; ++i) binary.push_back(static_cast<char>((i * 37 + 11) % 256));
  // The numbers lie just outside their limits: colours run from 0 to 15, patterns from 0 to 255,
  // the wallpaper index from -1 to 7 and a 16-bit integer from -32768 to 32767. One bad line is
  // enough to reject the whole file.
  const std::vector<ReadCase> cases = {
      {"empty file", "", kInitialScheme, 0},
      {"eighteen lines undo what they set", eighteen, kInitialScheme, 0},
      {"a colour above 15", initial_file_with_line(10, " 16 "), kInitialScheme, 0},
      {"a colour below 0", initial_file_with_line(2, "-1 "), kInitialScheme, 0},
      {"a pattern above 255", initial_file_with_line(8, " 256 "), kInitialScheme, 0},
      {"a negative pattern", initial_file_with_line(8, "-3 "), kInitialScheme, 0},
      {"wallpaper index 8", initial_file_with_line(19, " 8 "), kInitialScheme, 0},
      {"wallpaper index -2", initial_file_with_line(19, "-2 "), kInitialScheme, 0},
      {"beyond 16 bits", initial_file_with_line(1, " 32768 "), kInitialScheme, 0},
      {"beyond 16 bits below", initial_file_with_line(4, "-32769 "), kInitialScheme, 0},
      {"a huge exponent", initial_file_with_line(5, "1E+300"), kInitialScheme, 0},
      {"binary bytes", binary, kInitialScheme, 0},
      {"nul bytes", std::string(4096, '\0'), kInitialScheme, 0},
      {"a very long line of digits", std::string(1 << 20, '9') + "\r\n", kInitialScheme, 0},
      {"a very long line of blanks", std::string(1 << 20, ' '), kInitialScheme, 0},
      {"only line ends", std::string(10, '\n'), kInitialScheme, 0},
  };
  for (const ReadCase& c : cases) check(c);
}

// Nothing in the file's place can hold up the start or feed it without end: a pipe without a
// writer, and links to devices that never end, fall back as a missing file does.
TEST_F(ScreenSettingsReadingTest, FallsBackWhenTheFileIsMissingOrNoRegularFile) {
  struct Case {
    const char* name;
    // Puts the object under test at the given path before the program starts; the missing case
    // leaves the path empty.
    std::function<void(const std::filesystem::path&)> make;
  };
  const std::vector<Case> cases = {
      {"missing", [](const std::filesystem::path&) {}},
      {"a directory named kestconv.ini",
       [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }},
      {"a pipe without a writer",
       [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
      {"a link to /dev/zero",
       [](const std::filesystem::path& file) {
         std::filesystem::create_symlink("/dev/zero", file);
       }},
      {"a link to /dev/urandom",
       [](const std::filesystem::path& file) {
         std::filesystem::create_symlink("/dev/urandom", file);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    c.make(dir.path() / "kestconv.ini");
    Session s(dir.path());
    // Returning from this call is part of the test, since a blocking open or an endless read would
    // never get past it.
    s.start();
    EXPECT_EQ(s.scheme(), kInitialScheme);
    EXPECT_EQ(s.wallpaper().text(), "Default");
    EXPECT_EQ(s.panel_module.changed(), 0);
    EXPECT_EQ(s.app.files().free_file(), 1);
  }
}

TEST_F(ScreenSettingsReadingTest, AScreenCopyPatternOnANarrowScreenFallsBack) {
  TempDir dir;
  // These are the same bytes that the reading test accepts at the default width, so the fallback
  // comes from the screen width alone.
  write_bytes(dir.path() / "kestconv.ini", file_with(kInitialFile, {{8, " 0 "}, {19, "-1 "}}));
  Session s(dir.path());
  // The width has to be set before start(), because the file is read and checked during it.
  s.app.elements().screen_cols = 40;
  s.start();
  EXPECT_EQ(s.scheme(), kInitialScheme);
  EXPECT_EQ(s.wallpaper().list_index(), 0);
  EXPECT_EQ(s.panel_module.changed(), 0);
}

TEST_F(ScreenSettingsReadingTest, TheSavedPatternIsOnTheDesktopFromTheStart) {
  TempDir dir;
  write_bytes(dir.path() / "kestconv.ini", initial_file_with_line(19, " 7 "));
  Session s(dir.path());
  s.start();
  EXPECT_EQ(s.element(7), 3);
  // The panel is still unseen, and the top left cells of the screen show the desktop filled with
  // character 3.
  EXPECT_EQ(tk::testing::row_text(s.app.frame(), 0, 0, 4), "\x03\x03\x03\x03");
}

TEST_F(ScreenSettingsReadingTest, TheMainWindowTakesTheSavedColoursAtItsLoad) {
  TempDir dir;
  write_bytes(dir.path() / "kestconv.ini", kCustomFile);
  Session s(dir.path());
  s.start();
  tk::Form& main = s.main_window();
  // The units list takes elements 10 and 9 of the custom scheme. The 11 and the 2 below occur only
  // once in that scheme, as elements 14 and 13. No button has been pressed, so the colours were
  // applied during the load.
  EXPECT_EQ(s.form1.units().fore_color(), 14);
  EXPECT_EQ(s.form1.units().back_color(), 3);
  EXPECT_EQ(main.control(forms::form1::kLabel1).fore_color(), 11);
  EXPECT_EQ(s.form1.input().back_color(), 2);
}

}  // namespace
}  // namespace screen::testing
