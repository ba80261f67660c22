#pragma once
// Numbers in escape sequences: their length, for weighing one sequence against another before
// building it, and their text, without the locale and format parsing of the printf family.

#include <array>
#include <cstddef>
#include <cstring>
#include <string>

namespace tk::term {

// Pre: 0 <= n < 100000.
constexpr std::size_t decimal_digits(int n) {
  return n < 10 ? 1 : n < 100 ? 2 : n < 1000 ? 3 : n < 10000 ? 4 : 5;
}

// "00" to "99", so that a number of two digits is one copy, not a division.
inline constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int n = 0; n < 100; ++n) {
    pairs[static_cast<std::size_t>(2 * n)] = static_cast<char>('0' + n / 10);
    pairs[static_cast<std::size_t>(2 * n + 1)] = static_cast<char>('0' + n % 10);
  }
  return pairs;
}();

// Writes n at `at` and returns the end: sequences are built in place, a few bytes at a time.
// Pre: 0 <= n < 100000.
inline char* put_decimal(char* at, int n) {
  // Rows, columns and counts within a row: one or two digits, mostly.
  if (n < 10) {
    *at = static_cast<char>('0' + n);
    return at + 1;
  }
  if (n < 100) {
    std::memcpy(at, kDigitPairs.data() + 2 * n, 2);
    return at + 2;
  }
  char* const end = at + decimal_digits(n);
  char* digit = end;
  do {
    *--digit = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  return end;
}

// Pre: 0 <= n < 100000.
inline void append_decimal(std::string& out, int n) {
  char buf[5];
  out.append(buf, put_decimal(buf, n));
}

}  // namespace tk::term
