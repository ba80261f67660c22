/*
 * Answers one request in three stages, each with its own failure status: the number's form is
 * checked, the two names are matched to a pair, and the conversion is computed. The first stage
 * that fails sets message and leaves out untouched; only a finished conversion is appended. The
 * helpers build the message for names that fit no single pair and bring the result's bytes into
 * the output's character set.
 */
#include "app/command_line_conversion.h"

#include <cstdint>

#include "core/conversion_answer.h"
#include "toolkit/terminal/cp437_glyphs.h"

namespace app {
namespace {

constexpr std::size_t kShownCandidates = 10;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

std::string quoted(std::string_view name) {
  return "'" + std::string(name) + "'";
}

// The names the message is about, "'a'" or "'a' and 'b'".
std::string misfit_names(const core::PairMatch& match, core::NameFit fit, std::string_view from,
                         std::string_view to) {
  std::string names;
  if (match.from == fit) names = quoted(from);
  if (match.to == fit) names += (names.empty() ? "" : " and ") + quoted(to);
  return names;
}

// The kinds of misfit are tried in order: if one name fits several units and the other names none,
// only the first of these is mentioned.
std::string misfit_message(const core::PairMatch& match, std::string_view from,
                           std::string_view to) {
  using core::NameFit;
  // The same fit on both sides makes two names the subject, hence the plural verb: 'a' and 'b'
  // fit, but 'a' fits.
  const bool both = match.from == match.to;
  std::string message;
  if (match.from == NameFit::SeveralUnits || match.to == NameFit::SeveralUnits) {
    message = misfit_names(match, NameFit::SeveralUnits, from, to) + (both ? " fit" : " fits") +
              " more than one pair; candidates";
  } else if (match.from == NameFit::NoCommonPair) {
    message = quoted(from) + " and " + quoted(to) +
              " are not the two sides of one pair; pairs with either";
  } else {
    message = misfit_names(match, NameFit::NamesNoUnit, from, to) + (both ? " name" : " names") +
              " no unit";
    if (match.candidates.empty()) return message + "; --list shows every pair\n";
    // The name shown here is not the unknown one: from if it fits, else to.
    message += "; pairs with " + quoted(match.from == NameFit::Fits ? from : to);
  }
  // With 25 candidates, shown is 10 and the first line says "the first 10 of 25"; with 10 or fewer
  // that note is left out.
  const std::size_t shown = std::min(match.candidates.size(), kShownCandidates);
  // The count of the rest goes on the first line, so that every indented line is a pair.
  if (match.candidates.size() > shown) {
    message += " (the first " + std::to_string(shown) + " of " +
               std::to_string(match.candidates.size()) + "; --list shows every pair)";
  }
  message += ":\n";
  for (std::size_t i = 0; i < shown; ++i) {
    message += "  ";
    message += core::unit_entry(match.candidates[i]).text;
    message += '\n';
  }
  return message;
}

// The caption holds code-page-437 bytes; only a thousands separator may be beyond ASCII.
void append_caption(std::string& out, std::string_view caption, ConversionText text) {
  for (const char c : caption) {
    // Plain char may be signed; a byte from 0x80 up would then be negative and pass the test for
    // ASCII.
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 0x80) {
      out += c;
    } else if (text.utf8) {
      out += tk::term::cp437_to_utf8(byte);
    } else {
      out += tk::term::cp437_to_ascii(byte);
    }
  }
}

}  // namespace

// The two statuses that leave the switch share 2, the status of a usage error.
int exit_status(ConversionStatus status) {
  switch (status) {
    case ConversionStatus::Converted:
      return 0;
    case ConversionStatus::Failed:
      return 1;
    case ConversionStatus::NotANumber:
    case ConversionStatus::NamesMisfit:
      break;
  }
  return 2;
}

bool is_number_argument(std::string_view text, core::Separators separators) {
  // An empty text or a lone "-" leaves i at the end and is refused; a lone point is accepted.
  std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (is_digit(c)) continue;
    // Where the decimal separator is a comma, "1,5" and "1.5" both pass, but "1.000,5" has two
    // points and is refused.
    const bool decimal_point = c == '.' || (c == ',' && separators.decimal == ',');
    if (!decimal_point || point) return false;
    point = true;
  }
  return true;
}

ConversionStatus convert_request(std::string_view number, std::string_view from,
                                 std::string_view to, core::Separators separators,
                                 ConversionText text, PairLookup& pairs, std::string& out,
                                 std::string& message) {
  if (!is_number_argument(number, separators)) {
    message = quoted(number) + " is not a number\n";
    return ConversionStatus::NotANumber;
  }
  const core::PairMatch match = pairs.match(from, to);
  if (!match.found) {
    message = misfit_message(match, from, to);
    return ConversionStatus::NamesMisfit;
  }
  const core::ConversionAnswer answer =
      core::answer_conversion(number, match.entry, match.orientation, separators);
  if (answer.failure != core::ConversionFailure::None) {
    message = std::string(core::failure_text(answer.failure)) + '\n';
    return ConversionStatus::Failed;
  }
  append_caption(out, answer.result, text);
  out += ' ';
  out += answer.unit;
  out += '\n';
  return ConversionStatus::Converted;
}

}  // namespace app
