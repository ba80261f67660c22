#pragma once
// The hint for a command line with too many arguments: most often a name with blanks, or a
// quantity, that the shell split because it was not quoted.

#include <cstddef>
#include <string>
#include <vector>

#include "core/separators.h"

namespace app {

// More operands than this are not joined: a name or a quantity has a few words, and each joining
// tried is a match of units.
inline constexpr std::size_t kMostQuotedOperands = 8;

// The operands joined into NUMBER FROM TO, or QUANTITY TO, where that names units that convert,
// written as they would be quoted: 1 "quarts, Imperial" l, "5 ft 11 in" cm. Empty where no
// joining of them does, and for more than kMostQuotedOperands operands.
std::string quoted_arguments(const std::vector<std::string>& operands, core::Separators separators);

}  // namespace app
