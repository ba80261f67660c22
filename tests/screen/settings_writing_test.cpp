// What OK writes to kestconv.ini, and what a write that fails does.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/screen/control_panel_session.h"
#include "tests/support/unprivileged_user.h"
#include "toolkit/files/file_write_out.h"
#include "toolkit/testing/application_access.h"
#include "toolkit/testing/screen_text.h"

namespace screen::testing {
namespace {

using ScreenSettingsWritingTest = ControlPanelTest;

// The message box left open on the screen shows the title in its top border, the text lines one
// blank row below it, and, below the text, a row holding the given buttons and no other.
void expect_message_box(const tk::Frame& frame, const std::vector<std::string>& lines,
                        std::string_view title, const std::vector<std::string>& buttons) {
  // Taken once, before the checks, so that a failing check prints the whole screen beside its own
  // values.
  const std::string dump = tk::testing::region_dump(frame, tk::Rect{0, 0, 25, 80});
  // The place of the first line anchors the rest: the further lines must start in the same column,
  // one row lower each. If it is not found, the ASSERT leaves this helper but not the test that
  // called it.
  const auto first = tk::testing::find_text(frame, lines.front());
  ASSERT_TRUE(first) << dump;
  const auto [row, col] = *first;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int r = row + static_cast<int>(i);
    // Reads just as many columns as the expected line is long, so the box's border and padding to
    // the right do not matter here.
    EXPECT_EQ(tk::testing::row_text(frame, r, col, static_cast<int>(lines[i].size())), lines[i])
        << dump;
  }
  EXPECT_NE(tk::testing::row_text(frame, row - 2).find(title), std::string::npos) << dump;
  // The captions a box could carry. Those missing from buttons are looked for too, so that an
  // unexpected Cancel fails the check.
  const std::vector<std::string> all = {"OK", "Yes", "No", "Cancel"};
  bool found = false;
  // The first row below the text that holds the first wanted caption is taken as the button row,
  // and the search ends there. With two text lines starting in row 10, it begins at row 12.
  for (int r = row + static_cast<int>(lines.size()); r < tk::kScreenRows && !found; ++r) {
    const std::string text = tk::testing::row_text(frame, r);
    found = text.find(buttons.front()) != std::string::npos;
    if (!found) continue;
    std::size_t from = 0;
    for (const std::string& b : all) {
      const bool wanted = std::find(buttons.begin(), buttons.end(), b) != buttons.end();
      EXPECT_EQ(text.find(b) != std::string::npos, wanted) << b << "\n" << dump;
    }
    for (const std::string& b : buttons) {
      // Each search starts where the caption before it was found, which checks the order from left
      // to right. After a miss, from is npos, so the captions that follow are reported as well.
      const std::size_t at = text.find(b, from);
      EXPECT_NE(at, std::string::npos) << b << " out of order\n" << dump;
      from = at;
    }
  }
  // The button checks run inside the loop only once a row matches; without this line a box with no
  // button row would pass.
  EXPECT_TRUE(found) << dump;
}

// OK with nothing changed still writes the file. The size is compared before the content, so a
// missing or extra byte shows as a plain number.
TEST_F(ScreenSettingsWritingTest, OkWithTheInitialSchemeWritesTheNinetyNineByteFile) {
  open_panel();
  session_.alt('o');
  EXPECT_EQ(session_.panel(), nullptr);
  const std::string bytes = saved_settings();
  EXPECT_EQ(bytes.size(), 99u);
  EXPECT_EQ(bytes, kInitialFile);
  // Spells out the first line with its CR LF end instead of relying on kInitialFile, so a mistake
  // in that constant could not hide a wrong line format.
  EXPECT_EQ(bytes.substr(0, 6), std::string("\x20\x31\x35\x20\x0D\x0A"));
  // Nothing was changed, so no question came, and no temporary file stays behind.
  EXPECT_EQ(session_.term.appearances(kQuestionShown), 0);
  // Compares the whole directory listing, so a leftover under any name fails here.
  EXPECT_EQ(dir_.entries(), std::vector<std::string>{"kestconv.ini"});
}

// Reading and writing are tested as a pair: the panel loads the file when it opens, and OK without
// an edit writes what the panel made of it. A difference between read and written is therefore the
// loader's or the writer's correction, not a user's change.
TEST_F(ScreenSettingsWritingTest, OkWritesBackWhatWasReadInTheFileFormat) {
  struct Case {
    const char* name;
    std::string read;
    std::string written;
  };
  // The first case must come back unchanged. In the second the fourth number goes in as 5 and
  // comes out as -1, the other eighteen staying. The third changes more than its separators: the
  // eighth number turns from 0 into 13 and the sixteenth from 7 into -1.
  const std::vector<Case> cases = {
      {"line 19 = -1 is written again, with line 8 as read",
       number_lines({15, 7, 0, -1, 0, 0, 7, 219, 8, 7, 0, 0, 7, 7, 0, -1, 0, 15, -1}),
       number_lines({15, 7, 0, -1, 0, 0, 7, 219, 8, 7, 0, 0, 7, 7, 0, -1, 0, 15, -1})},
      {"a shadow of 5 is written as -1",
       number_lines({14, 1, 15, 5, 3, 1, 9, 177, 7, 3, 14, 4, 15, 2, 11, 0, 5, 14, 1}),
       number_lines({14, 1, 15, -1, 3, 1, 9, 177, 7, 3, 14, 4, 15, 2, 11, 0, 5, 14, 1})},
      {"commas on one line come back as lines", "14,1,15,0,3,1,9,0,7,3,14,4,15,2,11,7,5,14,6",
       number_lines({14, 1, 15, 0, 3, 1, 9, 13, 7, 3, 14, 4, 15, 2, 11, -1, 5, 14, 6})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // Must come before the panel is opened, since that is when the file is read. The directory and
    // session are new for each case, so no scheme carries over.
    write_bytes(dir.path() / "kestconv.ini", c.read);
    Session s(dir.path());
    s.start();
    s.press_screen();
    ASSERT_TRUE(s.panel_shown());
    s.alt('o');
    EXPECT_EQ(s.panel(), nullptr);
    EXPECT_EQ(read_bytes(dir.path() / "kestconv.ini"), c.written);
  }
}

TEST_F(ScreenSettingsWritingTest, AFileThatCannotBeCreatedShowsTheMessageAndThePanelCloses) {
  // A directory in the file's place makes the write fail for root too, which permission bits would
  // not.
  std::filesystem::create_directory(settings_file());
  open_panel();
  // Both keys are queued before the run, because the message waits for its Enter within that same
  // run; a script that ends while a box is open throws ScriptExhausted.
  session_.term.push_alt('o');
  session_.term.push_key(tk::Key::Enter);  // the message's OK
  tk::testing::ApplicationAccess::run_until_idle(session_.app);
  EXPECT_EQ(session_.term.appearances(kWriteErrorShown), 1);
  EXPECT_EQ(session_.term.appearances(kQuestionShown), 0);
  EXPECT_EQ(session_.panel(), nullptr);
  EXPECT_TRUE(std::filesystem::is_directory(settings_file()));
  // The file number was given back.
  EXPECT_EQ(session_.app.files().free_file(), 1);
}

TEST_F(ScreenSettingsWritingTest, TheWriteErrorMessageAndTheCloseQuestionReadExactly) {
  std::filesystem::create_directory(settings_file());
  open_panel();
  session_.term.push_alt('o');
  // No key is queued for the message, so the run stops with the box still open, and its frame can
  // be read. The exception is the expected way out here.
  EXPECT_THROW(tk::testing::ApplicationAccess::run_until_idle(session_.app), tk::ScriptExhausted);
  // The text is wider than a message box line, so it is wrapped at a blank.
  expect_message_box(session_.app.frame(),
                     {"Error writing to kestconv.ini file. Cannot save current", "settings."},
                     "Control Panel", {"OK"});

  // A second session with its own path, as the first one's settings file is a directory by now.
  // The colour click leaves a change pending, which is what makes Ctrl+F4 ask, and the question
  // comes before any write.
  Session other(dir_.path() / "elsewhere");
  other.start();
  other.press_screen();
  other.click(other.fore_box(2));
  other.term.push_key(tk::Key::F4, {.ctrl = true});
  EXPECT_THROW(tk::testing::ApplicationAccess::run_until_idle(other.app), tk::ScriptExhausted);
  expect_message_box(other.app.frame(), {"Save current settings in kestconv.ini file?"},
                     "Control Panel", {"Yes", "No", "Cancel"});
}

// Replacing a file by a rename needs write access to its directory, not to the file, so the file's
// own read-only bit has to be respected separately. The user here may write to the directory,
// which is what puts that to the test.
TEST_F(ScreenSettingsWritingTest, AReadOnlySettingsFileIsRefusedAndKept) {
  const std::string old =
      number_lines({14, 1, 15, 0, 3, 1, 9, 177, 7, 3, 14, 4, 15, 2, 11, 0, 5, 14, 1});
  write_settings(old);
  ::chmod(settings_file().c_str(), 0444);
  // Under root the body runs in a forked child, whose changes to session_ never reach this
  // process. Checks on the session therefore belong inside the body; those on the disk can follow
  // it.
  test_support::as_unprivileged_user(dir_.path(), [&] {
    open_panel();
    // Makes the scheme differ from the file, so that a write that went through would show in the
    // comparison with old.
    session_.click(session_.fore_box(9));
    session_.term.push_alt('o');
    session_.term.push_key(tk::Key::Enter);  // the message's OK
    session_.term.push_char('n');            // the changes are still pending: the question
    tk::testing::ApplicationAccess::run_until_idle(session_.app);
    EXPECT_EQ(session_.term.appearances(kWriteErrorShown), 1);
    EXPECT_EQ(session_.term.appearances(kQuestionShown), 1);
    EXPECT_EQ(session_.panel(), nullptr);
    EXPECT_EQ(session_.app.files().free_file(), 1);
  });
  EXPECT_EQ(saved_settings(), old);
  EXPECT_EQ(dir_.entries(), std::vector<std::string>{"kestconv.ini"});
}

// What the save may not replace: the message comes once, and everything stays as it was.
TEST_F(ScreenSettingsWritingTest, WhatTheSaveMayNotReplaceShowsTheMessageAndStays) {
  struct Case {
    const char* name;
    // Gets the full path of kestconv.ini and puts the obstacle there, along with whatever it needs
    // beside it.
    std::function<void(const std::filesystem::path&)> make;
  };
  // The link targets are relative, so they resolve in the link's own directory: "nowhere" means
  // dir/nowhere. A plain open of a pipe with nobody at the other end blocks, so a save that tried
  // it would hang rather than fail.
  const std::vector<Case> cases = {
      {"a pipe",
       [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
      {"a link that leads nowhere",
       [](const std::filesystem::path& file) { std::filesystem::create_symlink("nowhere", file); }},
      {"a link to a directory",
       [](const std::filesystem::path& file) {
         std::filesystem::create_directory(file.parent_path() / "sub");
         std::filesystem::create_symlink("sub", file);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    c.make(dir.path() / "kestconv.ini");
    // Taken after the obstacle is made and before the session starts, so that any entry the save
    // adds or removes shows up.
    std::vector<std::string> before = dir.entries();
    Session s(dir.path());
    s.start();
    s.press_screen();
    s.term.push_alt('o');
    s.term.push_key(tk::Key::Enter);  // the message's OK
    tk::testing::ApplicationAccess::run_until_idle(s.app);
    EXPECT_EQ(s.term.appearances(kWriteErrorShown), 1);
    EXPECT_EQ(s.panel(), nullptr);
    std::vector<std::string> after = dir.entries();
    // Directory iteration has no fixed order, so both lists are sorted before they are compared.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    // Writing through the dangling link would create its target, while the link itself would look
    // the same as before.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "nowhere"));
    EXPECT_EQ(s.app.files().free_file(), 1);
  }
}

// A missing directory does not keep the panel from opening, and the save reports the failure
// instead of creating the directory.
TEST_F(ScreenSettingsWritingTest, AMissingSettingsDirectoryShowsTheMessage) {
  Session s(dir_.path() / "no-such-dir");
  s.start();
  s.press_screen();
  s.term.push_alt('o');
  s.term.push_key(tk::Key::Enter);
  tk::testing::ApplicationAccess::run_until_idle(s.app);
  EXPECT_EQ(s.term.appearances(kWriteErrorShown), 1);
  EXPECT_EQ(s.panel(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "no-such-dir"));
}

TEST_F(ScreenSettingsWritingTest, WithChangesPendingTheQuestionFollowsTheMessage) {
  std::filesystem::create_directory(settings_file());
  open_panel();
  session_.click(session_.fore_box(3));  // access-key colour 3
  // Stops here if the click did not take: without a pending change no question would come, and the
  // scripted 'n' would have nothing to answer.
  ASSERT_EQ(session_.element(0), 3);
  session_.term.push_alt('o');
  session_.term.push_key(tk::Key::Enter);  // the message's OK
  session_.term.push_char('n');            // No: Cancel, then the panel closes
  tk::testing::ApplicationAccess::run_until_idle(session_.app);
  EXPECT_EQ(session_.term.appearances(kWriteErrorShown), 1);
  EXPECT_EQ(session_.term.appearances(kQuestionShown), 1);
  EXPECT_EQ(session_.panel(), nullptr);
  // No drops the clicked colour, so the scheme is the one from before the panel was opened.
  EXPECT_EQ(session_.scheme(), kInitialScheme);
}

// The directory stays in the way, so the second try fails like the first. The keys answer the
// message, the question and the second message in that order, and the panel closes even though
// nothing was saved.
TEST_F(ScreenSettingsWritingTest, YesAtTheQuestionTriesTheWriteOnceMore) {
  std::filesystem::create_directory(settings_file());
  open_panel();
  session_.click(session_.fore_box(3));
  session_.term.push_alt('o');
  session_.term.push_key(tk::Key::Enter);
  session_.term.push_char('y');
  session_.term.push_key(tk::Key::Enter);  // the second message
  tk::testing::ApplicationAccess::run_until_idle(session_.app);
  EXPECT_EQ(session_.term.appearances(kWriteErrorShown), 2);
  EXPECT_EQ(session_.term.appearances(kQuestionShown), 1);
  EXPECT_EQ(session_.panel(), nullptr);
  // The scheme stays in force for this run, and the main window took it.
  EXPECT_EQ(session_.element(0), 3);
  EXPECT_EQ(session_.panel_module.changed(), -1);
}

TEST_F(ScreenSettingsWritingTest, AWriteThatFailsAtTheCloseLeavesTheOldFile) {
  const std::string old =
      number_lines({14, 1, 15, 0, 3, 1, 9, 177, 7, 3, 14, 4, 15, 2, 11, 0, 5, 14, 1});
  write_settings(old);
  open_panel();
  session_.click(session_.fore_box(9));
  // Armed just before OK, so that it hits this save. It affects one write, as the successful save
  // at the end of the test shows.
  tk::detail::fail_next_write_out_for_testing(ENOSPC);
  session_.term.push_alt('o');
  session_.term.push_key(tk::Key::Enter);
  tk::testing::ApplicationAccess::run_until_idle(session_.app);
  // The changed flag was cleared before the close, so no question comes; the message comes once.
  EXPECT_EQ(session_.term.appearances(kWriteErrorShown), 1);
  EXPECT_EQ(session_.term.appearances(kQuestionShown), 0);
  EXPECT_EQ(session_.panel(), nullptr);
  EXPECT_EQ(saved_settings(), old);
  EXPECT_EQ(dir_.entries(), std::vector<std::string>{"kestconv.ini"});
  EXPECT_EQ(session_.app.files().free_file(), 1);
  // The panel loads the old file again; the next write works.
  session_.press_screen();
  // Shows 14 from the file and not the clicked 9, so the colour that failed to save did not
  // survive the reopening.
  EXPECT_EQ(session_.element(0), 14);
  session_.click(session_.fore_box(9));
  session_.alt('o');
  // Differs from old in the first number alone, 9 for 14.
  EXPECT_EQ(saved_settings(),
            number_lines({9, 1, 15, 0, 3, 1, 9, 177, 7, 3, 14, 4, 15, 2, 11, 0, 5, 14, 1}));
}

}  // namespace
}  // namespace screen::testing
