/*
 * Turns two tables of fixed text into lines padded to their printed width. The about table gives a
 * width and alignment for each line, while the disclaimer uses one width and left alignment
 * throughout. Both go through laid_out() once, on the first call of their accessor, and later
 * calls return the same vector.
 */
#include "info/info_texts.h"

#include <string_view>

namespace info {
namespace {

enum class Align { Left, Centre };

// The width is that of the finished line, blanks included, and no text may be longer, since
// laid_out() never cuts.
struct Line {
  std::string_view text;
  std::size_t width;
  Align align;
};

// The maker, Kestrane Software Works, and every detail of it are fictitious; the telephone
// number is in the range kept for fiction and the mail domain is a reserved example name.
constexpr Line kAbout[] = {
    {"Conversions by Kestrane (C) 1994 Kestrane", 41, Align::Left},
    {"Kestrane Software Works: Corvin Ashdale", 39, Align::Left},
    {"17 Larkspur Row", 40, Align::Centre},
    {"Tillbrook Vale  TV9 4QX", 40, Align::Centre},
    {"Telephone (555) 014-2297", 40, Align::Centre},
    {"MeridianNet ID 70412,1163", 40, Align::Centre},
    {"E-mail: corvin@kestrane.example", 40, Align::Centre},
    {"Member of the Guild of Independent", 40, Align::Centre},
    {"Shareware Programmers (GISP)", 40, Align::Centre},
    {"", 40, Align::Left},
    {"Conversions by Kestrane is licensed free", 40, Align::Left},
    {"of charge to anyone, provided that any", 40, Align::Left},
    {"copies are passed on unmodified.", 40, Align::Left},
    {"Your comments and suggestions are always", 40, Align::Left},
    {"welcome: please write, call or e-mail.", 40, Align::Left},
};

// Words are broken by hand at the line ends ("mer-", "chantability"), so a change of wording can
// mean rewrapping the lines after it.
constexpr std::string_view kDisclaimer[] = {
    "Kestrane Software Works makes no warranty",
    "of any kind, express or implied, including",
    "without limitation any warranties of mer-",
    "chantability and fitness for a particular",
    "purpose. Kestrane Software Works shall not",
    "be liable for any damages, whether direct,",
    "indirect, special or consequential, aris-",
    "ing from a failure of this program to op-",
    "erate in the manner desired by the user.",
    "Kestrane Software Works shall not be",
    "liable for any damage to data or property",
    "which may be caused directly or indirectly",
    "by the use of this program.",
    "IN NO EVENT SHALL KESTRANE BE LIABLE FOR",
    "ANY DAMAGES, INCLUDING ANY LOST PROFITS,",
    "LOST SAVINGS OR OTHER INCIDENTAL OR CON-",
    "SEQUENTIAL DAMAGES ARISING OUT OF THE USE",
    "OF OR INABILITY TO USE THE PROGRAM.",
};

// The longest lines, such as "which may be caused directly or indirectly", fill this width
// exactly.
constexpr std::size_t kDisclaimerWidth = 42;

std::string laid_out(const Line& line) {
  std::string text;
  // The size test also keeps the unsigned subtraction below from wrapping round. "17 Larkspur Row"
  // has 15 characters, so at width 40 it gets (40 - 15) / 2 = 12 blanks before it and 13 after; an
  // odd blank goes to the right.
  if (line.align == Align::Centre && line.text.size() < line.width) {
    text.assign((line.width - line.text.size()) / 2, ' ');
  }
  text += line.text;
  if (text.size() < line.width) text.resize(line.width, ' ');
  return text;
}

}  // namespace

const std::vector<std::string>& about_text() {
  // A function-local static is built once and lasts until the program ends, so callers may keep
  // the reference.
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> out;
    for (const Line& line : kAbout) out.push_back(laid_out(line));
    return out;
  }();
  return lines;
}

const std::vector<std::string>& disclaimer_text() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> out;
    for (std::string_view text : kDisclaimer) {
      out.push_back(laid_out(Line{text, kDisclaimerWidth, Align::Left}));
    }
    return out;
  }();
  return lines;
}

}  // namespace info
