#pragma once
// The decision behind read_country_separators, apart from the locale calls so that it can be
// tested with any locale's texts.

#include <string_view>

#include "core/separators.h"

namespace core {

// decimal_point and thousands_sep are the locale's texts as localeconv gives them (multi-byte
// texts in the locale's encoding). Only "," and "." are decimal separators (else "."); an empty
// thousands separator, or one equal to the decimal separator, is the other of "," and "."; a
// thousands separator that code page 437 cannot show becomes "'" when it is an apostrophe-like
// mark, else a blank.
Separators separators_from_locale_texts(std::string_view decimal_point,
                                        std::string_view thousands_sep);

}  // namespace core
