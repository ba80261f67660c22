/*
 * Answers one conversion as a result line, or as a message with a status that says whether the
 * number, the names or the value was at fault. There are two routes. The table route finds a pair
 * and lets core::answer_conversion produce both the text and the unit. The definitions route
 * converts each term, sums the values and formats the total once. Both append to out as their last
 * step, so a conversion that fails leaves out as it was.
 */
#include "app/command_line_conversion.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/number_argument.h"
#include "app/quantity_terms.h"
#include "app/significant_digits.h"
#include "app/visible_text.h"
#include "core/conversion_answer.h"
#include "core/number_text.h"
#include "core/run_time_error.h"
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
  // Equal fits mean that both names have the same trouble, which picks the plural verb: "'a' and
  // 'b' fit" against "'a' fits".
  const bool both = match.from == match.to;
  std::string message;
  // Tested first, so a name that fits several pairs is reported even if the other one names no
  // unit; the other is then left out of the message.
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
    // The candidates are credited to the name that does fit: with a good from and an unknown to,
    // the message ends "pairs with" and from.
    message += "; pairs with " + quoted(match.from == NameFit::Fits ? from : to);
  }
  // At most ten are listed: 14 candidates give "(the first 10 of 14; ...)" and ten lines.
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

std::string candidate_lines(std::string_view name,
                            const std::vector<const core::UnitDefinition*>& candidates,
                            bool say_whose) {
  std::string lines = say_whose ? "candidates for " + quoted(name) : "candidates";
  const std::size_t shown = std::min(candidates.size(), kShownCandidates);
  if (candidates.size() > shown) {
    lines += " (the first " + std::to_string(shown) + " of " + std::to_string(candidates.size()) +
             "; --units shows every unit)";
  }
  lines += ":\n";
  for (std::size_t i = 0; i < shown; ++i) {
    lines += "  ";
    lines += candidates[i]->name;
    lines += '\n';
  }
  return lines;
}

// Takes the problems in order: units of different quantities, then ambiguous names, then unknown
// ones. With one ambiguous and one unknown name, only the ambiguous one is mentioned, so the user
// meets the other on the next try.
std::string unit_misfit_message(const core::UnitMatch& match, std::string_view from,
                                std::string_view to) {
  using core::NameProblem;
  if (match.different_quantities) {
    // A name that means several units of its quantity is named as it was typed.
    const auto named = [](const core::Unit& unit, bool several, std::string_view typed) {
      return (several ? visible_text(typed) : std::string(unit.name())) + " (" +
             unit.quantity_text() + ")";
    };
    return "cannot convert " + named(match.from, !match.from_candidates.empty(), from) + " to " +
           named(match.to, !match.to_candidates.empty(), to) + "\n";
  }
  const bool from_ambiguous = match.from_problem == NameProblem::Ambiguous;
  const bool to_ambiguous = match.to_problem == NameProblem::Ambiguous;
  if (from_ambiguous || to_ambiguous) {
    const bool both = from_ambiguous && to_ambiguous;
    std::string message = both             ? quoted(from) + " and " + quoted(to) + " fit"
                          : from_ambiguous ? quoted(from) + " fits"
                                           : quoted(to) + " fits";
    message += " more than one unit; ";
    // The heading says whose candidates follow only when there are two lists to tell apart.
    if (from_ambiguous) message += candidate_lines(from, match.from_candidates, both);
    if (to_ambiguous) message += candidate_lines(to, match.to_candidates, both);
    return message;
  }
  const bool from_none = match.from_problem == NameProblem::NamesNoUnit;
  const bool to_none = match.to_problem == NameProblem::NamesNoUnit;
  // Reached only for a match that was not found, so where from is not the unknown name, to is
  // taken to be.
  const std::string names = from_none && to_none ? quoted(from) + " and " + quoted(to) + " name"
                            : from_none          ? quoted(from) + " names"
                                                 : quoted(to) + " names";
  return names + " no unit; --units shows every unit\n";
}

// A failure of the conversion itself, as the window's result check or its bell would have it.
ConversionStatus failed(core::ConversionFailure failure, std::string& message) {
  message = std::string(core::failure_text(failure)) + '\n';
  return ConversionStatus::Failed;
}

// The pattern of the window's results with that many decimals: "#,###.000".
std::string_view result_pattern(int decimals) {
  static constexpr std::string_view kPatterns =
      "#,###.000000000000000000000000000000000000000000000000000000000000";
  constexpr std::size_t kLead = 6;  // "#,###."
  // Three decimals take 6 + 3 = 9 characters of the pattern; min stops at the zeros that are
  // written out above.
  return kPatterns.substr(
      0, kLead + std::min(static_cast<std::size_t>(decimals), kPatterns.size() - kLead));
}

