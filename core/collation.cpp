#include "core/collation.h"

#include <algorithm>

namespace core {
namespace {

// Only the letters a to z have upper-case forms; every other code stands for itself.
unsigned upper_code(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code >= 'a' && code <= 'z' ? code - ('a' - 'A') : code;
}

}  // namespace

int collate(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const unsigned ca = upper_code(a[i]);
    const unsigned cb = upper_code(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace core
