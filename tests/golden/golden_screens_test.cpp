// Every window as it first appears, and the screens the toolkit draws over them (a message box over
// each window that opens one, the dropped-down list, the control-box menu, an icon, a window being
// moved or sized), compared with their golden files: the screen's text rows, its attribute rows
// and the caret. A change to how the toolkit draws shows here as a readable diff.
//
// To rewrite the golden files after an intended visual change:
//   KESTCONV_UPDATE_GOLDEN=1 ctest --test-dir build -R GoldenScreens
// then read the diff (git diff tests/golden) before committing it. CI never sets the variable.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "tests/golden/screen_snapshot.h"
#include "tests/mainwin/program_fixture.h"
#include "toolkit/testing/application_access.h"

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

  tk::HeadlessTerminal& terminal() { return term_; }
  void run() { tk::testing::ApplicationAccess::run_until_idle(app_); }
  // A message box waits for an answer that the script never gives: the frame keeps the box.
  void run_into_message_box() {
    EXPECT_THROW(tk::testing::ApplicationAccess::run_until_idle(app_), tk::ScriptExhausted);
  }
  void alt_opening_message_box(char letter) {
    term_.push_alt(letter);
    run_into_message_box();
  }
  // The control-box menu of the active window (Alt+-), then its item with the access letter.
  void control_menu_item(char letter) {
    term_.push_alt('-');
    term_.push_char(static_cast<std::uint8_t>(letter));
  }
  void keys(std::initializer_list<tk::Key> keys) {
    for (tk::Key key : keys) term_.push_key(key);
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
    {"save_question.txt",
     "The control panel's save question over it (Alt+S, Alt+W, Down for another wallpaper, "
     "Ctrl+F4)",
     [](auto& t) {
       t.alt('s');
       t.terminal().push_alt('w');
       t.keys({tk::Key::Down});
       t.terminal().push_key(tk::Key::F4, {.ctrl = true});
       t.run_into_message_box();
     }},
    {"divide_by_zero.txt", "The calculator's division by zero (Alt+C, 1/0=)",
     [](auto& t) {
       t.alt('c');
       t.terminal().push_text("1/0=");
       t.run_into_message_box();
     }},
    {"drop_down_open.txt", "The control panel's wallpaper list dropped down (Alt+S, Alt+W, F4)",
     [](auto& t) {
       t.alt('s');
       t.terminal().push_alt('w');
       t.keys({tk::Key::F4});
       t.run();
     }},
    {"control_menu.txt", "The calculator's control-box menu (Alt+C, Alt+-)",
     [](auto& t) {
       t.alt('c');
       t.alt('-');
     }},
    {"minimised_icon.txt", "The calculator as an icon (Alt+C, Alt+-, N for Minimize)",
     [](auto& t) {
       t.alt('c');
       t.control_menu_item('n');
       t.run();
     }},
    {"move_outline.txt",
     "The help window being moved from the keyboard (Alt+H, Alt+-, M, Right, Right, Down)",
     [](auto& t) {
       t.alt('h');
       t.control_menu_item('m');
       t.keys({tk::Key::Right, tk::Key::Right, tk::Key::Down});
       t.run();
     }},
    {"size_outline.txt",
     "The help window being sized from the keyboard (Alt+H, Alt+-, S, Left, Left, Left, Up)",
     [](auto& t) {
       t.alt('h');
       t.control_menu_item('s');
       t.keys({tk::Key::Left, tk::Key::Left, tk::Key::Left, tk::Key::Up});
       t.run();
     }},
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
