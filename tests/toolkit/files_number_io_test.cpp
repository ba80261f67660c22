/*
 * Pins down the text form of numbers in files: the exact bytes that printing writes, how reading
 * cuts a file into items, and how an item is rounded to 16 bits. The file tests share a fixture
 * with a temporary directory and one file table, and work on file number 1, closing it before the
 * bytes are checked or another file is opened. Raw byte helpers stand on the opposite side of each
 * test, so a mistake made alike in writing and reading cannot cancel out. Raised errors are caught
 * and compared as codes, 0 meaning none.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/toolkit/files_temp_dir.h"
#include "toolkit/draw/screen_elements.h"
#include "toolkit/errors.h"
#include "toolkit/files/files.h"

namespace {

using files_test::error_of;

class FilesNumberIoTest : public files_test::TempDirTest {
 protected:
  // Googletest builds a new fixture for each test, so no open file carries over from one test to
  // the next.
  tk::FileTable files;
};

TEST_F(FilesNumberIoTest, InitialSchemeWritesTheNinetyNineByteFile) {
  const std::string file = path("kestconv.ini");
  tk::ScreenElements elements;
  files.open_output(1, file);
  // Eighteen scheme values and the 0 printed after them make the 19 lines expected below.
  for (int i = 0; i < 18; ++i) files.print_number(1, elements.get(static_cast<std::int16_t>(i)));
  files.print_number(1, 0);
  files.close(1);

  // Each line is a sign place (space or minus), the digits, a space, then CR LF: 15 becomes 20 31
  // 35 20 0D 0A.
  const std::string expected =
      "\x20\x31\x35\x20\x0D\x0A"
      "\x20\x37\x20\x0D\x0A"
      "\x20\x30\x20\x0D\x0A"
      "\x2D\x31\x20\x0D\x0A"
      "\x20\x30\x20\x0D\x0A"
      "\x20\x30\x20\x0D\x0A"
      "\x20\x37\x20\x0D\x0A"
      "\x20\x31\x37\x36\x20\x0D\x0A"
      "\x20\x38\x20\x0D\x0A"
      "\x20\x37\x20\x0D\x0A"
      "\x20\x30\x20\x0D\x0A"
      "\x20\x30\x20\x0D\x0A"
      "\x20\x37\x20\x0D\x0A"
      "\x20\x37\x20\x0D\x0A"
      "\x20\x30\x20\x0D\x0A"
      "\x2D\x31\x20\x0D\x0A"
      "\x20\x30\x20\x0D\x0A"
      "\x20\x31\x35\x20\x0D\x0A"
      "\x20\x30\x20\x0D\x0A";
  // Checks the table itself before it is used: 16 lines of 5 bytes, two of 6 and one of 7 give 80
  // + 12 + 7 = 99.
  ASSERT_EQ(expected.size(), 99u);
  EXPECT_EQ(read_bytes(file), expected);
}

TEST_F(FilesNumberIoTest, PrintNumberUsesThePlainNumberText) {
  const std::string file = path("numbers");
  files.open_output(1, file);
  // Covers both 16-bit limits and fractions; 0.25 must come out without a zero before the point.
  for (double v : {-32768.0, 32767.0, -2.5, 0.25}) files.print_number(1, v);
  files.close(1);
  EXPECT_EQ(read_bytes(file), "-32768 \r\n 32767 \r\n-2.5 \r\n .25 \r\n");
}

// One expected result of input_int16: a value, or the error it raises.
struct Item {
  // Compared only when error is 0, so the 0 that E puts here is a filler.
  int value;
  int error;
};
Item V(int v) {
  return {v, 0};
}
Item E(int code) {
  return {0, code};
}

TEST_F(FilesNumberIoTest, ReaderSplitsItemsAndConvertsThemTo16Bits) {
  struct Case {
    std::string name;
    std::string bytes;
    std::vector<Item> items;  // read in order; reading stops after the first 62
  };
  const Item past_end = E(tk::err::kInputPastEnd);
  const Item overflow = E(tk::err::kOverflow);
  // Blanks after a number and the line end behind them close one item, so "7 \r\n\r\n" gives 7,
  // then 0 for the empty line. In the NUL row the literal is split because "\02" would be read as
  // one octal escape, and the length 7 is passed because a plain C string would stop at the first
  // NUL.
  const std::vector<Case> cases = {
      {"number line as written", "15 \r\n", {V(15), past_end}},
      {"without spaces", "15\r\n", {V(15), past_end}},
      {"negative as written", "-1 \r\n", {V(-1), past_end}},
      {"no final line end", "15", {V(15), past_end}},
      {"spaces around commas", "  7  ,  8 \r\n", {V(7), V(8), past_end}},
      {"19 on one line",
       "15,7,0,-1,0,0,7,176,8,7,0,0,7,7,0,-1,0,15,0\r\n",
       {V(15), V(7), V(0), V(-1), V(0), V(0),  V(7), V(176), V(8), V(7),
        V(0),  V(0), V(7), V(7),  V(0), V(-1), V(0), V(15),  V(0), past_end}},
      {"a space separates items", "12 34\r\n", {V(12), V(34), past_end}},
      {"letters after the spaces start an item", "5 x\r\n", {V(5), V(0), past_end}},
      {"empty item between commas", "1,,2", {V(1), V(0), V(2), past_end}},
      {"blank line reads 0", "\r\n5\r\n", {V(0), V(5), past_end}},
      {"line of spaces reads 0", "   \r\n", {V(0), past_end}},
      {"empty line after a number", "7 \r\n\r\n", {V(7), V(0), past_end}},
      {"letters read 0", "abc\r\n", {V(0), past_end}},
      {"halves to even",
       "2.5\r\n3.5\r\n-2.5\r\n-3.5\r\n0.5\r\n",
       {V(2), V(4), V(-2), V(-4), V(0), past_end}},
      {"fractions to nearest", "2.4999\r\n2.5001\r\n-0.7\r\n", {V(2), V(3), V(-1), past_end}},
      {"16-bit limits", "32767\r\n-32768\r\n-32768.5\r\n", {V(32767), V(-32768), V(-32768)}},
      {"32768 overflows, the next item follows", "32768\r\n7\r\n", {overflow, V(7), past_end}},
      {"-32769 overflows", "-32769\r\n", {overflow, past_end}},
      {"32767.5 rounds out of range", "32767.5\r\n", {overflow}},
      {"beyond double overflows", "1D+400\r\n3\r\n", {overflow, V(3), past_end}},
      {"exponent form", "1.5E2\r\n", {V(150), past_end}},
      {"empty file", "", {past_end}},
      {"only spaces", "   ", {past_end}},
      {"bare LF lines", "1\n2\n\n3", {V(1), V(2), V(0), V(3), past_end}},
      {"bare CR ends a line", "1\r2", {V(1), V(2), past_end}},
      {"leading tab is a blank", "\t7\r\n", {V(7), past_end}},
      {"NUL bytes end the number",
       std::string("1\0\0"
                   "2\r\n9",
                   7),
       {V(1), V(9), past_end}},
      {"long number line", std::string(100000, '9') + "\r\n3", {overflow, V(3), past_end}},
      {"only the first 128 characters count",
       std::string(100000, '0') + "4\r\n5",
       {V(0), V(5), past_end}},
      {"many leading tabs", std::string(1000, '\t') + "6\r\n", {V(6), past_end}},
      {"long run of spaces before a comma",
       "1" + std::string(100000, ' ') + ",2",
       {V(1), V(2), past_end}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = path("items");
    write_bytes(file, c.bytes);
    files.open_input(1, file);
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      SCOPED_TRACE("item " + std::to_string(i + 1));
      std::int16_t got = 0;
      // An overflow must still use up its item: after 32768 the next call has to return 7.
      const int error = error_of([&] { got = files.input_int16(1); });
      EXPECT_EQ(error, c.items[i].error);
      if (error == 0) {
        EXPECT_EQ(got, c.items[i].value);
      }
      if (error == tk::err::kInputPastEnd) break;
    }
    // The next pass rewrites the same path and opens it under number 1 again.
    files.close(1);
  }
}

TEST_F(FilesNumberIoTest, InputNumberKeepsTheFraction) {
  const std::string file = path("items");
  // D marks an exponent as E does, and the comma separates items within a line.
  write_bytes(file, "-2.5 \r\n1.5D-15,.5\r\n");
  files.open_input(1, file);
  EXPECT_EQ(files.input_number(1), -2.5);
  EXPECT_EQ(files.input_number(1), 1.5e-15);
  EXPECT_EQ(files.input_number(1), 0.5);
  EXPECT_EQ(error_of([&] { files.input_number(1); }), tk::err::kInputPastEnd);
  // The end stays the end.
  EXPECT_EQ(error_of([&] { files.input_number(1); }), tk::err::kInputPastEnd);
}

TEST(FilesToInt16, RoundsHalfToEvenAndRefusesOutOfRange) {
  struct Case {
    double value;
    int expected;  // 99999: overflow
  };
  // The accepted range runs from -32768.5, which rounds to the even -32768, up to but not
  // including 32767.5, which would round to 32768. Infinities and NaN count as overflow too.
  const std::vector<Case> cases = {
      {0.5, 0},
      {1.5, 2},
      {-0.5, 0},
      {-1.5, -2},
      {2.5, 2},
      {-2.5, -2},
      {3.5, 4},
      {32766.5, 32766},
      {-32767.5, -32768},
      {32767.49, 32767},
      {32767.5, 99999},
      {-32768.5, -32768},
      {-32768.51, 99999},
      {1e300, 99999},
      {-1e300, 99999},
      {std::numeric_limits<double>::infinity(), 99999},
      {-std::numeric_limits<double>::infinity(), 99999},
      {std::numeric_limits<double>::quiet_NaN(), 99999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // 99999 lies outside the 16-bit range, so it cannot be mistaken for a real result.
    if (c.expected == 99999) {
      EXPECT_EQ(error_of([&] { tk::to_int16(c.value); }), tk::err::kOverflow);
    } else {
      EXPECT_EQ(tk::to_int16(c.value), c.expected);
    }
  }
}

}  // namespace
