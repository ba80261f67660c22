#pragma once
// A quantity written as numbers each followed by a unit: "5 ft 11 in", "1 lb 4 oz".

#include <string_view>
#include <vector>

#include "core/separators.h"

namespace app {

struct QuantityTerm {
  std::string_view number;
  std::string_view unit;  // the words up to the next number, blanks between them kept
};

// The terms, as views into text; empty when the text does not begin with a number or a number
// has no unit after it. Words are separated by blanks (spaces and tabs); a word that is a
// number argument starts the next term.
std::vector<QuantityTerm> quantity_terms(std::string_view text, core::Separators separators);

}  // namespace app
