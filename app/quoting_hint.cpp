/*
 * Rebuilds a command line that the shell split, by joining neighbouring operands with single
 * blanks until the units convert. A leading number is first tried as NUMBER FROM TO at each split
 * point; failing that, everything before the last operand is read as one quantity.
 */
#include "app/quoting_hint.h"

#include "app/number_argument.h"
#include "app/quantity_terms.h"
#include "core/units.h"

namespace app {
namespace {

std::string joined(const std::vector<std::string>& words, std::size_t begin, std::size_t end) {
  std::string text;
  for (std::size_t i = begin; i < end; ++i) {
    if (i > begin) text += ' ';
    text += words[i];
  }
  return text;
}

std::string shell_word(const std::string& text) {
  return text.find(' ') == std::string::npos ? text : "\"" + text + "\"";
}

// Whether each term's unit converts to TO.
bool converts(const std::vector<QuantityTerm>& terms, std::string_view to) {
  // An empty list would pass, so the caller rules it out first.
  for (const QuantityTerm& term : terms) {
    if (!core::match_units(term.unit, to).found) return false;
  }
  return true;
}

}  // namespace

std::string quoted_arguments(const std::vector<std::string>& operands,
                             core::Separators separators) {
  const std::size_t n = operands.size();
  // Three operands already fill NUMBER FROM TO, so nothing was split.
  if (n < 4 || n > kMostQuotedOperands) return {};
  if (is_number_argument(operands[0], separators)) {
    // NUMBER FROM TO with FROM or TO, or both, split into words.
    for (std::size_t split = 2; split < n; ++split) {
      // For 1 quarts, Imperial l, split 2 tries "quarts," to "Imperial l"; split 3 tries "quarts,
      // Imperial" to "l". The first match wins.
      const std::string from = joined(operands, 1, split);
      const std::string to = joined(operands, split, n);
      if (core::match_units(from, to).found) {
        return operands[0] + " " + shell_word(from) + " " + shell_word(to);
      }
    }
  }
  // A quantity split into words, then TO.
  const std::string quantity = joined(operands, 0, n - 1);
  // The terms point into quantity, which therefore has to stay a named local.
  const std::vector<QuantityTerm> terms = quantity_terms(quantity, separators);
  if (!terms.empty() && converts(terms, operands.back())) {
    return "\"" + quantity + "\" " + shell_word(operands.back());
  }
  return {};
}

}  // namespace app
