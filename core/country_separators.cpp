#include "core/country_separators.h"

#include <clocale>
#include <string>

namespace core {
namespace {

constexpr Separators kFallback{};

bool is_printable_ascii(char c) {
  return c >= ' ' && c <= '~';
}

// The few non-ASCII separators that code page 437 has a character for, by their UTF-8 bytes;
// the apostrophe-like marks (right single quotation mark, modifier letter apostrophe) read as
// the plain apostrophe, which groups digits the way they do.
char code_page_437_for(std::string_view text) {
  if (text == "\xC2\xB7") return '\xFA';  // middle dot
  if (text == "\xE2\x80\x99" || text == "\xCA\xBC") return '\'';
  return ' ';
}

}  // namespace

Separators separators_from_locale_texts(std::string_view decimal_point,
                                        std::string_view thousands_sep) {
  Separators separators;
  separators.decimal = decimal_point == "," ? ',' : '.';
  // The other of the two: grouping with the decimal separator would make 1,609,347 read as a
  // number below two (pt_PT, bg_BG and others have a decimal comma and no grouping).
  const char other_than_decimal = separators.decimal == ',' ? '.' : ',';
  if (thousands_sep.empty()) {
    separators.thousands = other_than_decimal;
  } else if (thousands_sep.size() == 1 && is_printable_ascii(thousands_sep[0])) {
    separators.thousands = thousands_sep[0];
  } else {
    separators.thousands = code_page_437_for(thousands_sep);
  }
  if (separators.thousands == separators.decimal) separators.thousands = other_than_decimal;
  return separators;
}

Separators read_country_separators() {
  if (std::setlocale(LC_NUMERIC, "") == nullptr) return kFallback;
  const std::lconv* conventions = std::localeconv();
  // Copied before LC_NUMERIC changes again, which may overwrite what localeconv returned.
  const std::string decimal_point = conventions->decimal_point ? conventions->decimal_point : "";
  const std::string thousands_sep = conventions->thousands_sep ? conventions->thousands_sep : "";
  std::setlocale(LC_NUMERIC, "C");
  return separators_from_locale_texts(decimal_point, thousands_sep);
}

}  // namespace core
