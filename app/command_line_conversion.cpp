#include "app/command_line_conversion.h"

#include <cstdint>
#include <vector>

#include "app/number_argument.h"
#include "app/quantity_terms.h"
#include "app/visible_text.h"
#include "core/conversion_answer.h"
#include "toolkit/terminal/cp437_glyphs.h"

namespace app {
namespace {

constexpr std::size_t kShownCandidates = 10;

std::string quoted(std::string_view name) {
  return "'" + visible_text(name) + "'";
}

// The names the message is about, "'a'" or "'a' and 'b'".
std::string misfit_names(const core::PairMatch& match, core::NameFit fit, std::string_view from,
                         std::string_view to) {
  std::string names;
  if (match.from == fit) names = quoted(from);
  if (match.to == fit) names += (names.empty() ? "" : " and ") + quoted(to);
  return names;
}

std::string misfit_message(const core::PairMatch& match, std::string_view from,
                           std::string_view to) {
  using core::NameFit;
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
    message += "; pairs with " + quoted(match.from == NameFit::Fits ? from : to);
  }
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

}  // namespace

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

ConversionStatus Conversions::convert(std::string_view number, std::string_view from,
                                      std::string_view to, std::string& out, std::string& message) {
  if (from.empty()) {
    const std::vector<QuantityTerm> terms = quantity_terms(number, separators_);
    if (terms.empty()) {
      message = quoted(number) + " is not a number, nor numbers each followed by a unit\n";
      return ConversionStatus::NotANumber;
    }
    if (terms.size() > 1) {
      message = quoted(number) + " is several numbers; --table converts one NUMBER\n";
      return ConversionStatus::NotANumber;
    }
    return by_table(terms.front().number, terms.front().unit, to, out, message);
  }
  return by_table(number, from, to, out, message);
}

ConversionStatus Conversions::by_table(std::string_view number, std::string_view from,
                                       std::string_view to, std::string& out,
                                       std::string& message) {
  if (!is_number_argument(number, separators_)) {
    message = quoted(number) + " is not a number\n";
    return ConversionStatus::NotANumber;
  }
  const core::PairMatch match = pairs_.match(from, to);
  if (!match.found) {
    message = misfit_message(match, from, to);
    return ConversionStatus::NamesMisfit;
  }
  const core::ConversionAnswer answer =
      core::answer_conversion(number, match.entry, match.orientation, separators_);
  if (answer.failure != core::ConversionFailure::None) {
    message = std::string(core::failure_text(answer.failure)) + '\n';
    return ConversionStatus::Failed;
  }
  append_result(out, answer.result, answer.unit);
  return ConversionStatus::Converted;
}

// The result holds code-page-437 bytes; only a thousands separator may be beyond ASCII.
void Conversions::append_result(std::string& out, std::string_view result,
                                std::string_view unit) const {
  for (const char c : result) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 0x80) {
      out += c;
    } else if (text_.utf8) {
      out += tk::term::cp437_to_utf8(byte);
    } else {
      out += tk::term::cp437_to_ascii(byte);
    }
  }
  out += ' ';
  out += unit;
  out += '\n';
}

}  // namespace app
