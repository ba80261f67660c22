/*
 * Runs the replacing output mode of FileTable against a real directory: what is printed to a file
 * number stays away from the target until close, which then swaps the new bytes in. Three things
 * are checked from outside: the target's bytes and mode, the directory listing, where a leftover
 * temporary would show up, and free_file(), which returns 1 again once number 1 is released. Write
 * failures are injected through a hook that holds its setting between calls, so it has to be
 * cleared after a test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/unprivileged_user.h"
#include "tests/toolkit/files_temp_dir.h"
#include "toolkit/errors.h"
#include "toolkit/files/file_write_out.h"
#include "toolkit/files/files.h"

namespace {

using files_test::error_of;

class FilesReplacingTest : public files_test::TempDirTest {
 protected:
  void TearDown() override {
    // Zero disarms the hook. A test that ended before its close would otherwise hand the failure
    // to the next test.
    tk::detail::fail_next_write_out_for_testing(0);
    TempDirTest::TearDown();
  }

  static mode_t mode_of(const std::string& file) {
    struct stat st {};
    ::stat(file.c_str(), &st);
    // The mask drops the file type bits, so a regular file gives 0644 and not 0100644. If the file
    // is missing, st stays zeroed and the result 0 matches none of the expected modes.
    return st.st_mode & 07777;
  }

  tk::FileTable files;
};

TEST_F(FilesReplacingTest, TheOldFileStaysUntilCloseThenHoldsExactlyTheNewBytes) {
  const std::string file = path("kestconv.ini");
  write_bytes(file, "old settings\r\n");
  files.open_output_replacing(1, file);
  files.print_number(1, 15);
  files.print_number(1, -1);
  EXPECT_EQ(read_bytes(file), "old settings\r\n");
  files.close(1);
  // A number is printed with a sign place in front and a space behind: 15 becomes " 15 " and -1
  // becomes "-1 ", each ended by CR LF.
  EXPECT_EQ(read_bytes(file), " 15 \r\n-1 \r\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"kestconv.ini"});
  EXPECT_EQ(files.free_file(), 1);
}

TEST_F(FilesReplacingTest, ANewFileGetsTheUsualPermissionsAndAnOldOneKeepsItsOwn) {
  // The mask belongs to the whole process, so it is fixed for the expected value (0666 without 022
  // is 0644) and put back at the end.
  const mode_t old_mask = ::umask(022);
  files.open_output_replacing(1, path("new"));
  files.close(1);
  EXPECT_EQ(mode_of(path("new")), 0644u);

  write_bytes(path("private"), "x");
  ::chmod(path("private").c_str(), 0600);
  // 0600 differs from the 0644 a new file would get here, so the result can only come from the old
  // file.
  files.open_output_replacing(1, path("private"));
  files.close(1);
  EXPECT_EQ(mode_of(path("private")), 0600u);
  ::umask(old_mask);
}

TEST_F(FilesReplacingTest, PathsThatCannotBeWrittenAreRefusedAtOpen) {
  std::filesystem::create_directory(path("sub"));
  EXPECT_EQ(error_of([&] { files.open_output_replacing(1, path("sub")); }),
            tk::err::kPathFileAccess);
  EXPECT_EQ(error_of([&] { files.open_output_replacing(1, path("nodir/x")); }),
            tk::err::kPathFileAccess);
  EXPECT_EQ(files.free_file(), 1);
  EXPECT_EQ(entries(), std::vector<std::string>{"sub"});

  files.open_output_replacing(2, path("a"));
  // The clash is over number 2, not the path: "b" is not open anywhere.
  EXPECT_EQ(error_of([&] { files.open_output_replacing(2, path("b")); }),
            tk::err::kFileAlreadyOpen);
  EXPECT_EQ(error_of([&] { files.open_output_replacing(0, path("b")); }), tk::err::kBadFileNumber);
}

TEST_F(FilesReplacingTest, AReadOnlyFileIsRefusedAndKeptAsItIs) {
  const std::string file = path("kestconv.ini");
  write_bytes(file, "old settings\r\n");
  ::chmod(file.c_str(), 0444);
  // The directory is writable, so only the file's own permission can refuse the write.
  test_support::as_unprivileged_user(dir_, [&] {
    ASSERT_EQ(::access(dir_.c_str(), W_OK), 0);
    // A rename needs write permission on the directory alone, so the refusal must come from
    // looking at the file itself.
    EXPECT_EQ(error_of([&] { files.open_output_replacing(1, file); }), tk::err::kPathFileAccess);
    EXPECT_EQ(files.free_file(), 1);
  });
  EXPECT_EQ(read_bytes(file), "old settings\r\n");
  EXPECT_EQ(mode_of(file), 0444u);
  EXPECT_EQ(entries(), std::vector<std::string>{"kestconv.ini"});
}

TEST_F(FilesReplacingTest, AFailedWriteOutLeavesTheOldFileAndRemovesTheTemporary) {
  struct Case {
    const char* name;
    int errno_value;
    int error;
  };
  const std::vector<Case> cases = {
      {"disk full", ENOSPC, tk::err::kDiskFull},
      {"quota", EDQUOT, tk::err::kDiskFull},
      {"I/O error", EIO, tk::err::kPathFileAccess},
  };
  const std::string file = path("kestconv.ini");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_bytes(file, "old settings\r\n");
    files.open_output_replacing(1, file);
    files.print_number(1, 15);
    // Armed after the print, so that the failure strikes the write-out inside close.
    tk::detail::fail_next_write_out_for_testing(c.errno_value);
    EXPECT_EQ(error_of([&] { files.close(1); }), c.error);
    EXPECT_EQ(read_bytes(file), "old settings\r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"kestconv.ini"});
    // Released: the error is not raised a second time and the number is free again.
    EXPECT_EQ(error_of([&] { files.close(1); }), 0);
    EXPECT_EQ(files.free_file(), 1);
  }
}

TEST_F(FilesReplacingTest, AFailedRenameRemovesTheTemporary) {
  const std::string file = path("target");
  // Nothing exists at the target yet, so open accepts it and the trouble is met only at close.
  files.open_output_replacing(1, file);
  files.print_number(1, 1);
  // The target turns into a non-empty directory, which no rename may replace.
  std::filesystem::create_directory(file);
  write_bytes(file + "/inside", "kept");
  EXPECT_EQ(error_of([&] { files.close(1); }), tk::err::kPathFileAccess);
  EXPECT_EQ(entries(), std::vector<std::string>{"target"});
  EXPECT_EQ(read_bytes(file + "/inside"), "kept");
  EXPECT_EQ(files.free_file(), 1);
}

TEST_F(FilesReplacingTest, ASymbolicLinkStaysAndItsTargetIsReplaced) {
  std::filesystem::create_directory(path("real"));
  const std::string target = path("real/settings");
  write_bytes(target, "old");
  std::filesystem::create_symlink(target, path("link"));
  files.open_output_replacing(1, path("link"));
  files.print_number(1, 7);
  files.close(1);
  // A rename onto the link's own path would have turned it into a regular file.
  EXPECT_TRUE(std::filesystem::is_symlink(path("link")));
  EXPECT_EQ(read_bytes(target), " 7 \r\n");
  EXPECT_EQ(entries(), (std::vector<std::string>{"link", "real"}));
}

TEST_F(FilesReplacingTest, CloseAllCommitsTheReplacement) {
  const std::string file = path("f");
  write_bytes(file, "old");
  files.open_output_replacing(9, file);
  files.print_number(9, 2);
  files.close_all();
  EXPECT_EQ(read_bytes(file), " 2 \r\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"f"});
}

TEST_F(FilesReplacingTest, PlainOutputFailureAtCloseIsRaisedOnce) {
  files.open_output(1, path("plain"));
  files.print_number(1, 3);
  tk::detail::fail_next_write_out_for_testing(ENOSPC);
  EXPECT_EQ(error_of([&] { files.close(1); }), tk::err::kDiskFull);
  // The failed close has already given up the number, so a second one finds nothing to report.
  EXPECT_EQ(error_of([&] { files.close(1); }), 0);
  EXPECT_EQ(files.free_file(), 1);
}

}  // namespace
