// The names of units are kept in one table; the help text and the man page must not drift from it.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/command_line.h"
#include "core/unit_names.h"

namespace {

std::string man_page() {
  const char* root = std::getenv("KESTCONV_SOURCE_DIR");
  if (root == nullptr) return "";
  std::ifstream file(std::string(root) + "/doc/kestconv.1");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// As the man page writes a text: "-" as "\-" and the degree sign as "\[de]".
std::string roff(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '-') {
      out += "\\-";
    } else if (text.substr(i, 2) == "\xC2\xB0") {
      out += "\\[de]";
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

TEST(UnitNamesDocumented, EveryNameStandsUnderItsSideInTheHelpAndTheManPage) {
  const std::string help = app::help_text("kestconv");
  const std::string man = man_page();
  ASSERT_FALSE(man.empty()) << "doc/kestconv.1 not found (KESTCONV_SOURCE_DIR)";
  for (const core::UnitName& entry : core::unit_names()) {
    SCOPED_TRACE(std::string(entry.name) + " = " + std::string(entry.side));
    // The side's line, then its names; the name must be among those names.
    const std::size_t help_side = help.find("    " + std::string(entry.side) + " ");
    ASSERT_NE(help_side, std::string::npos);
    const std::string help_line = help.substr(help_side, help.find('\n', help_side) - help_side);
    EXPECT_NE((help_line + ",").find(" " + std::string(entry.name) + ","), std::string::npos)
        << help_line;
    const std::size_t man_side = man.find(".B " + roff(entry.side) + "\n");
    ASSERT_NE(man_side, std::string::npos);
    const std::size_t names_start = man.find('\n', man_side) + 1;
    const std::string man_names =
        ", " + man.substr(names_start, man.find('\n', names_start) - names_start) + ",";
    EXPECT_NE(man_names.find(", " + roff(entry.name) + ","), std::string::npos) << man_names;
  }
}

}  // namespace
