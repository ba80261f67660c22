#include "core/country_separators.h"

#include <cctype>
#include <clocale>
#include <cstdlib>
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

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

}  // namespace

std::string_view numeric_locale_name() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const std::string_view name = environment(variable);
    if (!name.empty()) return name;
  }
  return {};
}

bool names_c_locale_in_utf8(std::string_view name) {
  if (!name.starts_with("C.")) return false;
  std::string codeset;
  for (const char c : name.substr(2)) {
    codeset += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return codeset == "utf-8" || codeset == "utf8";
}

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
  // The C locale in UTF-8 numbers as the C locale does, and so does a system without it (the
  // fallback is the C locale's pair); loading it would cost reading the whole alias table, as
  // glibc keeps it in no archive. A LOCPATH may hold a locale of that name with other rules.
  if (names_c_locale_in_utf8(numeric_locale_name()) && environment("LOCPATH").empty()) {
    return separators_from_locale_texts(".", "");
  }
  return separators_of_loaded_locale();
}

Separators separators_of_loaded_locale() {
  if (std::setlocale(LC_NUMERIC, "") == nullptr) return kFallback;
  const std::lconv* conventions = std::localeconv();
  // Copied before LC_NUMERIC changes again, which may overwrite what localeconv returned.
  const std::string decimal_point = conventions->decimal_point ? conventions->decimal_point : "";
  const std::string thousands_sep = conventions->thousands_sep ? conventions->thousands_sep : "";
  std::setlocale(LC_NUMERIC, "C");
  return separators_from_locale_texts(decimal_point, thousands_sep);
}

}  // namespace core
