#include "app/number_argument.h"

#include <string>

#include "core/number_text.h"

namespace app {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool is_number_argument(std::string_view text, core::Separators separators) {
  std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
  const std::size_t mantissa_start = i;
  bool point = false;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    const char c = text[i];
    if (is_digit(c)) continue;
    const bool decimal_point = c == '.' || (c == ',' && separators.decimal == ',');
    if (!decimal_point || point) return false;
    point = true;
  }
  if (i == mantissa_start) return false;
  if (i == text.size()) return true;
  // A lone point is a number (it reads as 0, as in the input box), but not before an exponent.
  if (i == mantissa_start + 1 && point) return false;
  ++i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i) {
    if (!is_digit(text[i])) return false;
  }
  return true;
}

double number_value(std::string_view text, core::Separators separators) {
  // Number reading knows only "."; a country that writes "," types it as its decimal point.
  const std::size_t comma = separators.decimal == ',' ? text.find(',') : std::string_view::npos;
  if (comma == std::string_view::npos) return core::read_number(text);
  std::string plain(text);
  plain[comma] = '.';
  return core::read_number(plain);
}

}  // namespace app
