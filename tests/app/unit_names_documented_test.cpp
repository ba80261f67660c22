// The units and their names are kept in one model; the help text and the man page must not drift
// from it.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/command_line.h"
#include "core/unit_definitions.h"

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

std::string line_at(const std::string& text, std::size_t start) {
  return text.substr(start, text.find('\n', start) - start);
}

TEST(UnitNamesDocumented, EveryNameOfEveryUnitStandsUnderItInTheHelpAndTheManPage) {
  const std::string help = app::help_text("kestconv");
  const std::string man = man_page();
  ASSERT_FALSE(man.empty()) << "doc/kestconv.1 not found (KESTCONV_SOURCE_DIR)";
  const std::size_t help_list = help.find("\nUnits and their other names");
  const std::size_t man_list = man.find("\n.SS Units and their names\n");
  ASSERT_NE(help_list, std::string::npos);
  ASSERT_NE(man_list, std::string::npos) << "scripts/man_unit_names.py writes the list";
  for (const core::UnitDefinition& unit : core::unit_definitions()) {
    SCOPED_TRACE(std::string(unit.name));
    // The unit's line, then its other names; each must be among them.
    const std::size_t help_unit = help.find("\n    " + std::string(unit.name) + " ", help_list);
    ASSERT_NE(help_unit, std::string::npos);
    const std::string help_names = line_at(help, help_unit + 5 + unit.name.size()) + ",";
    const std::size_t man_unit = man.find("\n.B " + roff(unit.name) + "\n", man_list);
    ASSERT_NE(man_unit, std::string::npos) << "scripts/man_unit_names.py writes the list";
    const std::string man_names = ", " + line_at(man, man_unit + 5 + roff(unit.name).size()) + ",";
    for (const std::string_view name : core::names_of(unit)) {
      if (name == unit.name) continue;
      EXPECT_NE(help_names.find(" " + std::string(name) + ","), std::string::npos)
          << name << " in " << help_names;
      EXPECT_NE(man_names.find(", " + roff(name) + ","), std::string::npos)
          << name << " in " << man_names;
    }
  }
}

}  // namespace
