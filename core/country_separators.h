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

// The name setlocale(LC_NUMERIC, "") goes by: the first of LC_ALL, LC_NUMERIC and LANG that is
// set and not empty ("" when none is).
std::string_view numeric_locale_name();
// True for the names of the C locale with a UTF-8 codeset ("C.UTF-8", "C.utf8", any case).
bool names_c_locale_in_utf8(std::string_view name);

// What read_country_separators gives, always by loading LC_NUMERIC of the environment's locale
// (it leaves LC_NUMERIC at "C").
Separators separators_of_loaded_locale();

}  // namespace core
