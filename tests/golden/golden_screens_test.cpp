// Every window as it first appears, compared with its golden file: the screen's text rows, its
// attribute rows and the caret. A change to how the toolkit draws shows here as a readable diff.
//
// To rewrite the golden files after an intended visual change:
//   KESTCONV_UPDATE_GOLDEN=1 ctest --test-dir build -R GoldenScreens
// then read the diff (git diff tests/golden) before committing it. CI never sets the variable.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/golden/screen_snapshot.h"
#include "tests/mainwin/program_fixture.h"

namespace golden::testing {
namespace {

class GoldenScreens;

struct GoldenCase {
  const char* file;
  const char* title;
  // The user's steps from the program's start to the window.
  std::function<void(GoldenScreens&)> open;
};

// GoogleTest prints the case by its file instead of its bytes.
void PrintTo(const GoldenCase& c, std::ostream* out) {
  *out << c.file;
}

class GoldenScreens : public mainwin::testing::ProgramTest,
                      public ::testing::WithParamInterface<GoldenCase> {
 public:
  using ProgramTest::alt;

  // The exit question waits for an answer that the script never gives: the frame keeps the box.
  void alt_opening_message_box(char letter) {
    term_.push_alt(letter);
    EXPECT_THROW(app_.run_until_idle(), tk::ScriptExhausted);
  }
  const tk::Frame& frame() const { return app_.frame(); }
};

std::filesystem::path golden_path(const char* file) {
  const char* root = std::getenv("KESTCONV_SOURCE_DIR");
  return std::filesystem::path(root != nullptr ? root : "") / "tests" / "golden" / file;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first lines that differ, numbered as in the file, for a message that shows where.
std::string first_differences(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> want = lines_of(expected);
  const std::vector<std::string> got = lines_of(actual);
  std::ostringstream out;
  int shown = 0;
  for (std::size_t i = 0; i < std::max(want.size(), got.size()) && shown < 6; ++i) {
    const std::string w = i < want.size() ? want[i] : "<none>";
    const std::string g = i < got.size() ? got[i] : "<none>";
    if (w == g) continue;
    out << "line " << i + 1 << "\n  golden: " << w << "\n  now:    " << g << "\n";
    ++shown;
  }
  return out.str();
}

TEST_P(GoldenScreens, WindowAsItFirstAppears) {
  ASSERT_NE(std::getenv("KESTCONV_SOURCE_DIR"), nullptr) << "run through ctest";
  GetParam().open(*this);
  const std::string actual = snapshot(GetParam().title, frame());
  const std::filesystem::path path = golden_path(GetParam().file);

  if (std::getenv("KESTCONV_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << actual;
    GTEST_SKIP() << "rewrote " << path;
  }
  ASSERT_TRUE(std::filesystem::exists(path)) << path << " is missing";
  const std::string expected = read_file(path);
  if (expected != actual) {
    const std::filesystem::path now = std::filesystem::current_path() / GetParam().file;
    std::ofstream(now, std::ios::binary) << actual;
    ADD_FAILURE() << GetParam().title << " differs from " << path << " (this screen is in " << now
                  << "):\n"
                  << first_differences(expected, actual);
  }
}

const GoldenCase kCases[] = {
    {"main_window.txt", "The main window at the program's start", [](auto&) {}},
    {"control_panel.txt", "The control panel (Alt+S)", [](auto& t) { t.alt('s'); }},
    {"calculator.txt", "The calculator (Alt+C)", [](auto& t) { t.alt('c'); }},
    {"help.txt", "The help window (Alt+H)", [](auto& t) { t.alt('h'); }},
    {"about.txt", "The about window (Alt+A)", [](auto& t) { t.alt('a'); }},
    {"licence.txt", "The licence window (Alt+A, then Alt+D)",
     [](auto& t) {
       t.alt('a');
       t.alt('d');
     }},
    {"exit_question.txt", "The exit question, a message box (Alt+X)",
     [](auto& t) { t.alt_opening_message_box('x'); }},
};

INSTANTIATE_TEST_SUITE_P(EveryWindow, GoldenScreens, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& param) {
                           std::string name = param.param.file;
                           name = name.substr(0, name.find('.'));
                           std::erase(name, '_');
                           return name;
                         });

}  // namespace
}  // namespace golden::testing
