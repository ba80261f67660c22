// Which files a replacing write may replace: only regular files, through no link but the saving
// user's own, with a single name, to a file of that user's; owner, group and permissions of a
// replaced file stay. Rows that give a file to another user run only as root (as CI does).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/toolkit/files_temp_dir.h"
#include "toolkit/errors.h"
#include "toolkit/files/files.h"

namespace {

namespace fs = std::filesystem;
using files_test::error_of;

// Someone else: no file in the test's directory is theirs until a row gives it to them.
constexpr uid_t kOtherUser = 1000;
constexpr gid_t kOtherGroup = 1000;

class FilesLinksOwnersTest : public files_test::TempDirTest {
 protected:
  // Everything under the directory as lstat sees it: type, owner, group, mode and the contents
  // of files and links, so that "nothing changed" can be checked whole.
  std::map<std::string, std::string> tree() const {
    std::map<std::string, std::string> entries;
    describe(dir_, entries);
    return entries;
  }
  void describe(const fs::path& dir, std::map<std::string, std::string>& entries) const {
    for (const auto& e : fs::directory_iterator(dir)) {
      struct stat st {};
      ::lstat(e.path().c_str(), &st);
      std::string d = std::to_string(st.st_mode) + " " + std::to_string(st.st_uid) + ":" +
                      std::to_string(st.st_gid);
      if (S_ISREG(st.st_mode)) d += " " + read_bytes(e.path().string());
      if (S_ISLNK(st.st_mode)) d += " -> " + fs::read_symlink(e.path()).string();
      entries[e.path().lexically_relative(dir_).string()] = d;
      // Links are not followed, so that a loop of them is only two entries.
      if (S_ISDIR(st.st_mode)) describe(e.path(), entries);
    }
  }

  void link(const std::string& text, const std::string& name) const {
    fs::create_symlink(text, path(name));
  }
  // A second name of the link itself (not of what it leads to), as anyone may make in a shared
  // directory where hard links to others' files are allowed.
  void second_name(const std::string& existing, const std::string& name) const {
    ASSERT_EQ(::linkat(AT_FDCWD, path(existing).c_str(), AT_FDCWD, path(name).c_str(), 0), 0);
  }
  void give_away(const std::string& name) const {
    ASSERT_EQ(::lchown(path(name).c_str(), kOtherUser, kOtherGroup), 0) << name;
  }

