#pragma once
// A hash for maps keyed by std::string that may be searched with a std::string_view, so that a
// batch line's names are looked up without building a string for each.

#include <cstddef>
#include <functional>
#include <string_view>

namespace app {

struct StringKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

}  // namespace app