bool is_overflow(const core::RunTimeError& error) {
  // The exception type alone does not tell an overflow from another run-time error, so the codes
  // are compared; callers rethrow what is not an overflow.
  return error.code() == core::overflow_error().code();
}

}  // namespace

// What the first term's units give the whole: its decimals, caption and quantity.
struct Conversions::Sum {
  double value = 0;
  int terms = 0;
  int decimals = 0;
  std::string caption;
  core::Quantity quantity = core::Quantity::None;
  // What TO meant for the first term. Later terms are held against both fields, as an ambiguous
  // name may be settled differently beside another FROM.
  const core::UnitDefinition* to_unit = nullptr;
  std::string to_name;
};

int exit_status(ConversionStatus status) {
  switch (status) {
    case ConversionStatus::Converted:
      return 0;
    case ConversionStatus::Failed:
      return 1;
    case ConversionStatus::NotANumber:
    case ConversionStatus::NamesMisfit:
      // Both usage errors share the return below. Without a default label, a compiler can warn
      // when a new status is not handled here.
      break;
  }
  return 2;
}

ConversionStatus Conversions::convert(std::string_view number, std::string_view from,
                                      std::string_view to, std::string& out, std::string& message) {
  // The number comes before the names, so a bad number is reported even where the names are wrong
  // too, and what follows works on accepted text only.
  if (!is_number_argument(number, separators_)) {
    message = quoted(number) + " is not a number\n";
    return ConversionStatus::NotANumber;
  }
  if (options_.table) return by_table(number, from, to, out, message);
  // A plain conversion is a sum of one term, so both forms share their formatting and failure
  // handling.
  const QuantityTerm term{number, from};
  return by_definitions({&term, 1}, number, to, out, message);
}

ConversionStatus Conversions::convert_quantity(std::string_view quantity, std::string_view to,
                                               std::string& out, std::string& message) {
  const std::vector<QuantityTerm> terms = quantity_terms(quantity, separators_);
  if (terms.empty()) {
    message = quoted(quantity) + " is not a number, nor numbers each followed by a unit\n";
    return ConversionStatus::NotANumber;
  }
  if (!options_.table) return by_definitions(terms, quantity, to, out, message);
  // One number with its unit is still a table conversion, so "5 km" in one argument works with
  // --table; a sum has no single pair to look up.
  if (terms.size() > 1) {
    message = quoted(quantity) + " is several numbers; --table converts one NUMBER\n";
    return ConversionStatus::NotANumber;
  }
  return by_table(terms.front().number, terms.front().unit, to, out, message);
}

ConversionStatus Conversions::by_table(std::string_view number, std::string_view from,
                                       std::string_view to, std::string& out,
                                       std::string& message) {
  // The table's own names are tried first, and the units model is asked only when they fail.
  core::PairMatch match = pairs_.match(from, to);
  if (!match.found) {
    // The names the units model knows beyond the table's find its pairs too.
    const core::UnitMatch& units = units_.match(from, to).match;
    // Three outcomes follow. Units with a pair supply the entry and its orientation; units without
    // one convert by definition but not by the table; and if no units were found, the message is
    // built from the first match, which holds the candidates.
    const std::optional<core::TablePair> pair = units.found ? units.pair : std::nullopt;
    if (!pair && units.found) {
      message = std::string(units.from.name()) + " to " + std::string(units.to.name()) +
                " is not one of the window's 85 pairs; --list shows them\n";
      return ConversionStatus::NamesMisfit;
    }
    if (!pair) {
      message = misfit_message(match, from, to);
      return ConversionStatus::NamesMisfit;
    }
    match.entry = pair->entry;
    match.orientation = pair->orientation;
  }
  const core::ConversionAnswer answer =
      core::answer_conversion(number, match.entry, match.orientation, separators_);
  if (answer.failure != core::ConversionFailure::None) return failed(answer.failure, message);
  append_result(out, answer.result, answer.unit);
  return ConversionStatus::Converted;
}

