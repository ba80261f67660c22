#pragma once
// Numbers in escape sequences: their length, for weighing one sequence against another before
// building it, and their text, without the locale and format parsing of the printf family.

#include <charconv>
#include <cstddef>
#include <string>

namespace tk::term {

// Pre: 0 <= n < 100000.
inline std::size_t decimal_digits(int n) {
  return n < 10 ? 1 : n < 100 ? 2 : n < 1000 ? 3 : n < 10000 ? 4 : 5;
}

inline void append_decimal(std::string& out, int n) {
  char buf[12];
  const auto result = std::to_chars(buf, buf + sizeof buf, n);
  out.append(buf, result.ptr);
}

}  // namespace tk::term
