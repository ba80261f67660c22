#pragma once
// Pair matching with a memory of the name pairs already matched: a batch mostly repeats a few
// conversions, and matching walks the whole table twice for each name.

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/pair_matching.h"

namespace app {

class PairLookup {
 public:
  core::PairMatch match(std::string_view from, std::string_view to);

 private:
  struct Found {
    int entry;
    core::Orientation orientation;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>{}(key);
    }
  };
  // Bounded, so that a batch of ever new names cannot grow it without end.
  static constexpr std::size_t kRemembered = 4096;
  std::unordered_map<std::string, Found, KeyHash, std::equal_to<>> found_;
  std::string key_;
};

}  // namespace app
