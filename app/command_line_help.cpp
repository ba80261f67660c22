// The usage and the help text of the command line.

#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "core/quantity.h"
#include "core/unit_definitions.h"

namespace app {
namespace {

// Where the other names begin, counted from the start of the line and so including the four blanks
// of indent.
constexpr std::size_t kNameColumn = 24;

// Every unit of the model with its other names, under its quantity, in the model's order:
// "  length" then "    kilometres              kilometre, km" lines.
std::string unit_table() {
  // The table is built from the unit definitions at each call, so a unit added to the model
  // appears in the help without a change here.
  std::string table;
  bool first = true;
  core::Quantity quantity = core::Quantity::None;
  for (const core::UnitDefinition& unit : core::unit_definitions()) {
    // A heading is written at every change of quantity, so units of one quantity have to stand
    // together in the model, or their heading would repeat. The flag covers the first unit, whose
    // quantity could equal the starting value None and would then get no heading.
    if (first || unit.quantity != quantity) {
      quantity = unit.quantity;
      table += "  " + std::string(core::quantity_word(quantity)) + "\n";
      first = false;
    }
    std::string line = "    " + std::string(unit.name);
    // Pads to the column but leaves at least one blank after a long name: "    kilometres" is 14
    // characters and grows to 24, while a line of 30 becomes 31.
    line.resize(std::max(line.size() + 1, kNameColumn), ' ');
    bool first_name = true;
    for (const std::string_view name : core::names_of(unit)) {
      // The main name already stands in the first column. Skipping it before first_name changes
      // means that no comma is written for it, wherever it comes in the list.
      if (name == unit.name) continue;
      if (!first_name) line += ", ";
      line += name;
      first_name = false;
    }
    table += line + '\n';
  }
  return table;
}

}  // namespace

std::string usage_text(const std::string& program) {
  // Both leads are seven characters wide, so the program's name starts in the same column on every
  // line.
  const auto line = [&](std::string_view lead, std::string_view form, std::string_view what) {
    std::string text = std::string(lead) + program + " " + std::string(form);
    // Descriptions begin at program.size() + 43. The longest form that has one is 31 characters,
    // which makes 7 + 1 + 31 = 39 besides the name, so all of them line up; a form of more than 33
    // would push its own description to the right. An empty description skips the padding, which
    // would only leave blanks at the end of the line.
    if (!what.empty()) text.resize(std::max(text.size() + 2, program.size() + 43), ' ');
    return text + std::string(what) + "\n";
  };
  return line("Usage: ", "", "the converter window (needs a terminal)") +
         line("       ", "[-d N | --table] NUMBER FROM TO", "one conversion") +
         line("       ", "[-d N] QUANTITY TO", "a quantity such as \"5 ft 11 in\"") +
         line("       ", "[-d N | --table] -", "conversions read from standard input") +
         line("       ", "--list | --units | --help | --version", "");
}

namespace {

// The examples, each command aligned with its output whatever the program's path.
std::string examples_text(const std::string& program) {
  const auto example = [&](std::string_view arguments, std::string_view result) {
    std::string text = "  " + program + " " + std::string(arguments);
    // The longest arguments, "5 kilometres miles", are 18 characters; with the indent and one
    // blank that makes 21 besides the program's name, padded to 32.
    text.resize(std::max(text.size() + 2, program.size() + 32), ' ');
    return text + std::string(result) + "\n";
  };
  // The results are fixed text, not computed here. A change to the decimals, the captions or a
  // conversion has to be carried over by hand, and the separators shown are those of one locale
  // only.
  return example("5 kilometres miles", "3.107 miles") + example("5 km ft", "16,404.199 feet") +
         example("2000 km mi", "1,242.742 miles") + example("-40 C F", "-40.00 Fahrenheit") +
         example("100 km/h mph", "62.137 miles/hour") +
         example("1 metres^3 yards", "1.308 yards^3") +
         example("-d 8 1 ha acres", "2.4710538 acres") +
         example("\"5 ft 11 in\" cm", "180.340 centimetres") +
         "  printf '5 km mi\\n1 \"quarts, Imperial\" l\\n' | " + program + " -\n";
}

}  // namespace

// The limits 1 to 15 and the count of 85 pairs are written out in this text, while the parser
// checks -d against kFewestDigits and kMostDigits; change them together. The rules for decimals,
// names and exit statuses are likewise prose that has to follow the code.
std::string help_text(const std::string& program) {
  // Starts with the same lines that a usage error shows, so the two cannot drift apart. The
  // neighbouring literals join into one before + applies, so a + is needed only beside a string
  // that a function returns.
  return usage_text(program) +
         "\n"
         "Conversions by Kestrane: a metric/imperial unit converter for an 80 x 25 terminal, with\n"
         "a calculator and a screen colour control panel. Without arguments it opens its window;\n"
         "it keeps its colours in kestconv.ini in the current directory.\n"
         "\n"
         "NUMBER FROM TO converts NUMBER from the unit FROM to the unit TO, any two units of one\n"
         "quantity, from the units' definitions (1 ft = 0.3048 m, 1 lb = 0.45359237 kg, 1 US\n"
         "gallon = 231 in^3 ...), and prints the result, a blank and the result unit. The result\n"
         "has the window's decimals (three where one FROM is at least 0.01 TO, one more for each\n"
         "decade below; two for temperatures and fuel consumption) and the locale's separators.\n"
         "The result unit is the window's caption where FROM and TO are one of its 85 pairs or a\n"
         "side of one, else the unit's name. A name is a unit's name in any case, singular or\n"
         "plural, with US spellings (meter, liter) or its words in another order (\"gallon\n"
         "imperial\"), a symbol (km, mi, C, kPa ...; mm and Mm differ by case), a product, power\n"
         "or quotient of units (km/h, kg/m^3, ft-lb, cm2), or the beginning of a name (fahr,\n"
         "kilom). A name that stands for two units (gallons, quarts, qt, tons, mpg ...) is "
         "settled\n"
         "by the other name, or its candidates are listed. NUMBER is an optional -, digits, one\n"
         "decimal point (also \",\" where the locale writes it) and optionally an exponent (1e5,\n"
         "2.5E-3). QUANTITY is numbers each followed by a unit of one quantity, in one argument:\n"
         "they are summed, with the decimals of the first unit.\n"
         "\n"
         "  -d N, --digits N  N significant digits (1 to 15) in place of the decimals, without\n"
         "             trailing zeros or an exponent\n"
         "  --table    the window's own answers, from its table's factors and formulas, for its\n"
         "             85 pairs only (kestconv --table 2000 km mi gives 1,242.740 miles)\n"
         "  -          reads lines of NUMBER FROM TO or \"QUANTITY\" TO (names with blanks in\n"
         "             double quotes; lines that begin with # are comments) and prints one\n"
         "             result line for each. A failing line is reported on standard error as\n"
         "             \"line N: \" and the message, and the run goes on.\n"
         "  --list     print the window's 85 pairs as its units list shows them, metric first\n"
         "  --units    print every unit: its name, its other names and its quantity, with tabs\n"
         "  --help     show this text and exit\n"
         "  --version  show the version and exit\n"
         "  --         end the options (options come before NUMBER; -40 is a number)\n"
         "\n"
         "Examples:\n" +
         examples_text(program) +
         "\n"
         "Exit status: 0 converted; 1 \"Inp. too small\", \"Input too Big\", a fuel conversion of\n"
         "0, a failing batch line or a failed write; 2 a usage error, or names that fit no two\n"
         "units of one quantity (\"cannot convert kilometres (length) to kilograms (mass)\"; the\n"
         "candidates of an ambiguous name are listed).\n"
         "\n"
         "Units and their other names, by quantity:\n" +
         unit_table();
}

}  // namespace app
