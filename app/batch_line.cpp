/*
 * Cuts one line into views of its fields in a single left-to-right pass, returning early where a
 * comment or an unclosed quote settles the shape.
 */
#include "app/batch_line.h"

namespace app {
namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

BatchLine split_batch_line(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  BatchLine result;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && is_blank(line[i])) ++i;
    if (i == line.size()) break;
    if (result.count == 0 && line[i] == '#') return {BatchLine::Shape::Comment, {}, 0};
    std::string_view field;
    if (line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) return {BatchLine::Shape::OpenQuote, {}, 0};
      field = line.substr(i + 1, close - i - 1);
      // The closing quote ends the field even with no blank after it: "a b"cd gives the two fields
      // a b and cd.
      i = close + 1;
    } else {
      const std::size_t start = i;
      while (i < line.size() && !is_blank(line[i])) ++i;
      field = line.substr(start, i - start);
    }
    // This can come true only for a quoted field, since an unquoted one stops at its first blank.
    if (result.count == 0) result.quantity = field.find_first_of(" \t") != std::string_view::npos;
    if (result.count < result.fields.size()) result.fields[result.count] = field;
    ++result.count;
  }
  result.shape = result.count == 0 ? BatchLine::Shape::Blank : BatchLine::Shape::Fields;
  return result;
}

}  // namespace app
