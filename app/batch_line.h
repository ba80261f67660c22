#pragma once
// The fields of one line of a batch: NUMBER FROM TO, or "QUANTITY" TO.

#include <array>
#include <cstddef>
#include <string_view>

namespace app {

struct BatchLine {
  enum class Shape { Blank, Comment, Fields, OpenQuote };
  Shape shape = Shape::Blank;
  std::array<std::string_view, 3> fields{};
  std::size_t count = 0;  // fields found; beyond three only counted
  bool quantity = false;  // the first field holds a blank: numbers each followed by a unit
};

// Fields are separated by blanks (spaces and tabs); a field that begins with a double quote runs
// to the next double quote and may hold blanks, the quotes not being part of it. A trailing CR
// is no part of the line. A line whose first character other than a blank is "#" is a comment.
// The views point into line.
BatchLine split_batch_line(std::string_view line);

}  // namespace app
