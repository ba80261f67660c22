#pragma once
// The country's decimal and thousands separators, read once at start-up and passed by value.

namespace core {

struct Separators {
  char decimal = '.';
  char thousands = ',';
  bool operator==(const Separators&) const = default;
};

// Reads LC_NUMERIC of the environment's locale once, then puts LC_NUMERIC back to "C".
// A decimal separator other than "," or "." falls back to "."; an empty thousands separator
// (the C and POSIX locales, pt_PT, bg_BG) gives the one of "," and "." that is not the decimal
// separator, as does one equal to the decimal separator; a separator that code page 437 cannot
// show becomes "'" when it is apostrophe-like, else a blank.
Separators read_country_separators();

}  // namespace core