ConversionStatus Conversions::by_definitions(std::span<const QuantityTerm> terms,
                                             std::string_view quantity_text, std::string_view to,
                                             std::string& out, std::string& message) {
  Sum sum;
  // The first term that fails decides the answer for the whole quantity, and its message is
  // already set.
  for (const QuantityTerm& term : terms) {
    const ConversionStatus status = add_term(term.number, term.unit, to, sum, message);
    if (status != ConversionStatus::Converted) return status;
  }
  // Temperatures are points on a scale and fuel consumption a ratio: neither is a sum.
  const core::Quantity quantity = sum.quantity;
  // Checked after the loop, when the number of terms is known: "20 C" alone converts, while "20 C
  // 5 C" is refused.
  if (sum.terms > 1 &&
      (quantity == core::Quantity::Temperature || quantity == core::Quantity::FuelConsumption)) {
    message = quoted(quantity_text) + " adds " + std::string(core::quantity_word(quantity)) +
              " values, which do not add up; give one number\n";
    return ConversionStatus::NamesMisfit;
  }
  core::CheckedResult checked;
  try {
    // Zero digits means that none were asked for, and the decimals of the first term apply.
    // Formatting sits inside the try as well, since the total can overflow even where each term
    // did not.
    checked = options_.digits != 0
                  ? significant_digits_text(sum.value, options_.digits, separators_)
                  : core::check_result(
                        core::format_pattern(sum.value, result_pattern(sum.decimals), separators_),
                        separators_);
  } catch (const core::RunTimeError& error) {
    if (!is_overflow(error)) throw;
    return failed(core::ConversionFailure::TooBig, message);
  }
  // A value outside the displayable range comes back as a caption in place of a number. It must
  // become a failure here, or the words would be printed as a result with a unit after them.
  if (checked.caption == core::kTooSmallCaption) {
    return failed(core::ConversionFailure::TooSmall, message);
  }
  if (checked.caption == core::kTooBigCaption) {
    return failed(core::ConversionFailure::TooBig, message);
  }
  append_result(out, checked.caption, sum.caption);
  return ConversionStatus::Converted;
}

ConversionStatus Conversions::add_term(std::string_view number, std::string_view from,
                                       std::string_view to, Sum& sum, std::string& message) {
  // The lookup is made for each term with the same TO, so every FROM in a quantity has to convert
  // to it.
  const UnitLookup::Found& found = units_.match(from, to);
  const core::UnitMatch& match = found.match;
  if (!match.found) {
    message = unit_misfit_message(match, from, to);
    return ConversionStatus::NamesMisfit;
  }
  std::optional<double> value;
  try {
    value = core::convert_value(number_value(number, separators_), match.from, match.to);
  } catch (const core::RunTimeError& error) {
    // A number beyond the double range: the input box is too short to reach it.
    if (!is_overflow(error)) throw;
    return failed(core::ConversionFailure::TooBig, message);
  }
  // An empty value means no overflow but a conversion without an answer, which is reported as the
  // fuel pair with 0.
  if (!value) return failed(core::ConversionFailure::ZeroFuel, message);
  // The first term sees 0 here and sets what describes the whole. For "5 ft 11 in" to cm, feet
  // give the three decimals, then 152.4 and 27.94 add up to 180.34, shown as 180.340.
  if (sum.terms++ == 0) {
    sum.decimals = found.decimals;
    sum.caption = match.caption;
    sum.to_unit = match.to.named;
    sum.to_name = match.to.name();
    sum.quantity = match.from.quantity;
  } else if (match.to.named != sum.to_unit || match.to.name() != sum.to_name) {
    message = quoted(to) + " means " + sum.to_name + " for the first term and " +
              std::string(match.to.name()) + " for " + quoted(number) + " " + quoted(from) + "\n";
    return ConversionStatus::NamesMisfit;
  }
  // Unrounded values are added, so rounding happens once, on the total.
  sum.value += *value;
  return ConversionStatus::Converted;
}

// The result holds code-page-437 bytes; only a thousands separator may be beyond ASCII.
void Conversions::append_result(std::string& out, std::string_view result,
                                std::string_view unit) const {
  // Most results are ASCII throughout and go in as one piece.
  const auto beyond_ascii = [](char c) { return static_cast<std::uint8_t>(c) >= 0x80; };
  if (std::none_of(result.begin(), result.end(), beyond_ascii)) {
    out += result;
  } else {
    for (const char c : result) {
      // char may be signed, so the byte is made unsigned before it is compared with 0x80 and
      // looked up in the code page.
      const auto byte = static_cast<std::uint8_t>(c);
      if (byte < 0x80) {
        out += c;
      } else if (text_.utf8) {
        out += tk::term::cp437_to_utf8(byte);
      } else {
        out += tk::term::cp437_to_ascii(byte);
      }
    }
  }
  out += ' ';
  out += unit;
  out += '\n';
}

}  // namespace app
