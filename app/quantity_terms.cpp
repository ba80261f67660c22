/*
 * Splits a text into number and unit terms in one pass over its words. The terms are views, so the
 * text must outlive them.
 */
#include "app/quantity_terms.h"

#include "app/number_argument.h"

namespace app {
namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

std::vector<QuantityTerm> quantity_terms(std::string_view text, core::Separators separators) {
  std::vector<QuantityTerm> terms;
  std::size_t i = 0;
  while (true) {
    while (i < text.size() && is_blank(text[i])) ++i;
    if (i == text.size()) break;
    const std::size_t start = i;
    while (i < text.size() && !is_blank(text[i])) ++i;
    const std::string_view word = text.substr(start, i - start);
    if (is_number_argument(word, separators)) {
      // Two numbers in a row, as in "5 6 ft", reject the whole text.
      if (!terms.empty() && terms.back().unit.empty()) return {};
      terms.push_back({word, {}});
    } else if (terms.empty()) {
      return {};
    } else {
      QuantityTerm& term = terms.back();
      // From the term's first word to this one, with the blanks between them as written.
      const std::size_t unit_start = term.unit.empty() ? start : term.unit.data() - text.data();
      // For "3 quarts, Imperial" the unit is first "quarts,", then grows from the same start, 2,
      // to 16 characters.
      term.unit = text.substr(unit_start, i - unit_start);
    }
  }
  // The text ended on a number, as in "5 ft 11".
  if (!terms.empty() && terms.back().unit.empty()) return {};
  return terms;
}

}  // namespace app
