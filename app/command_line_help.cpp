// The usage and the help text of the command line.

#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "core/unit_names.h"

namespace app {
namespace {

// "kilometres  km" lines: every side of the name table with its names, in table order.
std::string name_table() {
  std::vector<std::string_view> sides;
  std::vector<std::string> names;
  for (const core::UnitName& entry : core::unit_names()) {
    std::size_t i = 0;
    while (i < sides.size() && sides[i] != entry.side) ++i;
    if (i == sides.size()) {
      sides.push_back(entry.side);
      names.emplace_back();
    }
    if (!names[i].empty()) names[i] += ", ";
    names[i] += entry.name;
  }
  std::string table;
  for (std::size_t i = 0; i < sides.size(); ++i) {
    std::string line = "    " + std::string(sides[i]);
    line.resize(std::max<std::size_t>(line.size() + 1, 24), ' ');
    table += line + names[i] + '\n';
  }
  return table;
}

}  // namespace

std::string usage_text(const std::string& program) {
  const auto line = [&](std::string_view lead, std::string_view form, std::string_view what) {
    std::string text = std::string(lead) + program + " " + std::string(form);
    if (!what.empty()) text.resize(std::max(text.size() + 2, program.size() + 35), ' ');
    return text + std::string(what) + "\n";
  };
  return line("Usage: ", "", "the converter window (needs a terminal)") +
         line("       ", "[--table] NUMBER FROM TO", "one conversion") +
         line("       ", "[--table] -", "conversions read from standard input") +
         line("       ", "--list | --help | --version", "");
}

std::string help_text(const std::string& program) {
  return usage_text(program) +
         "\n"
         "Conversions by Kestrane: a metric/imperial unit converter for an 80 x 25 terminal, with\n"
         "a calculator and a screen colour control panel. Without arguments it opens its window;\n"
         "it keeps its colours in kestconv.ini in the current directory.\n"
         "\n"
         "NUMBER FROM TO prints the result as the window's Output box shows it (same decimals,\n"
         "the locale's separators), a blank and the result unit. FROM and TO are the two sides\n"
         "of one of the 85 pairs, in either order: FROM names the side converted from. A name\n"
         "is a side's text, any case (\"quarts, Imperial\", litres/100km), a prefix of it (fahr),\n"
         "a singular or US spelling (mile, kilometer), or one of the names below. NUMBER is an\n"
         "optional -, digits and one decimal point (also \",\" where the locale writes it), and\n"
         "optionally an exponent (1e5, 2.5E-3).\n"
         "\n"
         "  - reads lines of NUMBER FROM TO (names with blanks in double quotes) and prints one\n"
         "    result line for each; lines that begin with # are comments. A failing line is\n"
         "    reported on standard error as \"line N: \" and the message, and the run goes on.\n"
         "  --table    the window's own answers: its table's factors and formulas\n"
         "  --list     print the 85 pairs as the units list shows them, metric side first\n"
         "  --help     show this text and exit\n"
         "  --version  show the version and exit\n"
         "  --         end the options\n"
         "\n"
         "Examples:\n"
         "  " +
         program +
         " 5 kilometres miles         3.107 miles\n"
         "  " +
         program +
         " 1 mi km                    1.609 kilometres\n"
         "  " +
         program +
         " -40 C F                    -40.00 Fahrenheit\n"
         "  " +
         program +
         " 1 metres^3 yards           1.308 yards^3\n"
         "  printf '5 km mi\\n1 \"quarts, Imperial\" l\\n' | " +
         program +
         " -\n"
         "\n"
         "Exit status: 0 converted; 1 \"Inp. too small\", \"Input too Big\", a fuel pair with 0,\n"
         "a failing batch line or a failed write; 2 a usage error or names that fit no single\n"
         "pair (the candidate pairs are listed).\n"
         "\n"
         "Names of units besides the sides' own texts:\n" +
         name_table();
}

}  // namespace app
