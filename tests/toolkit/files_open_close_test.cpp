/*
 * Exercises how a tk::FileTable hands out, refuses and releases file numbers. The tests open files
 * of a per-test temporary directory, and a few devices, by number, and error_of turns a raised
 * error into its code, with 0 for none. After a refused or failing call they ask free_file for the
 * lowest unused number, which shows whether a number leaked. Printed output may stay buffered
 * until the number is closed or the table is destroyed, so the bytes are read back from disk only
 * after that.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/unprivileged_user.h"
#include "tests/toolkit/files_temp_dir.h"
#include "toolkit/errors.h"
#include "toolkit/files/files.h"

namespace {

using files_test::error_of;
// Expected when a number is open in the other direction: printing to an input file or reading from
// an output file.
constexpr int kBadFileMode = 54;

class FilesOpenCloseTest : public files_test::TempDirTest {
 protected:
  // Destroyed after TearDown has removed the directory, so a test that checks printed bytes must
  // close the number itself first.
  tk::FileTable files;
};

TEST_F(FilesOpenCloseTest, OpenErrors) {
  const std::string existing = path("existing");
  write_bytes(existing, "1\r\n");
  std::filesystem::create_directory(path("sub"));
  // Nothing holds the other end of this pipe. An ordinary blocking open for reading would wait for
  // a writer, so a mistake here hangs the test instead of failing it.
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0666), 0);
  // Number 7 stays taken through the whole loop. It serves the "in use" cases and, being above 1,
  // leaves 1 as the expected free number.
  files.open_input(7, existing);

  struct Case {
    const char* name;
    std::function<void()> open;
    int error;
  };
  // The same missing directory gives different codes by direction: file not found for input,
  // path/file access for output. The lambdas capture by reference and run inside this test, while
  // the locals still live.
  const std::vector<Case> cases = {
      {"input: missing file", [&] { files.open_input(1, path("missing")); },
       tk::err::kFileNotFound},
      {"input: missing directory", [&] { files.open_input(1, path("nodir/x")); },
       tk::err::kFileNotFound},
      {"input: empty name", [&] { files.open_input(1, ""); }, tk::err::kFileNotFound},
      {"input: a directory", [&] { files.open_input(1, path("sub")); }, tk::err::kPathFileAccess},
      {"input: a pipe (opening does not wait)", [&] { files.open_input(1, path("fifo")); },
       tk::err::kPathFileAccess},
      {"input: an endless device", [&] { files.open_input(1, "/dev/zero"); },
       tk::err::kPathFileAccess},
      {"output: a pipe without reader", [&] { files.open_output(1, path("fifo")); },
       tk::err::kPathFileAccess},
      {"input: number in use", [&] { files.open_input(7, existing); }, tk::err::kFileAlreadyOpen},
      {"input: number 0", [&] { files.open_input(0, existing); }, tk::err::kBadFileNumber},
      {"input: number 256", [&] { files.open_input(256, existing); }, tk::err::kBadFileNumber},
      {"input: number -1", [&] { files.open_input(-1, existing); }, tk::err::kBadFileNumber},
      {"output: missing directory", [&] { files.open_output(1, path("nodir/x")); },
       tk::err::kPathFileAccess},
      {"output: a directory", [&] { files.open_output(1, path("sub")); }, tk::err::kPathFileAccess},
      {"output: number in use", [&] { files.open_output(7, path("new")); },
       tk::err::kFileAlreadyOpen},
      {"output: number 0", [&] { files.open_output(0, path("new")); }, tk::err::kBadFileNumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(error_of(c.open), c.error);
    // A failed open takes no number.
    EXPECT_EQ(files.free_file(), 1);
  }
  // Two output cases named this file but were refused for their number, 7 in use and 0 out of
  // range. The number must therefore be checked before the file is created.
  EXPECT_FALSE(std::filesystem::exists(path("new")));
  // The file that was open before is still readable.
  EXPECT_EQ(files.input_int16(7), 1);
}

// open_input_or_error returns as a value the code that open_input raises. Each row is tried both
// ways, so the two paths cannot drift apart.
TEST_F(FilesOpenCloseTest, OpeningWithoutRaisingGivesTheErrorOpeningRaises) {
  const std::string existing = path("existing");
  write_bytes(existing, "5\r\n");
  std::filesystem::create_directory(path("sub"));
  files.open_input(7, existing);
  struct Case {
    int number;
    std::string file;
  };
  const std::vector<Case> cases = {{1, path("missing")}, {1, path("nodir/x")}, {1, path("sub")},
                                   {1, "/dev/zero"},     {7, existing},        {0, existing},
                                   {256, existing}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + " as " + std::to_string(c.number));
    const int raised = error_of([&] { files.open_input(c.number, c.file); });
    // Each row has to fail. If one opened, its number would stay taken and the second attempt
    // would meet another situation.
    ASSERT_NE(raised, 0);
    EXPECT_EQ(files.open_input_or_error(c.number, c.file), raised);
    EXPECT_EQ(files.free_file(), 1);
  }
  // Success is 0 and the number is really open, as the read shows. The file is also open as 7, so
  // one file may be open for input under two numbers.
  EXPECT_EQ(files.open_input_or_error(1, existing), 0);
  EXPECT_EQ(files.input_int16(1), 5);
}

TEST_F(FilesOpenCloseTest, PermissionErrorsAreAccessErrors) {
  const std::string locked = path("locked");
  write_bytes(locked, "1\r\n");
  ::chmod(locked.c_str(), 0);
  // Permission bits do not stop root, so the opens have to run without those rights to be refused
  // at all.
  test_support::as_unprivileged_user(dir_, [&] {
    EXPECT_EQ(error_of([&] { files.open_input(1, locked); }), tk::err::kPathFileAccess);
    EXPECT_EQ(error_of([&] { files.open_output(1, locked); }), tk::err::kPathFileAccess);
    EXPECT_EQ(error_of([&] { files.open_output_replacing(1, locked); }), tk::err::kPathFileAccess);
    EXPECT_EQ(files.free_file(), 1);
  });
  // The refused opens, the replacing one included, left no additional entry in the directory.
  EXPECT_EQ(entries(), std::vector<std::string>{"locked"});
  EXPECT_EQ(read_bytes(locked), "1\r\n");
}

TEST_F(FilesOpenCloseTest, FreeFileIsTheLowestUnusedNumber) {
  const std::string file = path("f");
  write_bytes(file, "");
  EXPECT_EQ(files.free_file(), 1);
  // One empty file serves all the numbers, since input may open it repeatedly and nothing is read.
  // Afterwards no number is left and free_file raises instead of returning one.
  for (int n = 1; n <= tk::FileTable::kMaxFiles; ++n) files.open_input(n, file);
  EXPECT_EQ(error_of([&] { files.free_file(); }), tk::err::kTooManyFiles);
  // 200 is released before 3, so the answer 3 below shows that the lowest number is chosen, not
  // the one released first.
  files.close(200);
  files.close(3);
  EXPECT_EQ(files.free_file(), 3);
  files.close_all();
  EXPECT_EQ(files.free_file(), 1);
}

TEST_F(FilesOpenCloseTest, ClosingANumberThatIsNotOpenIsNoError) {
  // Closing is more lenient than opening: 0, -1 and 256 raise a bad file number when opened, but
  // closing them does nothing.
  for (int n : {1, 255, 0, -1, 256}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(error_of([&] { files.close(n); }), 0);
  }
  files.open_output(1, path("f"));
  files.close(1);
  EXPECT_EQ(error_of([&] { files.close(1); }), 0);
}

TEST_F(FilesOpenCloseTest, WrongModeAndUnopenedNumbers) {
  write_bytes(path("in"), "1\r\n");
  files.open_input(1, path("in"));
  files.open_output(2, path("out"));
  // A number that is open the wrong way gives the mode error. One that is not open, such as 3, or
  // is out of range, such as 0, gives the bad number error.
  EXPECT_EQ(error_of([&] { files.print_number(1, 5); }), kBadFileMode);
  EXPECT_EQ(error_of([&] { files.input_int16(2); }), kBadFileMode);
  EXPECT_EQ(error_of([&] { files.print_number(3, 5); }), tk::err::kBadFileNumber);
  EXPECT_EQ(error_of([&] { files.input_int16(3); }), tk::err::kBadFileNumber);
  EXPECT_EQ(error_of([&] { files.input_int16(0); }), tk::err::kBadFileNumber);
  files.close_all();
  EXPECT_EQ(read_bytes(path("out")), "");
  EXPECT_EQ(read_bytes(path("in")), "1\r\n");
}

TEST_F(FilesOpenCloseTest, OutputTruncatesAndCloseAllWritesOut) {
  const std::string file = path("f");
  write_bytes(file, "old content that is longer\r\n");
  files.open_output(4, file);
  // A positive number is printed with a blank on each side and a CR LF, so 3 becomes " 3 \r\n".
  files.print_number(4, 3);
  files.close_all();
  EXPECT_EQ(read_bytes(file), " 3 \r\n");
  EXPECT_EQ(files.free_file(), 1);
}

TEST_F(FilesOpenCloseTest, DestructionWritesOut) {
  const std::string file = path("f");
  {
    // A table of its own in an inner scope: its destructor runs before the file is read, and no
    // close is called.
    tk::FileTable table;
    table.open_output(1, file);
    table.print_number(1, 12);
  }
  EXPECT_EQ(read_bytes(file), " 12 \r\n");
}

TEST_F(FilesOpenCloseTest, DiskFullAtCloseIsRaisedOnceAndTheNumberIsReleased) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  files.open_output(1, "/dev/full");
  // /dev/full accepts the open and fails writes for lack of space. This short line stays in the
  // buffer, so printing raises nothing and the error appears at the close.
  files.print_number(1, 15);
  EXPECT_EQ(error_of([&] { files.close(1); }), tk::err::kDiskFull);
  // The number is released although the close raised, so the second close finds nothing open and
  // reports nothing.
  EXPECT_EQ(files.free_file(), 1);
  EXPECT_EQ(error_of([&] { files.close(1); }), 0);
}

TEST_F(FilesOpenCloseTest, AWriteErrorAlreadyRaisedIsNotRaisedAgainAtClose) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  files.open_output(1, "/dev/full");
  int error = 0;
  // Enough lines to overflow the stream's buffer, so that a write reaches the device.
  for (int i = 0; i < 100000 && error == 0; ++i) {
    // The loop ends at the first error. Each line is " 12345 \r\n", 9 bytes, so the limit of
    // 100000 lines allows up to 900000 bytes for filling the buffer.
    error = error_of([&] { files.print_number(1, 12345); });
  }
  EXPECT_EQ(error, tk::err::kDiskFull);
  // The print has already reported the failure, so the close stays silent but still releases the
  // number.
  EXPECT_EQ(error_of([&] { files.close(1); }), 0);
  EXPECT_EQ(files.free_file(), 1);
}

TEST_F(FilesOpenCloseTest, CloseAllNeverThrows) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  // The failing file has the lower number. If closing went upwards and stopped at the failure, the
  // line printed to number 2 would be missing below.
  files.open_output(1, "/dev/full");
  files.print_number(1, 15);
  files.open_output(2, path("f"));
  files.print_number(2, 1);
  files.close_all();
  EXPECT_EQ(read_bytes(path("f")), " 1 \r\n");
  EXPECT_EQ(files.free_file(), 1);
}

}  // namespace