  // The settings file as saved, "kestconv.ini" in the directory.
  std::string saved() const { return path("kestconv.ini"); }
  tk::FileTable files;
};

struct LinkCase {
  const char* name;
  bool root_only;  // gives something to another user or makes a device
  std::function<void()> make;
  const char* replaced;  // the file that takes the new contents, or null: refused
};

TEST_F(FilesLinksOwnersTest, OnlyTheUsersOwnLinksToTheUsersOwnRegularFileAreFollowed) {
  const auto settings_elsewhere = [this] {
    fs::create_directory(path("real"));
    write_bytes(path("real/settings"), "old");
  };
  const std::vector<LinkCase> cases = {
      {"a regular file", false, [this] { write_bytes(saved(), "old"); }, "kestconv.ini"},
      {"no file yet", false, [] {}, "kestconv.ini"},
      {"an own link to an own file elsewhere", false,
       [&] {
         settings_elsewhere();
         link("real/settings", "kestconv.ini");
       },
       "real/settings"},
      {"an absolute link", false,
       [&] {
         settings_elsewhere();
         link(path("real/settings"), "kestconv.ini");
       },
       "real/settings"},
      {"a chain of two own links", false,
       [&] {
         settings_elsewhere();
         link("real/settings", "hop");
         link("hop", "kestconv.ini");
       },
       "real/settings"},
      {"an own link through an own linked directory and ..", false,
       [&] {
         settings_elsewhere();
         link("real", "dirlink");
         link("dirlink/../real/./settings", "kestconv.ini");
       },
       "real/settings"},
      {"an own link with a second name", false,
       [&] {
         settings_elsewhere();
         link("real/settings", "elsewhere");
         second_name("elsewhere", "kestconv.ini");
       },
       nullptr},
      {"a chain whose second link has a second name", false,
       [&] {
         settings_elsewhere();
         link("real/settings", "hop");
         second_name("hop", "hop2");
         link("hop", "kestconv.ini");
       },
       nullptr},
      {"a link that leads nowhere", false, [this] { link("nowhere", "kestconv.ini"); }, nullptr},
      {"a link into a missing directory", false,
       [this] { link("missing/settings", "kestconv.ini"); }, nullptr},
      {"a link to a directory", false,
       [&] {
         settings_elsewhere();
         link("real", "kestconv.ini");
       },
       nullptr},
      {"a directory in its place", false, [this] { fs::create_directory(saved()); }, nullptr},
      {"a pipe in its place", false, [this] { ASSERT_EQ(::mkfifo(saved().c_str(), 0644), 0); },
       nullptr},
      {"a link to a pipe", false,
       [this] {
         ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0644), 0);
         link("fifo", "kestconv.ini");
       },
       nullptr},
      {"a loop of links", false,
       [this] {
         link("kestconv.ini", "other");
         link("other", "kestconv.ini");
       },
       nullptr},
      {"an own link to another user's file", true,
       [&] {
         settings_elsewhere();
         give_away("real/settings");
         link("real/settings", "kestconv.ini");
       },
       nullptr},
      {"another user's link to an own file", true,
       [&] {
         settings_elsewhere();
         link("real/settings", "kestconv.ini");
         give_away("kestconv.ini");
       },
       nullptr},
      {"an own link through another user's link", true,
       [&] {
         settings_elsewhere();
         link("real/settings", "hop");
         give_away("hop");
         link("hop", "kestconv.ini");
       },
       nullptr},
      {"an own link through another user's linked directory", true,
       [&] {
         settings_elsewhere();
         link("real", "dirlink");
         give_away("dirlink");
         link("dirlink/settings", "kestconv.ini");
       },
       nullptr},
      {"a device node in its place", true,
       [this] { ASSERT_EQ(::mknod(saved().c_str(), S_IFCHR | 0666, makedev(1, 3)), 0); }, nullptr},
      {"an own link to a device node", true,
       [this] {
         ASSERT_EQ(::mknod(path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
         link("null", "kestconv.ini");
       },
       nullptr},
  };
  const bool root = ::geteuid() == 0;
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.root_only && !root) {
      std::cout << "not run without root: " << c.name << "\n";
      continue;
    }
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    c.make();
    const auto before = tree();
    const int error = error_of([&] {
      files.open_output_replacing(1, saved());
      files.print_number(1, 7);
      files.close(1);
    });
    EXPECT_EQ(files.free_file(), 1);
    if (c.replaced == nullptr) {
      EXPECT_EQ(error, tk::err::kPathFileAccess);
      EXPECT_EQ(tree(), before) << "something was changed";
      continue;
    }
    EXPECT_EQ(error, 0);
    EXPECT_EQ(read_bytes(path(c.replaced)), " 7 \r\n");
    // Only the replaced file changed: links stay links, and no temporary file is lef
    auto after = tree();
    after.erase(c.replaced);
    auto expected = before;
    expected.erase(c.replaced);
    EXPECT_EQ(after, expected);
  }
}

// A save by root gives a user's file back to that user, with its group and mode; an ordinary
// user keeps the mode (the owner is the user already).
TEST_F(FilesLinksOwnersTest, AReplacedFileKeepsItsOwnerGroupAndMode) {
  const bool root = ::geteuid() == 0;
  const uid_t owner = root ? kOtherUser : ::geteuid();
  const gid_t group = root ? kOtherGroup : ::getegid();
  for (const mode_t mode : {0640, 0604, 0600}) {
    SCOPED_TRACE(mode);
    write_bytes(saved(), "old");
    ASSERT_EQ(::chown(saved().c_str(), owner, group), 0);
    ASSERT_EQ(::chmod(saved().c_str(), mode), 0);
    files.open_output_replacing(1, saved());
    files.print_number(1, 7);
    files.close(1);
    struct stat st {};
    ASSERT_EQ(::lstat(saved().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_uid, owner);
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(st.st_mode & 07777, mode);
    EXPECT_EQ(read_bytes(saved()), " 7 \r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"kestconv.ini"});
  }
}

}  // namespace
